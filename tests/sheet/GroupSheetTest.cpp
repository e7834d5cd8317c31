/*
 * Checks group sheets from end to end: family() or crowd() supplies the people, groupPages() lays
 * them out, written() saves the pages as a PDF, and pageLines() reads the text back through
 * pdftotext. What stands in the matrix is then compared with compareCharts() run for each pair, so
 * the expected cells come from the charts and not from the layout code. Two tests write no file:
 * one looks at the pixels of a drawn page, the other at the arrows, labels and legend that
 * layoutGroupPicture() returns. Numbers printed on the sheets count from 1, while the arrays and
 * arrow ends count from 0.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "SheetTestSupport.h"
#include "core/Comparison.h"
#include "sheet/GroupPicture.h"
#include "sheet/GroupSheet.h"
#include "sheet/SheetFiles.h"
#include "sheet/SheetStyle.h"

namespace zentarile::sheet {
namespace {

using test::kSampleCharts;

// The five samples as a family, the last without a name.
GroupSheet family(std::vector<FieldId> signs) {
  // Indexed in step with kSampleCharts, so this list needs an entry for each sample; a sample
  // added there needs a name here too.
  const char* names[] = {"Анна", "Борис", "Вера", "Глеб", ""};
  GroupSheet sheet;
  for (std::size_t i = 0; i < std::size(kSampleCharts); ++i)
    sheet.add(test::drawnUp(kSampleCharts[i].date, kSampleCharts[i].time), names[i]);
  sheet.signs = std::move(signs);
  return sheet;
}

// `count` people without names, each a day and some minutes apart, no
// hour on a band boundary.
std::vector<BirthChart> crowd(int count) {
  // Person 0 is 01.01.1950 at 01:10 and person 39 is 12.04.1989 at 13:49. Days stay within 1 to
  // 28, so the date exists in any month; hours are odd, from 1 to 21, and minutes run from 10 to
  // 49.
  std::vector<BirthChart> births;
  for (int i = 0; i < count; ++i) {
    const std::string date = QStringLiteral("%1.%2.%3")
                                 .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                 .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                 .arg(1950 + i)
                                 .toStdString();
    const std::string time = QStringLiteral("%1:%2")
                                 .arg(1 + 2 * (i % 11), 2, 10, QLatin1Char('0'))
                                 .arg(10 + i % 40)
                                 .toStdString();
    births.push_back(test::drawnUp(date.c_str(), time.c_str()));
  }
  return births;
}

// The file name is fixed, so a second call with the same folder replaces the first PDF: read one
// back before writing the next. The check is an EXPECT because gtest's ASSERT macros cannot be
// used in a function that returns a value.
QString written(const GroupPages& pages, QTemporaryDir& dir) {
  const QString file = dir.filePath("group.pdf");
  QString error;
  EXPECT_TRUE(writePagesPdf(file, pages.pages, &error, pages.orientation)) << error.toStdString();
  return file;
}

// A page's text laid out as it stands, each line's runs of spaces one space.
QStringList pageLines(const QString& file, int page) {
  // Giving the same number as first and last page limits the output to that page, and the closing
  // "-" sends it to standard output, where runTool() picks it up.
  const QString text =
      test::runTool("pdftotext", {"-layout", "-f", QString::number(page), "-l",
                                  QString::number(page), "-enc", "UTF-8", file, "-"});
  QStringList lines;
  for (const QString& line : text.split('\n')) {
    // Also trims the ends and turns a form feed into nothing, so a line with only white space is
    // dropped and lines[0] is the first line with text.
    const QString simple = line.simplified();
    if (!simple.isEmpty()) lines << simple;
  }
  return lines;
}

// One sign must give one page, and all the compared signs four, in the order in which the signs
// were asked for.
TEST(GroupSheet, ASmallGroupHasAPortraitPagePerSign) {
  QTemporaryDir dir;
  for (const auto& [signs, pages] :
       {std::pair{std::vector<FieldId>{FieldId::Month}, 1},
        std::pair{std::vector<FieldId>(kComparedSigns.begin(), kComparedSigns.end()), 4}}) {
    const GroupSheet sheet = family(signs);
    const GroupPages laid = groupPages(sheet);
    EXPECT_EQ(laid.orientation, SheetOrientation::Portrait);
    const QString file = written(laid, dir);
    ASSERT_EQ(test::pdfInfo(file, "Pages"), QString::number(pages));
    EXPECT_TRUE(test::pdfInfo(file, "Page size").startsWith("595 x 842"));
    for (int page = 1; page <= pages; ++page) {
      const FieldId sign = signs[static_cast<std::size_t>(page - 1)];
      SCOPED_TRACE(chartField(sign).key);
      const QStringList lines = pageLines(file, page);
      // Stops here on a page that is nearly empty, since the next two checks index the list.
      ASSERT_GE(lines.size(), 2);
      EXPECT_EQ(lines[0], "Вирантная карта: группа");
      EXPECT_EQ(lines[1], toQString(chartField(sign).label));
      // Every person with their birth data, and their row of the matrix,
      // each cell as the comparison of the two gives it.
      for (std::size_t a = 0; a < std::size(kSampleCharts); ++a) {
        const QString name = sheet.names[static_cast<qsizetype>(a)];
        const QString number = QString::number(a + 1);
        // The first sample is listed as "1 Анна 06.08.2008 12:30", the fifth, without a name, as
        // "5 — 05.05.2005 05:05".
        const QString listed = number + ' ' + (name.isEmpty() ? "—" : name) + ' ' +
                               kSampleCharts[a].date + ' ' + test::sheetTime(kSampleCharts[a]);
        EXPECT_TRUE(lines.contains(listed)) << listed.toStdString();
        // Unlike the list of people, the matrix puts no dash for a missing name: the fifth row
        // starts with "5" and goes straight on to its cells.
        QString row = name.isEmpty() ? number : number + ' ' + name;
        for (std::size_t b = 0; b < std::size(kSampleCharts); ++b) {
          const Comparison c =
              compareCharts(test::drawnUp(kSampleCharts[a].date, kSampleCharts[a].time).chart,
                            test::drawnUp(kSampleCharts[b].date, kSampleCharts[b].time).chart);
          // The row's person comes first in the comparison and the column's second; swapping them
          // would test the opposite direction. The diagonal, a person against themselves, is a
          // dash.
          row += ' ' + (a == b ? QString("—") : toQString(comparedRow(c, sign).ab));
        }
        EXPECT_TRUE(lines.contains(row)) << row.toStdString() << "\n"
                                         << lines.join('\n').toStdString();
      }
      EXPECT_TRUE(lines.contains("A → B: Вектор"));  // the picture's legend
    }
  }
}

// A group larger than a page: landscape, the people on pages of their own,
// then the matrix in pieces, each with the heading and the heads of its
// columns; every ordered pair in exactly one cell, as compare gives it.
TEST(GroupSheet, ALargeGroupGoesOnSeveralPagesWithItsHeadsRepeated) {
  constexpr int kPeople = 40;
  const std::vector<BirthChart> births = crowd(kPeople);
  GroupSheet sheet;
  for (const BirthChart& birth : births) sheet.add(birth);
  // With a single sign, the matrix pages all belong to one matrix, so their cells can be gathered
  // in one map.
  sheet.signs = {FieldId::Day};
  const GroupPages laid = groupPages(sheet);
  EXPECT_EQ(laid.orientation, SheetOrientation::Landscape);
  QTemporaryDir dir;
  const QString file = written(laid, dir);
  const int pages = test::pdfInfo(file, "Pages").toInt();
  ASSERT_EQ(pages, laid.pages.size());
  EXPECT_GT(pages, 4);
  EXPECT_TRUE(test::pdfInfo(file, "Page size").startsWith("842 x 595"));

  // Matches a line made of numbers alone, such as "1 2 3", which is how the column heads read when
  // nobody has a name.
  static const QRegularExpression kNumbers("^[0-9]+( [0-9]+)*$");
  std::map<std::pair<int, int>, QString> cells;
  QSet<int> listed;
  bool picture = false;
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const QStringList lines = pageLines(file, page);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "Вирантная карта: группа");
    if (lines[1] == "Участники") {
      EXPECT_EQ(lines[2], "№ Имя Дата и время рождения");  // the table's head on every page
      // A line that does not start with a number gives 0, which would make the set larger than the
      // group and fail the count below.
      for (const QString& line : lines.mid(3)) listed << line.section(' ', 0, 0).toInt();
      continue;
    }
    EXPECT_EQ(lines[1], "День");
    picture = picture || lines.contains("A → B: Вектор");
    // Starts empty on each page, so a piece of the matrix printed without its column heads adds no
    // cells and shows up as missing.
    QList<int> columns;
    for (const QString& line : lines.mid(2)) {
      const QStringList words = line.split(' ');
      // A number alone on its line may be a label of the picture, so it takes at least two to
      // count as column heads.
      if (kNumbers.match(line).hasMatch() && words.size() > 1) {
        columns.clear();
        for (const QString& w : words) columns << w.toInt();
        continue;
      }
      // A row of the matrix: its number, then a cell for each column. (The
      // picture's labels are numbers too, but never followed by relations.)
      const bool cellsOnly = std::all_of(words.begin() + 1, words.end(), [](const QString& w) {
        // An index at or past the end of the table marks a word that is no relation.
        return w == "—" || relationIndex(w.toStdString()) < kRelationTexts.size();
      });
      // The count works because the crowd has no names: under 12 column heads a row has 13 words,
      // its number and 12 cells. A name would add words and the row would be passed over.
      if (columns.isEmpty() || words.size() != columns.size() + 1 || !cellsOnly) continue;
      const int row = words[0].toInt();
      for (qsizetype k = 0; k < columns.size(); ++k) {
        // Keyed by the printed numbers, row first, so a pair that turns up again on another page
        // is caught before its cell is overwritten.
        const auto cell = std::pair{row, columns[k]};
        EXPECT_FALSE(cells.contains(cell)) << row << " → " << columns[k] << " twice";
        cells[cell] = words[k + 1];
      }
    }
  }
  EXPECT_TRUE(picture);
  EXPECT_EQ(listed.size(), kPeople);
  // 40 people give 1600 cells, the diagonal included. The loops below then look up each pair by
  // its key; a pair that is absent would come back as an empty text and fail.
  ASSERT_EQ(cells.size(), static_cast<std::size_t>(kPeople * kPeople));
  for (int a = 1; a <= kPeople; ++a) {
    for (int b = 1; b <= kPeople; ++b) {
      const Comparison c = compareCharts(births[a - 1].chart, births[b - 1].chart);
      const QString expected = a == b ? "—" : toQString(comparedRow(c, FieldId::Day).ab);
      ASSERT_EQ(cells[std::make_pair(a, b)], expected) << a << " → " << b;
    }
  }
}

// Equal red, green and blue let greys through as well, so smoothed edges of letters and lines pass
// and a tint of colour does not.
TEST(GroupSheet, IsBlackAndWhite) {
  const GroupPages laid = groupPages(family({FieldId::Year}));
  const QImage image = pageImage(laid.pages.front(), 40);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << x << "," << y;
    }
  }
}

TEST(GroupPicture, AnArrowForEachPairRelatedSoOneWay) {
  // Year signs 1, 2, 1 and 7 (the fourth's day removed, as in compare's tests).
  Group group;
  for (const auto& [date, time] : {std::pair{"06.08.2008", "12:30"},
                                   {"15.03.1985", "09:05"},
                                   {"06.08.2008", "00:00"},
                                   {"31.10.1582", "13:00"}})
    group.add(test::drawnUp(date, time).chart);
  const QStringList labels = {"1 Анна", "2 Борис", "3", "4 Глеб"};
  // Gathers the arrows in a set, so the tests do not depend on the order in which the layout lists
  // them.
  const auto arrowsOf = [](const GroupPictureLayout& layout) {
    std::set<std::tuple<std::size_t, std::size_t, std::size_t>> arrows;
    for (const GroupPictureArrow& a : layout.arrows) arrows.insert({a.from, a.to, a.style});
    return arrows;
  };
  // 7 → 1 is "Вектор" (and 1 → 7 "Вн.Вектор"); 1 → 2 is "Шут+".
  EXPECT_EQ(arrowsOf(layoutGroupPicture(group, labels, FieldId::Year, {"Вектор"})),
            (std::set<std::tuple<std::size_t, std::size_t, std::size_t>>{{3, 0, 0}, {3, 2, 0}}));
  // An arrow's style is the place of its relation in the list asked for: 0 for "Вектор", 1 for
  // "Шут+". People 0 and 2 share year sign 1, so each arrow to or from one has its twin at the
  // other.
  const GroupPictureLayout two =
      layoutGroupPicture(group, labels, FieldId::Year, {"Вектор", "Шут+"});
  EXPECT_EQ(arrowsOf(two), (std::set<std::tuple<std::size_t, std::size_t, std::size_t>>{
                               {3, 0, 0}, {3, 2, 0}, {0, 1, 1}, {2, 1, 1}}));
  EXPECT_NE(groupArrowStyle(0), groupArrowStyle(1));
  ASSERT_EQ(two.legend.size(), 2);
  EXPECT_EQ(two.legend[1].text, "A → B: Шут+");
  // The people on the ring, their labels apart and inside the picture.
  ASSERT_EQ(two.dots.size(), 4);
  // Label rectangles are measured from the picture's top left corner, so this is the area they
  // must stay within.
  const QRectF space(QPointF(0, 0), two.size);
  for (qsizetype i = 0; i < two.labels.size(); ++i) {
    EXPECT_EQ(two.labels[i].text, labels[i]);
    EXPECT_TRUE(space.contains(two.labels[i].rect)) << i;
    // Starting at i + 1 takes each pair of labels once and never sets a label against itself,
    // which would always overlap.
    for (qsizetype j = i + 1; j < two.labels.size(); ++j)
      EXPECT_FALSE(two.labels[i].rect.intersects(two.labels[j].rect)) << i << " and " << j;
  }
}

}  // namespace
}  // namespace zentarile::sheet
