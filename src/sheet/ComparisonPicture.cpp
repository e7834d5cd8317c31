#include "sheet/ComparisonPicture.h"

#include <QPainter>

#include "lang/ChartTranslation.h"
#include "sheet/SheetStyle.h"

namespace zentarile::sheet {
namespace {

// The texts of the picture, kept together.
const QString kMarkA = QStringLiteral("● A");
const QString kMarkB = QStringLiteral("○ B");
const QString kBack = QStringLiteral("← ");

// The rows, right: A's boxes, B's boxes, one row per compared sign.
constexpr double kColumnA = 630, kColumnB = 960;
constexpr double kFirstRow = 100, kRowStep = 130;
constexpr double kHeadTop = 20;     // the column heads "A" and "B"
constexpr double kLabelOffset = 6;  // between the arrow and the texts beside it
constexpr double kLegendLeft = 20, kLegendTop = 520, kLegendGap = 24;

QString letterTag(const char* letter, FieldId field) {
  return QString::fromLatin1(letter) + QLatin1Char(' ') +
         lang::translateChartText(chartField(field).label);
}

}  // namespace

PictureLayout layoutComparisonPicture(const Comparison& comparison) {
  PictureLayout layout;
  // One tag line per sign and field: "A Год", "B Год", or "AB Год" when
  // both people have that sign there, so a dot never carries more than four.
  std::array<QStringList, 12> tags;
  for (const ComparedSign& row : comparison.rows) {
    const auto sign = [](const std::optional<Sign>& s) { return s && s->ok() ? s->number() : 0; };
    const int a = sign(row.aSign), b = sign(row.bSign);
    if (a != 0) layout.signMarked[a - 1] = true;
    if (b != 0) layout.signHollow[b - 1] = true;
    if (a != 0 && a == b) {
      tags[a - 1] << letterTag("AB", row.field);
    } else {
      if (a != 0) tags[a - 1] << letterTag("A", row.field);
      if (b != 0) tags[b - 1] << letterTag("B", row.field);
    }
  }
  // The legend of the two marks sits below the ring, at the left, so the
  // middle of the ring is free for the tags.
  layoutRing(layout, tags, {});
  const QFont markFont = sheetFont(kCaptionSize, QFont::Bold);
  double legendX = kLegendLeft;
  for (const QString& mark : {kMarkA, kMarkB}) {
    const QSizeF size = textSize(markFont, mark);
    layout.texts.push_back(
        {QRectF(QPointF(legendX, kLegendTop), size), mark, markFont, Qt::AlignCenter});
    legendX += size.width() + kLegendGap;
  }

  const QFont headFont = sheetFont(kValueSize, QFont::Bold);
  for (const auto& [x, letter] : {std::pair{kColumnA, "A"}, std::pair{kColumnB, "B"}}) {
    const QString head = QString::fromLatin1(letter);
    const QSizeF size = textSize(headFont, head);
    layout.texts.push_back(
        {QRectF(QPointF(x - size.width() / 2, kHeadTop), size), head, headFont, Qt::AlignCenter});
  }

  const QFont valueFont = sheetFont(kValueSize, QFont::Bold);
  const QFont backFont = sheetFont(kCaptionSize);
  double y = kFirstRow;
  for (const ComparedSign& row : comparison.rows) {
    const QString label = lang::translateChartText(chartField(row.field).label);
    const QRectF boxA = rectAround({kColumnA, y}, kBoxSize);
    const QRectF boxB = rectAround({kColumnB, y}, kBoxSize);
    addBox(layout, boxA, !row.aSign, label, lang::translateChartText(row.aText));
    addBox(layout, boxB, !row.bSign, label, lang::translateChartText(row.bText));
    addArrow(layout, boxA, boxB, !row.aSign || !row.bSign);

    const double middle = (kColumnA + kColumnB) / 2;
    const QString ab = lang::translateChartText(row.ab);
    const QString ba = kBack + lang::translateChartText(row.ba);
    const QSizeF abSize = textSize(valueFont, ab), baSize = textSize(backFont, ba);
    layout.texts.push_back(
        {QRectF(QPointF(middle - abSize.width() / 2, y - kLabelOffset - abSize.height()), abSize),
         ab, valueFont, Qt::AlignCenter});
    layout.texts.push_back({QRectF(QPointF(middle - baSize.width() / 2, y + kLabelOffset), baSize),
                            ba, backFont, Qt::AlignCenter});
    y += kRowStep;
  }
  return layout;
}

void paintComparisonPicture(QPainter& painter, const QRectF& target, const Comparison& comparison) {
  paintPicture(painter, target, layoutComparisonPicture(comparison));
}

}  // namespace zentarile::sheet
