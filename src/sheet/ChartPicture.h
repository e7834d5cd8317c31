// The picture of a chart, drawn in one place for the screen, PNG, PDF and the
// printer alike.
//
// Left, the ring: the twelve signs in sign-number order, Крыса at the top and
// on clockwise; the chart's signs are filled dots with their names in bold
// and tagged "День", "Год", "Месяц", "Час" (no hour tag when the hour is
// undetermined); the zodiac sign sits in the middle. Right, the roles: the
// four signs as boxes, Час and Месяц above, Год and День below, and the six
// roles as arrows from the first sign of each pair to the second, each with
// its label and its text. The hour's box and its three arrows are dashed
// when the hour is undetermined and carry the fixed texts.
//
//   paintChartPicture(painter, QRectF(0, 0, 500, 240), chart);
//
// Black on white with line styles only, so it survives a grey-scale printer.
// The layout is computed apart from the painting so that it can be checked:
// for every chart no two texts overlap, no text of an arrow covers a box, and
// everything lies inside kPictureSize.
#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <array>

#include "core/Chart.h"

class QPainter;

namespace zentarile::sheet {

// The picture's own coordinate space; paintChartPicture scales it to fit.
inline constexpr QSizeF kPictureSize{1060, 560};

struct PictureText {
  QRectF rect;
  QString text;  // may hold several lines
  QFont font;
  int flags;             // Qt::Alignment for QPainter::drawText
  bool onArrow = false;  // drawn on a white patch that interrupts the arrow
};

struct PictureArrow {
  QPointF from;  // where the arrow leaves the first sign's box
  QPointF to;    // where its head touches the second sign's box
  bool dashed;
};

struct PictureBox {
  QRectF rect;
  bool dashed;
};

struct PictureLayout {
  QPointF ringCenter;
  double ringRadius = 0;
  std::array<QPointF, 12> signDots;      // sign number n at index n - 1
  std::array<bool, 12> signMarked = {};  // a sign of this chart
  QList<PictureBox> boxes;               // the four signs of the roles diagram
  QList<PictureArrow> arrows;            // the six roles
  QList<PictureText> texts;              // every text, none overlapping
};

PictureLayout layoutChartPicture(const Chart& chart);

// Draws the picture into `target`, keeping its proportions and centring it.
void paintChartPicture(QPainter& painter, const QRectF& target, const Chart& chart);

}  // namespace zentarile::sheet
