// The picture of a group on one sign: the people on a ring, each a black
// dot with their number and name beside it, clockwise from the top in the
// group's order, and an arrow from A to B for every pair in which A's sign
// relates to B's by one of the relations chosen ("Вектор"). Each chosen
// relation has a line of its own (solid, dashed, dotted, ...) and a line in
// the legend below the ring; where both directions of a pair are drawn, the
// two arrows run side by side.
//
//   const GroupPictureLayout layout =
//       layoutGroupPicture(group, {"1 Анна", "2 Борис"}, FieldId::Year, {"Вектор"});
//   layout.arrows;   // {from 0, to 1, style 0} where Анна's year is Вектор to Борис's
//   paintGroupPicture(painter, QRectF(0, 0, 1200, 1000), layout);
//
// Black on white with line styles only, as every picture of the program.
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include "core/ChartFields.h"
#include "core/Group.h"
#include "sheet/PictureParts.h"

class QPainter;

namespace zentarile::sheet {

// The picture's own space, without a long legend; paintGroupPicture()
// scales it to fit.
inline constexpr QSizeF kGroupPictureSize{1200, 1000};

struct GroupPictureArrow {
  std::size_t from;   // the person A
  std::size_t to;     // the person B
  std::size_t style;  // the place of A → B's relation among those chosen
  QPointF start;      // where the line leaves A's dot
  QPointF end;        // where its head touches B's dot
};

struct GroupPictureLayout {
  QSizeF size = kGroupPictureSize;  // taller when the legend needs it
  QPointF centre;
  double radius = 0;
  QList<QPointF> dots;        // person i at index i
  QList<PictureText> labels;  // the same
  QList<GroupPictureArrow> arrows;
  QList<PictureText> legend;  // one line per relation chosen
  QList<QLineF> legendLines;  // its sample arrow, in its style
};

// The layout of `field` for the people of `group`, `labels` naming them
// ("3 Вера"; long ones are cut with "…"), arrows for the relations of
// `arrows` (texts of kRelationTexts).
GroupPictureLayout layoutGroupPicture(const Group& group, const QStringList& labels, FieldId field,
                                      const QStringList& arrows);

// The line of the style at `place` among the chosen relations.
Qt::PenStyle groupArrowStyle(std::size_t place);

// Draws the layout into `target`, keeping its proportions and centring it.
void paintGroupPicture(QPainter& painter, const QRectF& target, const GroupPictureLayout& layout);

}  // namespace zentarile::sheet
