/*
 * Checks the sheet that compares two births, from the finished page down to the geometry of its
 * ring picture. birthOf draws up a sample, comparisonSheet joins two of them, and comparisonPage
 * makes the page that is written to a PDF and read back, or drawn as an image. The picture tests
 * skip the page and inspect the layout itself, from samples or from signs set by hand. Several
 * tests pick entries of kPairs and kSampleCharts by index, so the order of both matters.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "SheetTestSupport.h"
#include "core/SignRelation.h"
#include "sheet/ComparisonPicture.h"
#include "sheet/ComparisonSheet.h"
#include "sheet/SheetFiles.h"
#include "sheet/SheetStyle.h"

namespace zentarile::sheet {
namespace {

using test::kSampleCharts;

BirthChart birthOf(const test::SampleChart& s) {
  return test::drawnUp(s.date, s.time);
}

// Turns line breaks into spaces and runs of spaces into one, so a phrase is found even where the
// page wraps it.
QString flat(QString text) {
  return text.replace('\n', ' ').simplified();
}

// The pairs every test draws, each sample against the worked example.
struct Pair {
  // References, not copies: a pair may only name samples that outlive it, as the elements of
  // kSampleCharts do.
  const test::SampleChart& a;
  const test::SampleChart& b;
};
const Pair kPairs[] = {
    {kSampleCharts[0], kSampleCharts[4]},  // both hours known
    {kSampleCharts[0], kSampleCharts[1]},  // B's hour undetermined
    {kSampleCharts[2], kSampleCharts[0]},  // A's day изъят
    {kSampleCharts[3], kSampleCharts[3]},  // one person twice: every sign on one dot
};

TEST(ComparisonSheet, PdfCarriesBothPeopleAndEveryRelation) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const Pair& p : kPairs) {
    SCOPED_TRACE(std::string(p.a.why) + " / " + p.b.why);
    const ComparisonSheet sheet =
        comparisonSheet(birthOf(p.a), birthOf(p.b), "Анна Петрова", "Борис");
    // Each pair overwrites the same file, so it must be read back before the next one is written.
    const QString file = dir.filePath("pair.pdf");
    QString error;
    ASSERT_TRUE(writePagesPdf(file, {comparisonPage(sheet)}, &error)) << error.toStdString();
    EXPECT_EQ(test::pdfInfo(file, "Pages"), "1");
    EXPECT_TRUE(test::pdfInfo(file, "Page size").endsWith("(A4)"));
    const QString text = flat(test::pdfText(file));
    for (const QString& expected :
         {QString("A: Анна Петрова"), QString("B: Борис"), QString("A: Дата рождения: ") + p.a.date,
          QString("B: Дата рождения: ") + p.b.date,
          QString("Время рождения: ") + test::sheetTime(p.a),
          QString("Время рождения: ") + test::sheetTime(p.b)}) {
      EXPECT_TRUE(text.contains(expected))
          << expected.toStdString() << " in " << text.toStdString();
    }
    // Each row of the table: label, A, B, A → B, B → A.
    for (const ComparedSign& row : sheet.comparison.rows) {
      // The whole row is matched as one string, so a cell that is missing or out of order fails
      // even if its text stands elsewhere on the page.
      const QString line = toQString(chartField(row.field).label) + ' ' + toQString(row.aText) +
                           ' ' + toQString(row.bText) + ' ' + toQString(row.ab) + ' ' +
                           toQString(row.ba);
      EXPECT_TRUE(text.contains(line)) << line.toStdString() << " in " << text.toStdString();
    }
  }
}

TEST(ComparisonSheet, NameLinesOnlyForNamedPeople) {
  QTemporaryDir dir;
  const QString file = dir.filePath("anon.pdf");
  QString error;
  ASSERT_TRUE(writePagesPdf(
      file, {comparisonPage(comparisonSheet(birthOf(kPairs[0].a), birthOf(kPairs[0].b)))}, &error));
  // Anchored at the start: a stray name line between the title and A's birth line would break the
  // match.
  EXPECT_TRUE(flat(test::pdfText(file))
                  .startsWith("Вирантная карта: сравнение A: Дата рождения: 06.08.2008"));
}

TEST(ComparisonSheet, ImagesDifferForDifferentPairs) {
  // Without a name the sheet is anonymous; 50 dpi is enough to tell images apart and keeps them
  // small.
  const auto image = [](const Pair& p, const QString& nameA = {}) {
    return pageImage(comparisonPage(comparisonSheet(birthOf(p.a), birthOf(p.b), nameA)), 50);
  };
  const QImage first = image(kPairs[0]);
  // 210 mm / 25.4 × 150 = 1240.2 and 297 mm / 25.4 × 150 = 1753.9, rounded to whole pixels.
  EXPECT_EQ(
      pageImage(comparisonPage(comparisonSheet(birthOf(kPairs[0].a), birthOf(kPairs[0].b))), 150)
          .size(),
      QSize(1240, 1754));  // A4 at 150 dpi
  // Starts at 1 because pair 0 is the image compared against.
  for (std::size_t i = 1; i < std::size(kPairs); ++i) EXPECT_NE(first, image(kPairs[i])) << i;
  EXPECT_NE(first, image(kPairs[0], "Анна"));
  // The inequalities above mean something only if the same input draws the same pixels.
  EXPECT_EQ(first, image(kPairs[0])) << "not repeatable";
}

TEST(ComparisonSheet, NamesLoseControlCharacters) {
  // A's name has an unclosed direction override and a line break, B's an escape character in
  // mid-word. The \x1b ends there only because a Cyrillic letter follows; a Latin a to f would be
  // read as another hex digit.
  const ComparisonSheet sheet = comparisonSheet(birthOf(kPairs[0].a), birthOf(kPairs[0].b),
                                                u"\u202eАнна\n"_qs, u"Б\x1bорис"_qs);
  EXPECT_EQ(sheet.nameA, "Анна");
  EXPECT_EQ(sheet.nameB, "Борис");
}

// A comparison made directly from signs, so that every pair of sign
// positions on the ring can be laid out.
Comparison comparisonOf(int a, int b, bool hoursKnown) {
  Chart x, y;
  // Nothing is computed from a date here, so each sign needs its text set by hand to match.
  x.yearSign = x.monthSign = x.daySign = Sign(a);
  y.yearSign = y.monthSign = y.daySign = Sign(b);
  x.dayText = x.daySign.name();
  y.dayText = y.daySign.name();
  x.yearText = x.monthText = x.daySign.name();
  y.yearText = y.monthText = y.daySign.name();
  if (hoursKnown) {
    x.hourSign = Sign(a);
    y.hourSign = Sign(b);
    x.hourText = x.daySign.name();
    y.hourText = y.daySign.name();
  } else {
    // hourSign stays empty in both charts, which is what makes the hour open; the text alone would
    // not.
    x.hourText = y.hourText = "Не определен";
  }
  return compareCharts(x, y);
}

TEST(ComparisonPicture, EveryPairIsReadable) {
  // A's four signs on one dot and B's on another (or the same): the most
  // tags any dot can carry, next to every other position on the ring.
  const QRectF picture(QPointF(0, 0), kPictureSize);
  for (int a = 1; a <= 12; ++a) {
    // b runs over all twelve signs, not just those after a, since A and B are drawn differently
    // and a swapped pair is another layout. With both hour states that makes 12 × 12 × 2 = 288
    // layouts.
    for (int b = 1; b <= 12; ++b) {
      for (bool known : {true, false}) {
        const PictureLayout layout = layoutComparisonPicture(comparisonOf(a, b, known));
        for (qsizetype i = 0; i < layout.texts.size(); ++i) {
          const PictureText& t = layout.texts[i];
          ASSERT_TRUE(picture.contains(t.rect)) << a << ' ' << b << ": " << t.text.toStdString();
          // Starting at i + 1 tests each pair of texts once and never a text against itself.
          for (qsizetype j = i + 1; j < layout.texts.size(); ++j) {
            ASSERT_FALSE(t.rect.intersects(layout.texts[j].rect))
                << a << ' ' << b << ": " << t.text.toStdString() << " / "
                << layout.texts[j].text.toStdString();
          }
        }
      }
    }
  }
}

TEST(ComparisonPicture, MarksAFilledAndBHollow) {
  const Comparison c =
      compareCharts(birthOf(kSampleCharts[0]).chart, birthOf(kSampleCharts[4]).chart);
  const PictureLayout layout = layoutComparisonPicture(c);
  for (int n = 1; n <= 12; ++n) {
    // The expected marks come from the rows themselves. The two flags are independent, so a sign
    // both people share must be filled and hollow at once; a row with no sign, such as an open
    // hour, marks nothing.
    bool ofA = false, ofB = false;
    for (const ComparedSign& row : c.rows) {
      ofA = ofA || (row.aSign && row.aSign->number() == n);
      ofB = ofB || (row.bSign && row.bSign->number() == n);
    }
    EXPECT_EQ(layout.signMarked[n - 1], ofA) << n;
    EXPECT_EQ(layout.signHollow[n - 1], ofB) << n;
  }
}

TEST(ComparisonPicture, OneArrowARowDashedWhereAnHourIsOpen) {
  const auto dashed = [](const PictureLayout& l) {
    QList<bool> d;
    for (const PictureArrow& a : l.arrows) d << a.dashed;
    return d;
  };
  const Comparison known =
      compareCharts(birthOf(kSampleCharts[0]).chart, birthOf(kSampleCharts[4]).chart);
  const Comparison open =
      compareCharts(birthOf(kSampleCharts[0]).chart, birthOf(kSampleCharts[1]).chart);
  EXPECT_EQ(dashed(layoutComparisonPicture(known)), (QList<bool>{false, false, false, false}));
  // One open hour is enough: A's is known here and B's is not, yet the last arrow, the hour's, is
  // dashed.
  EXPECT_EQ(dashed(layoutComparisonPicture(open)), (QList<bool>{false, false, false, true}));
  // Every arrow runs from A's column to B's, left to right.
  for (const PictureArrow& a : layoutComparisonPicture(known).arrows)
    EXPECT_LT(a.from.x(), a.to.x());
  QStringList texts;
  for (const PictureText& t : layoutComparisonPicture(known).texts) texts << t.text;
  for (const ComparedSign& row : known.rows) {
    EXPECT_TRUE(texts.contains(toQString(row.ab))) << row.ab;
    // contains compares whole entries, so the way back must be a text of its own that begins with
    // the arrow, while A to B stands bare.
    EXPECT_TRUE(texts.contains("← " + toQString(row.ba))) << row.ba;
  }
}

}  // namespace
}  // namespace zentarile::sheet
