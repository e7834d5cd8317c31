#include "sheet/ChartPicture.h"

#include <optional>

#include "core/ChartFields.h"
#include "core/DaySign.h"
#include "lang/ChartTranslation.h"
#include "sheet/PictureParts.h"
#include "sheet/SheetStyle.h"

namespace zentarile::sheet {
namespace {

// The roles diagram, right.
constexpr double kBoxLeft = 630, kBoxRight = 960, kBoxTop = 70, kBoxBottom = 490;
constexpr double kLabelOffset = 6;  // between a line and the texts beside it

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

void layoutChartRing(const Chart& chart, PictureLayout& layout) {
  struct Tag {
    FieldId field;
    std::optional<Sign> sign;
  };
  const Tag tags[] = {{FieldId::Year, chart.yearSign},
                      {FieldId::Month, chart.monthSign},
                      {FieldId::Day, chart.daySign},
                      {FieldId::Hour, chart.hourSign}};
  // A removed day keeps a sign number for the roles, but it names no sign:
  // the ring marks none for it and says so in the middle, as its box does.
  const bool dayRemoved = chart.dayText == kRemovedDayText;
  std::array<QStringList, 12> tagLines;
  for (const Tag& t : tags) {
    if (!t.sign || !t.sign->ok()) continue;
    if (t.field == FieldId::Day && dayRemoved) continue;
    tagLines[t.sign->number() - 1] << lang::translateChartText(chartField(t.field).label);
    layout.signMarked[t.sign->number() - 1] = true;
  }

  // The zodiac sign sits in the middle: its caption above the centre, its
  // name below.
  const QFont zodiacCaption = sheetFont(kCaptionSize);
  const QFont zodiacValue = sheetFont(kValueSize, QFont::Bold);
  const QString caption = lang::translateChartText(chartField(FieldId::Zodiac).label);
  const QString zodiac = lang::translateChartText(chart.zodiacText);
  const QSizeF captionSize = textSize(zodiacCaption, caption);
  const QSizeF zodiacSize = textSize(zodiacValue, zodiac);
  const QPointF c = ringCentre();
  const QRectF captionRect(c - QPointF(captionSize.width() / 2, captionSize.height()), captionSize);
  const QRectF zodiacRect(c - QPointF(zodiacSize.width() / 2, 0), zodiacSize);
  QList<PictureText> centre = {{captionRect, caption, zodiacCaption, Qt::AlignCenter},
                               {zodiacRect, zodiac, zodiacValue, Qt::AlignCenter}};
  if (dayRemoved) {
    const QString day = lang::translateChartText(chartField(FieldId::Day).label) +
                        QStringLiteral(": ") + lang::translateChartText(chart.dayText);
    const QSizeF daySize = textSize(zodiacCaption, day);
    centre.push_back({QRectF(c + QPointF(-daySize.width() / 2, zodiacSize.height()), daySize), day,
                      zodiacCaption, Qt::AlignCenter});
  }
  layoutRing(layout, tagLines, centre);
}

void layoutRoles(const Chart& chart, PictureLayout& layout) {
  const bool undetermined = chart.hourUndetermined();
  const FieldId cornerField[] = {FieldId::Hour, FieldId::Year, FieldId::Month, FieldId::Day};
  const QFont captionFont = sheetFont(kCaptionSize);
  const QFont valueFont = sheetFont(kValueSize, QFont::Bold);

  std::array<QRectF, 4> boxes;
  for (int c = HourBox; c <= DayBox; ++c) {
    boxes[c] = rectAround(boxCentre(Corner(c)), kBoxSize);
    addBox(layout, boxes[c], c == HourBox && undetermined,
           lang::translateChartText(chartField(cornerField[c]).label),
           lang::translateChartText(fieldText(chart, cornerField[c])));
  }

  for (const RoleArrow& a : kRoleArrows) {
    const QPointF from = boxCentre(a.first);
    const QPointF to = boxCentre(a.second);
    addArrow(layout, boxes[a.first], boxes[a.second], a.first == HourBox && undetermined);

    const QString caption = lang::translateChartText(chartField(a.role).label);
    const QString value = lang::translateChartText(fieldText(chart, a.role));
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

}  // namespace

PictureLayout layoutChartPicture(const Chart& chart) {
  PictureLayout layout;
  layoutChartRing(chart, layout);
  layoutRoles(chart, layout);
  return layout;
}

void paintChartPicture(QPainter& painter, const QRectF& target, const Chart& chart) {
  paintPicture(painter, target, layoutChartPicture(chart));
}

}  // namespace zentarile::sheet
