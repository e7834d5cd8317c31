// The pieces every picture of a sheet is made of, laid out apart from the
// painting so that a layout can be checked (no text on another, all inside
// the picture) and painted the same way on screen, PNG, PDF and paper.
//
//   PictureLayout layout;
//   std::array<QStringList, 12> tags;
//   tags[0] << "Год";                                  // a tag beside Крыса
//   layout.signMarked[0] = true;                       // Крыса as a black dot
//   layoutRing(layout, tags, {});                       // the ring, left
//   addBox(layout, QRectF(600, 40, 150, 56), false, "Год", "Крыса");
//   paintPicture(painter, target, layout, kPictureSize);
//
// Black on white with line styles only, so it survives a grey-scale printer.
#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <array>

class QPainter;

namespace zentarile::sheet {

// Every picture's own coordinate space; paintPicture scales it to fit.
inline constexpr QSizeF kPictureSize{1060, 560};

// Text sizes of a picture, in its own units.
inline constexpr int kCaptionSize = 15;
inline constexpr int kValueSize = 18;
// A sign's box.
inline constexpr QSizeF kBoxSize{150, 56};
// The white margin round texts that sit on a line.
inline constexpr double kLabelPad = 3;

struct PictureText {
  QRectF rect;
  QString text;  // may hold several lines
  QFont font;
  int flags;             // Qt::Alignment for QPainter::drawText
  bool onArrow = false;  // drawn on a white patch that interrupts the arrow
};

struct PictureArrow {
  QPointF from;  // where the arrow leaves the first box
  QPointF to;    // where its head touches the second box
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
  std::array<bool, 12> signMarked = {};  // a black dot: a sign of the (first) chart
  std::array<bool, 12> signHollow = {};  // a hollow ring round the dot: the second chart's
  QList<PictureBox> boxes;
  QList<PictureArrow> arrows;
  QList<PictureText> texts;  // every text, none overlapping
};

// The ring, left in the picture: the twelve signs in sign-number order,
// Крыса at the top and on clockwise, each name outside the ring (bold where
// the sign is marked or hollow); `centre` goes in the middle as given, and
// the tags of a sign stack into one block inside the ring next to its dot,
// moved inwards or sideways until it is clear of every other text.
// Set signMarked and signHollow before or after; the layout does not read them.
void layoutRing(PictureLayout& layout, const std::array<QStringList, 12>& tags,
                const QList<PictureText>& centre);

// The centre of the ring, for texts that go in the middle of it.
QPointF ringCentre();

// How much room `text` takes in `font`.
QSizeF textSize(const QFont& font, const QString& text);
// A rect of `size` centred on `centre`.
QRectF rectAround(QPointF centre, QSizeF size);

// A box with its caption over its value, both centred in it.
void addBox(PictureLayout& layout, const QRectF& box, bool dashed, const QString& caption,
            const QString& value);
// An arrow from the edge of box `from` to the edge of box `to`, a little
// gap left at both ends.
void addArrow(PictureLayout& layout, const QRectF& from, const QRectF& to, bool dashed);

// An arrow from `from` to `to`, its head at `to`, the line in `style`.
void paintArrow(QPainter& painter, QPointF from, QPointF to, Qt::PenStyle style);

// Draws the layout into `target`, keeping the proportions of `size` (the
// layout's own space) and centring it.
void paintPicture(QPainter& painter, const QRectF& target, const PictureLayout& layout,
                  QSizeF size = kPictureSize);

}  // namespace zentarile::sheet
