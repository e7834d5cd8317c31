#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "SheetTestSupport.h"
#include "core/ChartFields.h"
#include "sheet/ChartSheet.h"
#include "sheet/SheetFiles.h"
#include "sheet/SheetStyle.h"

namespace zentarile::sheet {
namespace {

using test::kSampleCharts;

// pdftotext breaks lines where the layout puts them; compare without them.
QString flat(QString text) {
  return text.replace('\n', ' ').simplified();
}

TEST(ChartSheet, PdfCarriesEveryLabelAndResultOfEachChart) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const test::SampleChart& s : kSampleCharts) {
    SCOPED_TRACE(s.why);
    const ChartSheet sheet = sampleSheet(s, "Анна Петрова");
    const QString file = dir.filePath("sheet.pdf");
    QString error;
    ASSERT_TRUE(writeSheetsPdf(file, {sheet}, &error)) << error.toStdString();

    EXPECT_EQ(test::pdfInfo(file, "Pages"), "1");
    EXPECT_TRUE(test::pdfInfo(file, "Page size").endsWith("(A4)"));
    const QString text = flat(test::pdfText(file));
    for (const QString& expected :
         {QString("Вирантная карта"), QString("Анна Петрова"), QString("Дата рождения: ") + s.date,
          QString("Время рождения: ") + test::sheetTime(s), QString("Ваши роли в социуме"),
          QString("Ваши личностные роли")}) {
      EXPECT_TRUE(text.contains(expected))
          << expected.toStdString() << " in " << text.toStdString();
    }
    for (const ChartField& f : kChartFields) {
      const QString row = toQString(f.label) + ' ' + toQString(fieldText(sheet.chart, f.id));
      EXPECT_TRUE(text.contains(row)) << row.toStdString() << " in " << text.toStdString();
    }
  }
}

TEST(ChartSheet, ResultsStandInTheWindowsOrder) {
  QTemporaryDir dir;
  const QString file = dir.filePath("order.pdf");
  QString error;
  ASSERT_TRUE(writeSheetsPdf(file, {sampleSheet(kSampleCharts[0])}, &error)) << error.toStdString();
  const QList<test::PdfWord> words = test::pdfWords(file);
  // The picture below repeats some labels: the topmost occurrence is the row.
  auto find = [&](const QString& word) {
    const test::PdfWord* top = nullptr;
    for (const test::PdfWord& w : words) {
      if (w.text == word && (!top || w.y < top->y)) top = &w;
    }
    return top ? *top : test::PdfWord{word, -1, -1};
  };
  // The window's two columns, top to bottom; a heading by its last word.
  const QStringList left = {"Год", "Месяц", "Зодиак", "День", "Час"};
  const QStringList right = {
      "социуме",         "Аверс", "Синхрон", "Акцепт", "личностные", "Реверс", "Cтрес-реактивность",
      "Позиционирование"};
  for (const QStringList& column : {left, right}) {
    for (qsizetype i = 1; i < column.size(); ++i) {
      EXPECT_GT(find(column[i]).y, find(column[i - 1]).y) << column[i].toStdString();
    }
  }
  EXPECT_NEAR(find("Год").y, find("социуме").y, 1.0);  // both columns start on one line
  EXPECT_NEAR(find("Год").x, find("Час").x, 1.0);
  EXPECT_NEAR(find("Аверс").x, find("Позиционирование").x, 1.0);
  EXPECT_GT(find("Аверс").x, find("Обезъяна").x);  // right of the left column's values
}

TEST(ChartSheet, NameLineOnlyWhenThereIsAName) {
  QTemporaryDir dir;
  const QString file = dir.filePath("anon.pdf");
  QString error;
  ASSERT_TRUE(writeSheetsPdf(file, {sampleSheet(kSampleCharts[0])}, &error));
  // Title, then straight to the birth line.
  EXPECT_TRUE(flat(test::pdfText(file)).startsWith("Вирантная карта Дата рождения: 06.08.2008"));
}

TEST(ChartSheet, SeveralChartsGiveOnePageEach) {
  QTemporaryDir dir;
  const QString file = dir.filePath("many.pdf");
  QList<ChartSheet> sheets;
  for (const test::SampleChart& s : kSampleCharts)
    sheets << sampleSheet(s, QString("Карта ") + s.date);
  QString error;
  ASSERT_TRUE(writeSheetsPdf(file, sheets, &error)) << error.toStdString();
  EXPECT_EQ(test::pdfInfo(file, "Pages"), QString::number(sheets.size()));
  for (int page = 1; page <= sheets.size(); ++page) {
    const QString text = flat(test::pdfText(file, page));
    EXPECT_TRUE(text.contains(sheets[page - 1].name)) << page;
    EXPECT_EQ(text.count("Вирантная карта"), 1) << page;
  }
}

TEST(ChartSheet, ImageIsA4AtTheAskedResolution) {
  const QImage image = sheetImage(sampleSheet(kSampleCharts[0]), 150);
  EXPECT_EQ(image.size(), QSize(1240, 1754));  // 210 × 297 mm at 150 dpi
  EXPECT_EQ(image.dotsPerMeterX(), 5906);
}

TEST(ChartSheet, SaysTheBirthAsTypedWithItsPlaceAndSummerTime) {
  const struct {
    const char* date;
    const char* time;
    const char* zone;
    const char* dateText;
    const char* timeText;
    const char* note;
  } kCases[] = {
      {"06.08.2008", "12:30", "", "06.08.2008", "12:30", ""},
      {"1.2.85", "9:05", "", "01.02.0085", "09:05", ""},             // short forms come out in full
      {"31.12.9999", "23:59:59", "", "31.12.9999", "23:59:59", ""},  // seconds when there are some
      // No time typed: said so, not "00:00".
      {"06.08.2008", "00:00", "", "06.08.2008", "время не указано", ""},
      // The time typed, not the time the chart is computed from.
      {"29.09.1985", "02:30", "Europe/Moscow", "29.09.1985", "02:30",
       "Летнее время: −1 ч, расчёт по 01:30"},
      // Summer time took the chart to the day before: the date is said too.
      {"01.07.1985", "00:30", "Europe/Moscow", "01.07.1985", "00:30",
       "Летнее время: −1 ч, расчёт по 30.06.1985 23:30"},
      // A place without summer time then: the place, no note.
      {"15.01.1985", "12:30", "Europe/Moscow", "15.01.1985", "12:30", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.date) + " " + c.time + " " + c.zone);
    const ChartSheet sheet = chartSheet(test::drawnUp(c.date, c.time, c.zone));
    EXPECT_EQ(sheet.birth.date.toStdString(), c.dateText);
    EXPECT_EQ(sheet.birth.time.toStdString(), c.timeText);
    EXPECT_EQ(sheet.birth.place.toStdString(), c.zone);
    EXPECT_EQ(sheet.birth.note.toStdString(), c.note);
  }
  // The chart is the one computed from the chart's time: 01:30, Крыса (0-2).
  EXPECT_EQ(chartSheet(test::drawnUp("29.09.1985", "02:30", "Europe/Moscow")).chart.hourText,
            "Крыса");
}

TEST(ChartSheet, PdfOfAZonedBirthSaysWhatWasTyped) {
  QTemporaryDir dir;
  const QString file = dir.filePath("zoned.pdf");
  QString error;
  ASSERT_TRUE(writeSheetsPdf(
      file, {chartSheet(test::drawnUp("29.09.1985", "02:30", "Europe/Moscow"))}, &error))
      << error.toStdString();
  const QString text = flat(test::pdfText(file));
  EXPECT_TRUE(text.contains("Время рождения: 02:30")) << text.toStdString();
  EXPECT_TRUE(text.contains("Место рождения: Europe/Moscow")) << text.toStdString();
  EXPECT_TRUE(text.contains("Летнее время: −1 ч, расчёт по 01:30")) << text.toStdString();
}

TEST(ChartSheet, AnOldStyleBirthStatesBothDates) {
  const struct {
    const char* date;
    const char* zone;
    const char* dateText;
    const char* note;
  } kCases[] = {
      {"26.05.1799", "", "26.05.1799 ст. ст. = 06.06.1799", ""},
      {"29.02.1900", "", "29.02.1900 ст. ст. = 13.03.1900", ""},  // a day only the old style has
      // Summer time in Moscow in the summer of 1917, on the new-style day.
      {"20.06.1917", "Europe/Moscow", "20.06.1917 ст. ст. = 03.07.1917",
       "Летнее время: −1 ч, расчёт по 11:30"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.date);
    const ChartSheet sheet = chartSheet(test::drawnUp(c.date, "12:30", c.zone, DateStyle::Old));
    EXPECT_EQ(sheet.birth.date.toStdString(), c.dateText);
    EXPECT_EQ(sheet.birth.note.toStdString(), c.note);
  }
  QTemporaryDir dir;
  const QString file = dir.filePath("old.pdf");
  QString error;
  ASSERT_TRUE(writeSheetsPdf(
      file, {chartSheet(test::drawnUp("26.05.1799", "12:30", "", DateStyle::Old))}, &error))
      << error.toStdString();
  const QString text = flat(test::pdfText(file));
  EXPECT_TRUE(text.contains("26.05.1799 ст. ст. = 06.06.1799")) << text.toStdString();
}

TEST(ChartSheet, NamesLoseControlsAndUnbalancedDirectionControls) {
  const struct {
    const char16_t* name;
    const char16_t* shown;
  } kCases[] = {
      {u"Анна Петрова", u"Анна Петрова"},
      {u"Анна\x1b[31m\a", u"Анна[31m"},            // an escape sequence and a bell from a terminal
      {u"Анна\r\nПетрова\u0085", u"АннаПетрова"},  // line breaks, NEL (C1)
      {u"\u202eАнна", u"Анна"},                    // an override never closed turns the line round
      {u"Анна\u202c\u2069", u"Анна"},              // closers with nothing to close
      {u"\u202bשרה\u202c Коэн", u"\u202bשרה\u202c Коэн"},  // a balanced embedding stays
      {u"\u2067אבי\u2069 Коэн", u"\u2067אבי\u2069 Коэн"},  // so does a balanced isolate
      // The isolate's closer also ends the embedding left open inside it.
      {u"\u2066a\u202eb\u2069c", u"\u2066ab\u2069c"},
      {u"a\u200fb", u"a\u200fb"},  // a plain direction mark pairs with nothing: it stays
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(sheetName(QString::fromUtf16(c.name)), QString::fromUtf16(c.shown))
        << QString::fromUtf16(c.name).toStdString();
  }
  // Every sheet's name passes through it.
  const ChartSheet sheet = chartSheet(test::drawnUp("06.08.2008", "00:00"), u"\u202eИван\n"_qs);
  EXPECT_EQ(sheet.name, QStringLiteral("Иван"));
}

}  // namespace
}  // namespace zentarile::sheet
