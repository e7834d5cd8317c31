// `chart --lang`: the text and the sheet in English, the data as it always was.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "CliRunner.h"

namespace zentarile {
namespace {

using test::runCli;

// Labels and terms change with the language, while the date, the time and the suffixes "+4", "+"
// and "-" are as in the Russian chart. Values start in the same column as there, so a longer
// English label has to fit that width.
TEST(ChartLanguage, EnglishTranslatesLabelsAndTexts) {
  const auto r = runCli({"chart", "06.08.2008", "12:30", "--lang", "en"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Birth date:         06.08.2008\n"
            "Time:               12:30\n"
            "Day:                Monkey\n"
            "Year:               Rat\n"
            "Month:              Dragon\n"
            "Zodiac:             Leo\n"
            "Hour:               Horse\n"
            "Obverse:            Professor+4\n"
            "Synchrony:          Knight-\n"
            "Acceptance:         Vector\n"
            "Reverse:            Vector\n"
            "Stress reactivity:  Professor+4\n"
            "Positioning:        Knight+\n");
}

// The Acceptance case is one where two tables disagree: 7 − 1 = 6 points to "Queen" in the
// difference table, but the pair (7, 1) is listed in the pair table and gives "Vector". The steps
// must show both the result set aside and the one used, in English. The cases at 00:00 cover the
// fixed texts for an hour left open.
TEST(ChartLanguage, ExplanationInEnglish) {
  const struct {
    const char* date;
    const char* time;
    const char* says;
  } kCases[] = {
      {"06.08.2008", "12:30", "\nDay: 9 \"Monkey\"\n  On from the reference date 06.08.2008"},
      {"06.08.2008", "12:30",
       "\nAcceptance: Vector\n  Signs: hour 7 \"Horse\" and year 1 \"Rat\"; difference 7 − 1 = 6.\n"
       "  Difference table, row 6, would give \"Queen\", but the pair (7, 1) is row 1 of the pair "
       "table → \"Vector\".\n"},
      // The removed day and an undetermined hour, the chart's fixed texts too.
      {"31.10.1582", "00:00", "\nDay: \"removed\" (sign 9)\n"},
      {"31.10.1582", "00:00",
       "\nPositioning: Undetermined\n  Hour undetermined → \"Undetermined\".\n"},
  };
  for (const auto& c : kCases) {
    // The whole output is searched, chart and steps together, so a label left untranslated in
    // either part fails the range check below.
    const auto r = runCli({"chart", c.date, c.time, "--explain", "--lang", "en"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    // Nothing of the explanation is left in Russian.
    EXPECT_FALSE(QString::fromStdString(r.out).contains(QRegularExpression("[а-яА-Я]"))) << r.out;
  }
  // Back to Russian in the same process: the explanation follows.
  const auto ru = runCli({"chart", "06.08.2008", "12:30", "--explain"});
  EXPECT_NE(ru.out.find("\nДень: 9 «Обезъяна»\n"), std::string::npos) << ru.out;
}

// With no time given the chart is for midnight, which leaves the hour open, so one run shows both
// fixed texts. The language is given as one argument with "=" here, the other spelling the option
// takes.
TEST(ChartLanguage, UndeterminedHourAndRemovedDayReadInEnglish) {
  const auto r = runCli({"chart", "31.10.1582", "--lang=en"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Day:                removed\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Hour:               Undetermined\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Positioning:        Undetermined\n"), std::string::npos) << r.out;
}

TEST(ChartLanguage, CandidatesAreIntroducedInEnglish) {
  // 14:00 is exactly where the bands 12–14 and 14–16 meet, so the chart is followed by one for
  // 13:59 and one for 14:01 without any option asking for them. Each is found together with its
  // heading, date and time, which also fixes the order of these lines.
  const auto r = runCli({"chart", "06.08.2008", "14:00", "--lang", "en"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\nA minute before the hour boundary\nBirth date:         06.08.2008\n"
                       "Time:               13:59\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\nA minute after the hour boundary\nBirth date:         06.08.2008\n"
                       "Time:               14:01\n"),
            std::string::npos)
      << r.out;
}

// All runs share one process, so a language set by one could leak into the next. The English run
// has to come first for this to be tested; the last run, without --lang, shows that the default is
// Russian and not whatever was used before.
TEST(ChartLanguage, RussianAfterEnglishIsRussianAgain) {
  ASSERT_EQ(runCli({"chart", "06.08.2008", "--lang", "en"}).status, 0);
  const auto r = runCli({"chart", "06.08.2008", "12:30", "--lang", "ru"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("День:               Обезъяна\n"), std::string::npos) << r.out;
  EXPECT_EQ(runCli({"chart", "06.08.2008", "12:30"}).out, r.out);
}

TEST(ChartLanguage, JsonValuesStayAsTheCardFileKeepsThem) {
  const auto english = runCli({"chart", "06.08.2008", "12:30", "--json", "--lang", "en"});
  ASSERT_EQ(english.status, 0) << english.err;
  // Compared as text and not as parsed values, so spacing and key order must not depend on the
  // language either.
  EXPECT_EQ(english.out, runCli({"chart", "06.08.2008", "12:30", "--json"}).out);
  EXPECT_EQ(nlohmann::json::parse(english.out)["revers"], "Вектор");
}

TEST(ChartLanguage, OnlyRuAndEnAreLanguages) {
  const auto r = runCli({"chart", "06.08.2008", "--lang", "de"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  // Only the option's name is looked for, which leaves the rest of the message free to change.
  EXPECT_NE(r.err.find("--lang"), std::string::npos) << r.err;
}

// The name is the user's own text and is printed as typed, so it is the one piece of Cyrillic
// allowed on the sheet.
TEST(ChartLanguage, EnglishSheetHasNoRussianButTheName) {
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("sheet.pdf").toStdString();
  const auto r = runCli(
      {"chart", "06.08.2008", "12:30", "--lang", "en", "--pdf", pdf, "--name", "Анна Петрова"});
  ASSERT_EQ(r.status, 0) << r.err;
  QProcess text;
  text.start("pdftotext", {"-enc", "UTF-8", QString::fromStdString(pdf), "-"});
  // False after 30 seconds or when pdftotext could not be started, so the tool has to be installed
  // where the tests run.
  ASSERT_TRUE(text.waitForFinished(30000));
  // A label and its value can come out of the PDF on separate lines. Line ends become spaces and
  // simplified() reduces each run of blanks to one, so "Day" above "Monkey" is found as "Day
  // Monkey".
  QString words = QString::fromUtf8(text.readAllStandardOutput()).replace('\n', ' ').simplified();
  for (const char* expected : {"Virant chart", "Birth date: 06.08.2008", "Your social roles",
                               "Day Monkey", "Acceptance Vector"}) {
    EXPECT_TRUE(words.contains(QString::fromUtf8(expected)))
        << expected << " in " << words.toStdString();
  }
  // Takes out every occurrence of the name; this works only after the lines were joined above, as
  // a name broken over two lines would not match.
  words.remove(QStringLiteral("Анна Петрова"));
  EXPECT_FALSE(words.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}"))))
      << words.toStdString();
}

}  // namespace
}  // namespace zentarile
