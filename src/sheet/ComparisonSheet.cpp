/*
 * Sets two births side by side on one page. comparisonSheet() collects the names, birth texts and
 * comparison once, and paintComparisonSheet() then only draws heading, table, picture and note,
 * each placed by the y at which the one before ended. The order of the two people runs through all
 * of it: the arguments a and b fix who is A and which way the relations read. comparisonPage()
 * packs the drawing as a page to be painted later.
 */
#include "sheet/ComparisonSheet.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <array>

#include "lang/ChartTranslation.h"
#include "sheet/ChartSheet.h"
#include "sheet/ComparisonPicture.h"
#include "sheet/SheetStyle.h"

namespace zentarile::sheet {
namespace {

// The texts of the sheet, kept together.
// Translated when drawn: the language is chosen after start-up.
QString title() {
  return QCoreApplication::translate("ComparisonSheet", "Вирантная карта: сравнение");
}
QString note() {
  return QCoreApplication::translate(
      "ComparisonSheet", "Стрелка ведёт от знака A к знаку B; под ней — отношение B к A.");
}
// Not passed through translate(), so the heads read the same in every language. The first is
// empty: it stands over the labels of the signs.
const std::array<QString, 5> kHeads = {QString(), QStringLiteral("A"), QStringLiteral("B"),
                                       QStringLiteral("A → B"), QStringLiteral("B → A")};

constexpr int kNoteSize = 34;
constexpr double kColumnGap = 40;

// The table: a head row, then one row per compared sign.
double paintTable(QPainter& painter, double top, const Comparison& comparison) {
  const QFont plain = sheetFont(kSheetRowSize);
  const QFont bold = sheetFont(kSheetRowSize, QFont::Bold);
  // Room for the head and four signs. The loop below writes row r to cells[r + 1], so a fifth
  // compared sign would need a larger array.
  std::array<std::array<QString, 5>, 5> cells;
  cells[0] = kHeads;
  for (std::size_t r = 0; r < comparison.rows.size(); ++r) {
    const ComparedSign& row = comparison.rows[r];
    cells[r + 1] = {lang::translateChartText(chartField(row.field).label),
                    lang::translateChartText(row.aText), lang::translateChartText(row.bText),
                    lang::translateChartText(row.ab), lang::translateChartText(row.ba)};
  }
  // Columns as wide as their widest text (measured bold, the widest face),
  // the spare room shared out between them.
  const QFontMetricsF metrics(bold);
  std::array<double, 5> width{};
  for (const auto& line : cells) {
    for (std::size_t c = 0; c < line.size(); ++c)
      width[c] = std::max(width[c], metrics.horizontalAdvance(line[c]));
  }
  double used = 0;
  for (double w : width) used += w;
  const double room = kSheetSize.width() - 2 * kSheetMargin;
  // Each column, the last included, gets an equal share of the spare room, but at least
  // kColumnGap. With 1000 used of a room of 1500, the gap is 500 / 5 = 100; with 1400 used the
  // share would be 20, so 40 is taken.
  const double gap = std::max(kColumnGap, (room - used) / static_cast<double>(width.size()));

  double y = top;
  for (std::size_t r = 0; r < cells.size(); ++r) {
    double x = kSheetMargin;
    for (std::size_t c = 0; c < cells[r].size(); ++c) {
      // Heads and relations bold, the sign labels and names plain.
      painter.setFont(r == 0 || c >= 3 ? bold : plain);
      painter.drawText(QRectF(x, y, width[c] + gap, kSheetRowHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, cells[r][c]);
      x += width[c] + gap;
    }
    y += kSheetRowHeight;
  }
  return y;
}

QList<HeadingLine> headingOf(const ComparisonSheet& sheet) {
  QList<HeadingLine> lines;
  const struct {
    const char* letter;
    const QString& name;
    const SheetBirth& birth;
  } people[] = {{"A", sheet.nameA, sheet.birthA}, {"B", sheet.nameB, sheet.birthB}};
  for (const auto& p : people) {
    const QString letter = QString::fromLatin1(p.letter) + QStringLiteral(": ");
    if (!p.name.isEmpty()) lines.push_back({letter + p.name, true});
    // The letter goes to the birth lines too, whether or not the person has a name line above
    // them.
    lines.append(birthLines(p.birth, letter));
  }
  return lines;
}

}  // namespace

ComparisonSheet comparisonSheet(const BirthChart& a, const BirthChart& b, const QString& nameA,
                                const QString& nameB) {
  return {sheetName(nameA), sheetName(nameB), sheetBirth(a), sheetBirth(b),
          compareCharts(a.chart, b.chart)};
}

void paintComparisonSheet(QPainter& painter, const QRectF& page, const ComparisonSheet& sheet) {
  beginSheetPage(painter, page);
  const double left = kSheetMargin, right = kSheetSize.width() - kSheetMargin;
  double y = paintHeading(painter, title(), headingOf(sheet));
  // The table's height depends on its rows and its top on the heading's lines, so the picture's
  // place must come from the returned y.
  y = paintTable(painter, y, sheet.comparison) + 80;

  const double pictureHeight = (right - left) * kPictureSize.height() / kPictureSize.width();
  paintComparisonPicture(painter, QRectF(left, y, right - left, pictureHeight), sheet.comparison);
  y += pictureHeight + 40;
  painter.setFont(sheetFont(kNoteSize));
  painter.drawText(QRectF(left, y, right - left, 60), Qt::AlignHCenter | Qt::AlignTop, note());
  painter.restore();
}

SheetPage comparisonPage(const ComparisonSheet& sheet) {
  // The sheet is copied into the function, which may therefore outlive the argument.
  return [sheet](QPainter& painter, const QRectF& page) {
    paintComparisonSheet(painter, page, sheet);
  };
}

}  // namespace zentarile::sheet
