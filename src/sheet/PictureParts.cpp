#include "sheet/PictureParts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Sign.h"
#include "lang/ChartTranslation.h"
#include "sheet/SheetStyle.h"

namespace zentarile::sheet {
namespace {

// The ring, left: a square of the picture's height.
constexpr QPointF kRingCenter{265, 280};
constexpr double kRingRadius = 150;
constexpr double kNameGap = 12;       // between the ring and a sign's name
constexpr double kTagInset = 14;      // between the ring and the first tag
constexpr double kTagStep = 12;       // how far a crowded tag moves inwards per try
constexpr double kTagMinRadius = 60;  // tags never crowd the centre
constexpr double kDotRadius = 4;
constexpr double kMarkedDotRadius = 7;
constexpr double kHollowRadius = 11;  // round a dot, clear of a marked one
constexpr double kArrowGap = 4;       // between a box and the arrow touching it

constexpr int kNameSize = 19;
constexpr int kTagSize = 17;

// Clockwise from the top, the way a dial is read.
QPointF unitFor(double degrees) {
  const double a = qDegreesToRadians(degrees);
  return {std::sin(a), -std::cos(a)};
}

double signAngle(int number) {
  return (number - 1) * 30.0;
}

// A rect of `size` placed beyond `anchor` in direction `u`: it touches the
// anchor with the side that faces against u, so rects round a circle never
// reach back over it.
QRectF rectBeyond(QPointF anchor, QPointF u, QSizeF size) {
  const QPointF centre = anchor + QPointF(u.x() * size.width() / 2, u.y() * size.height() / 2);
  return QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
}

bool overlapsAny(const QRectF& r, const QList<QRectF>& taken) {
  return std::any_of(taken.begin(), taken.end(), [&](const QRectF& t) { return r.intersects(t); });
}

// Where the segment from the centre of `box` towards `outside` leaves the box.
QPointF boxExit(const QRectF& box, QPointF outside) {
  const QPointF c = box.center();
  const QPointF d = outside - c;
  const double tx = d.x() == 0 ? 1e9 : (box.width() / 2) / std::abs(d.x());
  const double ty = d.y() == 0 ? 1e9 : (box.height() / 2) / std::abs(d.y());
  return c + d * std::min(tx, ty);
}

}  // namespace

void paintArrow(QPainter& painter, QPointF from, QPointF to, Qt::PenStyle style) {
  QPen pen(Qt::black, 1.6, style, Qt::FlatCap);
  painter.setPen(pen);
  const QPointF d = to - from;
  const QPointF u = d / std::hypot(d.x(), d.y());
  const QPointF n(-u.y(), u.x());
  constexpr double kHeadLength = 14, kHeadHalfWidth = 5;
  const QPointF base = to - u * kHeadLength;
  painter.drawLine(from, base);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawPolygon(QPolygonF{to, base + n * kHeadHalfWidth, base - n * kHeadHalfWidth});
}

QSizeF textSize(const QFont& font, const QString& text) {
  return QFontMetricsF(font).boundingRect(QRectF(), Qt::AlignCenter, text).size();
}

QRectF rectAround(QPointF centre, QSizeF size) {
  return QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
}

QPointF ringCentre() {
  return kRingCenter;
}

void layoutRing(PictureLayout& layout, const std::array<QStringList, 12>& tagLines,
                const QList<PictureText>& centre) {
  layout.ringCenter = kRingCenter;
  layout.ringRadius = kRingRadius;

  QList<QRectF> taken;
  for (int n = 1; n <= 12; ++n) {
    const QPointF u = unitFor(signAngle(n));
    const bool marked = !tagLines[n - 1].isEmpty();
    layout.signDots[n - 1] = kRingCenter + u * kRingRadius;

    const QFont font = sheetFont(kNameSize, marked ? QFont::Bold : QFont::Normal);
    const QString name = lang::translateChartText(Sign(n).name());
    const QRectF rect =
        rectBeyond(kRingCenter + u * (kRingRadius + kNameGap), u, textSize(font, name));
    layout.texts.push_back({rect, name, font, Qt::AlignCenter});
    taken << rect;
  }

  QRectF centreBlock;
  for (const PictureText& t : centre) {
    layout.texts.push_back(t);
    centreBlock = centreBlock.isNull() ? t.rect : centreBlock.united(t.rect);
  }
  if (!centreBlock.isNull()) taken << centreBlock.adjusted(-6, -6, 6, 6);

  // Tags go inside the ring, next to their dot. Where signs are equal the
  // tags stack into one block; where signs are neighbours a block that would
  // touch another steps inwards, then sideways, until it is clear.
  const QFont tagFont = sheetFont(kTagSize);
  for (int n = 1; n <= 12; ++n) {
    if (tagLines[n - 1].isEmpty()) continue;
    const QString text = tagLines[n - 1].join(QLatin1Char('\n'));
    const QSizeF size = textSize(tagFont, text);
    std::optional<QRectF> placed;
    for (double r = kRingRadius - kTagInset; !placed && r >= kTagMinRadius; r -= kTagStep) {
      // Wider shifts only where the near places are all taken.
      for (double shift : {0.0, 8.0, -8.0, 16.0, -16.0, 24.0, -24.0}) {
        const QPointF u = unitFor(signAngle(n) + shift);
        const QRectF rect = rectBeyond(kRingCenter + u * r, -u, size);
        if (!overlapsAny(rect, taken)) {
          placed = rect;
          break;
        }
      }
    }
    // A fallback keeps the tag visible should every place be taken.
    if (!placed)
      placed = rectBeyond(kRingCenter + unitFor(signAngle(n)) * kTagMinRadius,
                          -unitFor(signAngle(n)), size);
    layout.texts.push_back({*placed, text, tagFont, Qt::AlignCenter});
    taken << *placed;
  }
}

void addBox(PictureLayout& layout, const QRectF& box, bool dashed, const QString& caption,
            const QString& value) {
  const QFont captionFont = sheetFont(kCaptionSize);
  const QFont valueFont = sheetFont(kValueSize, QFont::Bold);
  layout.boxes.push_back({box, dashed});
  const QSizeF captionSize = textSize(captionFont, caption);
  const QSizeF valueSize = textSize(valueFont, value);
  const double top = box.center().y() - (captionSize.height() + valueSize.height()) / 2;
  layout.texts.push_back(
      {rectAround({box.center().x(), top + captionSize.height() / 2}, captionSize), caption,
       captionFont, Qt::AlignCenter});
  layout.texts.push_back(
      {rectAround({box.center().x(), top + captionSize.height() + valueSize.height() / 2},
                  valueSize),
       value, valueFont, Qt::AlignCenter});
}

void addArrow(PictureLayout& layout, const QRectF& from, const QRectF& to, bool dashed) {
  const QPointF a = from.center(), b = to.center();
  const QPointF dir = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
  layout.arrows.push_back(
      {boxExit(from, b) + dir * kArrowGap, boxExit(to, a) - dir * kArrowGap, dashed});
}

void paintPicture(QPainter& painter, const QRectF& target, const PictureLayout& layout,
                  QSizeF size) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const double scale = std::min(target.width() / size.width(), target.height() / size.height());
  painter.translate(target.center() - QPointF(size.width(), size.height()) * scale / 2);
  painter.scale(scale, scale);

  painter.setPen(QPen(Qt::black, 1.6));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(layout.ringCenter, layout.ringRadius, layout.ringRadius);
  for (std::size_t i = 0; i < layout.signDots.size(); ++i) {
    const bool marked = layout.signMarked[i];
    const double r = marked ? kMarkedDotRadius : kDotRadius;
    painter.setPen(QPen(Qt::black, 1.4));
    painter.setBrush(marked ? Qt::black : Qt::white);
    painter.drawEllipse(layout.signDots[i], r, r);
    if (layout.signHollow[i]) {
      painter.setPen(QPen(Qt::black, 2.2));
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(layout.signDots[i], kHollowRadius, kHollowRadius);
    }
  }

  for (const PictureArrow& arrow : layout.arrows)
    paintArrow(painter, arrow.from, arrow.to, arrow.dashed ? Qt::DashLine : Qt::SolidLine);

  for (const PictureBox& box : layout.boxes) {
    painter.setPen(
        QPen(Qt::black, box.dashed ? 1.4 : 2.0, box.dashed ? Qt::DashLine : Qt::SolidLine));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(box.rect, 8, 8);
  }

  // Texts on arrows sit on a white patch that interrupts the line.
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  for (const PictureText& t : layout.texts) {
    if (t.onArrow)
      painter.drawRect(t.rect.adjusted(-kLabelPad, -kLabelPad / 2, kLabelPad, kLabelPad / 2));
  }
  painter.setPen(Qt::black);
  for (const PictureText& t : layout.texts) {
    painter.setFont(t.font);
    painter.drawText(t.rect, t.flags, t.text);
  }
  painter.restore();
}

}  // namespace zentarile::sheet
