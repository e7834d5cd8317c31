#include "sheet/ChartPicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "core/ChartFields.h"
#include "lang/ChartTexts.h"
#include "sheet/SheetStyle.h"

namespace zentarile::sheet {
namespace {

// The ring, left: a square of the picture's height.
constexpr QPointF kRingCenter{265, 280};
constexpr double kRingRadius = 150;
constexpr double kNameGap = 12;       // between the ring and a sign's name
constexpr double kTagInset = 14;      // between the ring and the first tag
constexpr double kTagStep = 12;       // how far a crowded tag moves inwards per try
constexpr double kTagMinRadius = 60;  // tags never crowd the zodiac
constexpr double kDotRadius = 4;
constexpr double kMarkedDotRadius = 7;

// The roles diagram, right.
constexpr QSizeF kBoxSize{150, 56};
constexpr double kBoxLeft = 630, kBoxRight = 960, kBoxTop = 70, kBoxBottom = 490;
constexpr double kArrowGap = 4;     // between a box and the arrow touching it
constexpr double kLabelPad = 3;     // white margin round an arrow's texts
constexpr double kLabelOffset = 6;  // between a line and the texts beside it

constexpr int kNameSize = 19;
constexpr int kTagSize = 17;
constexpr int kCaptionSize = 15;
constexpr int kValueSize = 18;

// The four boxes. Laid out so that every arrow runs right or down, and so
// that the long labels (Cтрес-реактивность, Позиционирование) fall on the
// vertical edge and the diagonal, where they have room.
enum Corner { HourBox, YearBox, MonthBox, DayBox };

// Where an arrow's texts sit: on the line (a white patch interrupts it), or
// beside a horizontal line, so its head stays in view.
enum class Place { OnLine, Above, Below };

struct RoleArrow {
  FieldId role;
  Corner first;  // the relation's first sign: the arrow starts here
  Corner second;
  double labelAt;  // where along the arrow the texts sit, 0 at `first`
  Place place;
};

// The two diagonals cross in the middle; their texts sit near their heads,
// one above the crossing and one below it.
constexpr RoleArrow kRoleArrows[] = {
    {FieldId::AltEgo, HourBox, MonthBox, 0.5, Place::Above},   // top edge
    {FieldId::Revers, YearBox, DayBox, 0.5, Place::Below},     // bottom edge
    {FieldId::Accept, HourBox, YearBox, 0.5, Place::OnLine},   // left edge
    {FieldId::StressR, MonthBox, DayBox, 0.5, Place::OnLine},  // right edge
    {FieldId::Position, HourBox, DayBox, 0.7, Place::OnLine},  // diagonal, below the crossing
    {FieldId::Avers, YearBox, MonthBox, 0.7, Place::OnLine},   // diagonal, above the crossing
};

QPointF boxCentre(Corner c) {
  switch (c) {
    case HourBox:
      return {kBoxLeft, kBoxTop};
    case MonthBox:
      return {kBoxRight, kBoxTop};
    case YearBox:
      return {kBoxLeft, kBoxBottom};
    case DayBox:
      return {kBoxRight, kBoxBottom};
  }
  return {};
}

// Clockwise from the top, the way a dial is read.
QPointF unitFor(double degrees) {
  const double a = qDegreesToRadians(degrees);
  return {std::sin(a), -std::cos(a)};
}

double signAngle(int number) {
  return (number - 1) * 30.0;
}

QSizeF textSize(const QFont& font, const QString& text) {
  return QFontMetricsF(font).boundingRect(QRectF(), Qt::AlignCenter, text).size();
}

// A rect of `size` placed beyond `anchor` in direction `u`: it touches the
// anchor with the side that faces against u, so rects round a circle never
// reach back over it.
QRectF rectBeyond(QPointF anchor, QPointF u, QSizeF size) {
  const QPointF centre = anchor + QPointF(u.x() * size.width() / 2, u.y() * size.height() / 2);
  return QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
}

QRectF rectAround(QPointF centre, QSizeF size) {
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

void layoutRing(const Chart& chart, PictureLayout& layout) {
  layout.ringCenter = kRingCenter;
  layout.ringRadius = kRingRadius;

  struct Tag {
    FieldId field;
    std::optional<Sign> sign;
  };
  const Tag tags[] = {{FieldId::Year, chart.yearSign},
                      {FieldId::Month, chart.monthSign},
                      {FieldId::Day, chart.daySign},
                      {FieldId::Hour, chart.hourSign}};
  std::array<QStringList, 12> tagLines;
  for (const Tag& t : tags) {
    if (!t.sign || !t.sign->ok()) continue;
    tagLines[t.sign->number() - 1] << lang::chartText(chartField(t.field).label);
  }

  QList<QRectF> taken;
  for (int n = 1; n <= 12; ++n) {
    const QPointF u = unitFor(signAngle(n));
    const bool marked = !tagLines[n - 1].isEmpty();
    layout.signDots[n - 1] = kRingCenter + u * kRingRadius;
    layout.signMarked[n - 1] = marked;

    const QFont font = sheetFont(kNameSize, marked ? QFont::Bold : QFont::Normal);
    const QString name = lang::chartText(Sign(n).name());
    const QRectF rect =
        rectBeyond(kRingCenter + u * (kRingRadius + kNameGap), u, textSize(font, name));
    layout.texts.push_back({rect, name, font, Qt::AlignCenter});
    taken << rect;
  }

  const QFont zodiacCaption = sheetFont(kCaptionSize);
  const QFont zodiacValue = sheetFont(kValueSize, QFont::Bold);
  const QString caption = lang::chartText(chartField(FieldId::Zodiac).label);
  const QString zodiac = lang::chartText(chart.zodiacText);
  const QSizeF captionSize = textSize(zodiacCaption, caption);
  const QSizeF zodiacSize = textSize(zodiacValue, zodiac);
  const QRectF captionRect = rectBeyond(kRingCenter, {0, -1}, captionSize);
  const QRectF zodiacRect = rectBeyond(kRingCenter, {0, 1}, zodiacSize);
  layout.texts.push_back({captionRect, caption, zodiacCaption, Qt::AlignCenter});
  layout.texts.push_back({zodiacRect, zodiac, zodiacValue, Qt::AlignCenter});
  taken << captionRect.united(zodiacRect).adjusted(-6, -6, 6, 6);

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
      for (double shift : {0.0, 8.0, -8.0}) {
        const QPointF u = unitFor(signAngle(n) + shift);
        const QRectF rect = rectBeyond(kRingCenter + u * r, -u, size);
        if (!overlapsAny(rect, taken)) {
          placed = rect;
          break;
        }
      }
    }
    // Unreachable with at most four tags; a fallback keeps the tag visible.
    if (!placed)
      placed = rectBeyond(kRingCenter + unitFor(signAngle(n)) * kTagMinRadius,
                          -unitFor(signAngle(n)), size);
    layout.texts.push_back({*placed, text, tagFont, Qt::AlignCenter});
    taken << *placed;
  }
}

void layoutRoles(const Chart& chart, PictureLayout& layout) {
  const bool undetermined = chart.hourUndetermined();
  const FieldId cornerField[] = {FieldId::Hour, FieldId::Year, FieldId::Month, FieldId::Day};
  const QFont captionFont = sheetFont(kCaptionSize);
  const QFont valueFont = sheetFont(kValueSize, QFont::Bold);

  std::array<QRectF, 4> boxes;
  for (int c = HourBox; c <= DayBox; ++c) {
    const QRectF box = rectAround(boxCentre(Corner(c)), kBoxSize);
    boxes[c] = box;
    layout.boxes.push_back({box, c == HourBox && undetermined});
    const QString caption = lang::chartText(chartField(cornerField[c]).label);
    const QString value = lang::chartText(fieldText(chart, cornerField[c]));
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

  for (const RoleArrow& a : kRoleArrows) {
    const QPointF from = boxCentre(a.first);
    const QPointF to = boxCentre(a.second);
    const QPointF dir = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    layout.arrows.push_back({boxExit(boxes[a.first], to) + dir * kArrowGap,
                             boxExit(boxes[a.second], from) - dir * kArrowGap,
                             a.first == HourBox && undetermined});

    const QString caption = lang::chartText(chartField(a.role).label);
    const QString value = lang::chartText(fieldText(chart, a.role));
    const QSizeF captionSize = textSize(captionFont, caption);
    const QSizeF valueSize = textSize(valueFont, value);
    const QPointF at = from + (to - from) * a.labelAt;
    const double height = captionSize.height() + valueSize.height();
    const double top = a.place == Place::Above   ? at.y() - kLabelOffset - height
                       : a.place == Place::Below ? at.y() + kLabelOffset
                                                 : at.y() - height / 2;
    const bool onLine = a.place == Place::OnLine;
    layout.texts.push_back({rectAround({at.x(), top + captionSize.height() / 2}, captionSize),
                            caption, captionFont, Qt::AlignCenter, onLine});
    layout.texts.push_back(
        {rectAround({at.x(), top + captionSize.height() + valueSize.height() / 2}, valueSize),
         value, valueFont, Qt::AlignCenter, onLine});
  }
}

void drawArrow(QPainter& painter, const PictureArrow& arrow) {
  QPen pen(Qt::black, 1.6, arrow.dashed ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap);
  painter.setPen(pen);
  const QPointF d = arrow.to - arrow.from;
  const QPointF u = d / std::hypot(d.x(), d.y());
  const QPointF n(-u.y(), u.x());
  constexpr double kHeadLength = 14, kHeadHalfWidth = 5;
  const QPointF base = arrow.to - u * kHeadLength;
  painter.drawLine(arrow.from, base);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawPolygon(QPolygonF{arrow.to, base + n * kHeadHalfWidth, base - n * kHeadHalfWidth});
}

}  // namespace

PictureLayout layoutChartPicture(const Chart& chart) {
  PictureLayout layout;
  layoutRing(chart, layout);
  layoutRoles(chart, layout);
  return layout;
}

void paintChartPicture(QPainter& painter, const QRectF& target, const Chart& chart) {
  const PictureLayout layout = layoutChartPicture(chart);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const double scale =
      std::min(target.width() / kPictureSize.width(), target.height() / kPictureSize.height());
  painter.translate(target.center() -
                    QPointF(kPictureSize.width(), kPictureSize.height()) * scale / 2);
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
  }

  for (const PictureArrow& arrow : layout.arrows) drawArrow(painter, arrow);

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
