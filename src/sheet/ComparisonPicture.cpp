#include "sheet/ComparisonPicture.h"

#include <QPainter>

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

QString letterTag(const char* letter, FieldId field) {
  return QString::fromLatin1(letter) + QLatin1Char(' ') + toQString(chartField(field).label);
}

}  // namespace

PictureLayout layoutComparisonPicture(const Comparison& comparison) {
  PictureLayout layout;
  std::array<QStringList, 12> tags;
  for (const ComparedSign& row : comparison.rows) {
    if (row.aSign && row.aSign->ok()) {
      tags[row.aSign->number() - 1] << letterTag("A", row.field);
      layout.signMarked[row.aSign->number() - 1] = true;
    }
  }
  for (const ComparedSign& row : comparison.rows) {
    if (row.bSign && row.bSign->ok()) {
      tags[row.bSign->number() - 1] << letterTag("B", row.field);
      layout.signHollow[row.bSign->number() - 1] = true;
    }
  }
  const QFont markFont = sheetFont(kCaptionSize, QFont::Bold);
  const QSizeF markA = textSize(markFont, kMarkA), markB = textSize(markFont, kMarkB);
  const QPointF c = ringCentre();
  layoutRing(
      layout, tags,
      {{QRectF(c - QPointF(markA.width() / 2, markA.height()), markA), kMarkA, markFont,
        Qt::AlignCenter},
       {QRectF(c - QPointF(markB.width() / 2, 0), markB), kMarkB, markFont, Qt::AlignCenter}});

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
    const QString label = toQString(chartField(row.field).label);
    const QRectF boxA = rectAround({kColumnA, y}, kBoxSize);
    const QRectF boxB = rectAround({kColumnB, y}, kBoxSize);
    addBox(layout, boxA, !row.aSign, label, toQString(row.aText));
    addBox(layout, boxB, !row.bSign, label, toQString(row.bText));
    addArrow(layout, boxA, boxB, !row.aSign || !row.bSign);

    const double middle = (kColumnA + kColumnB) / 2;
    const QString ab = toQString(row.ab);
    const QString ba = kBack + toQString(row.ba);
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
