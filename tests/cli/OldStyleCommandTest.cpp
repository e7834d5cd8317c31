// Old-style dates through the real program: `zentarile-cli chart DATE
// --old-style`, its JSON and its text, and the refusals.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "ProgramRunner.h"

namespace zentarile {
namespace {

test::ProgramRun runProgram(std::vector<std::string> args) {
  return test::runProgram(ZENTARILE_CLI_PATH, args, test::Output::Captured);
}

constexpr const char* kRangeError =
    "zentarile-cli: old style applies from 05.10.1582 to 31.01.1918: Russia used the new style "
    "from 14.02.1918\n";
constexpr const char* kEarlyError =
    "zentarile-cli: old style applies from 05.10.1582: a date before 05.10.1582 needs no mark, "
    "the chart reads it as Julian already\n";

TEST(OldStyleCommand, ChartsEachDateOfTheTableOnItsDay) {
  const struct {
    const char* oldStyle;
    const char* chartDate;  // the unmarked date whose chart it is; nullptr: refused with `error`
    const char* error;
  } kCases[] = {
      // Up to 20.10.1582 the chart reads the date as Julian itself: as it stands.
      {"05.10.1582", "05.10.1582", nullptr},  // the first old-style day (new style 15.10.1582)
      {"12.10.1582", "12.10.1582", nullptr},  // new style 22.10.1582, a day the chart removes
      {"20.10.1582", "20.10.1582", nullptr},
      {"04.10.1582", nullptr, kEarlyError},  // a day earlier: read as Julian without a mark
      {"01.01.1000", nullptr, kEarlyError},
      {"22.10.1582", "01.11.1582", nullptr},  // from here the new-style day
      {"26.05.1799", "06.06.1799", nullptr},  // as encyclopaedias print it, "26 мая (6 июня)"
      {"28.02.1700", "10.03.1700", nullptr},  // the last day ten days behind
      {"29.02.1700", "11.03.1700", nullptr},  // a Julian leap day the new style skips
      {"01.03.1700", "12.03.1700", nullptr},  // eleven days from here
      {"28.02.1800", "11.03.1800", nullptr},  // the last day eleven days behind
      {"29.02.1800", "12.03.1800", nullptr},  // the next skipped leap day
      {"01.03.1800", "13.03.1800", nullptr},  // twelve days from here
      {"28.02.1900", "12.03.1900", nullptr},  // the last day twelve days behind
      {"29.02.1900", "13.03.1900", nullptr},  // the last skipped leap day
      {"01.03.1900", "14.03.1900", nullptr},  // thirteen days from here
      {"31.01.1918", "13.02.1918", nullptr},  // the last old-style day
      {"01.02.1918", nullptr, kRangeError},   // 14.02.1918 and on: the new style
      {"14.02.1918", nullptr, kRangeError},   // a new-style date, marked by mistake
      {"29.02.1901", nullptr,                 // a leap day neither calendar has
       "zentarile-cli: '29.02.1901' is not a valid date\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.oldStyle);
    const test::ProgramRun run =
        runProgram({"chart", c.oldStyle, "12:30", "--old-style", "--json"});
    if (c.chartDate == nullptr) {
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, c.error);
      EXPECT_EQ(run.out, "");
      continue;
    }
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json marked = nlohmann::json::parse(run.out);
    EXPECT_EQ(marked["date"], c.oldStyle);
    EXPECT_EQ(marked["oldStyle"], true);
    EXPECT_EQ(marked["chartDate"], c.chartDate);
    // The chart is that of the chart's day typed without the mark.
    const test::ProgramRun plain = runProgram({"chart", c.chartDate, "12:30", "--json"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    nlohmann::json expected = nlohmann::json::parse(plain.out);
    for (const char* key : {"date", "time"}) expected.erase(key);
    nlohmann::json chartOnly = marked;
    for (const char* key : {"date", "time", "oldStyle", "chartDate"}) chartOnly.erase(key);
    EXPECT_EQ(chartOnly, expected);
  }
  // 21.10.1582 is charted on 31.10.1582, which unmarked reads "изъят": here a real day.
  const test::ProgramRun named =
      runProgram({"chart", "21.10.1582", "12:30", "--old-style", "--json"});
  ASSERT_EQ(named.status, 0) << named.err;
  const nlohmann::json j = nlohmann::json::parse(named.out);
  EXPECT_EQ(j["chartDate"], "31.10.1582");
  EXPECT_EQ(j["day"], "Обезъяна");
  EXPECT_EQ(j["daySign"], 9);
}

TEST(OldStyleCommand, WithoutTheMarkNothingChanges) {
  // The same date unmarked is the new style's, charted as typed, with the
  // keys it always had.
  const test::ProgramRun run = runProgram({"chart", "26.05.1799", "12:30", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json j = nlohmann::json::parse(run.out);
  EXPECT_FALSE(j.contains("oldStyle"));
  EXPECT_FALSE(j.contains("chartDate"));
  EXPECT_EQ(j["date"], "26.05.1799");
  const test::ProgramRun marked =
      runProgram({"chart", "26.05.1799", "12:30", "--old-style", "--json"});
  ASSERT_EQ(marked.status, 0) << marked.err;
  EXPECT_NE(nlohmann::json::parse(marked.out)["day"], j["day"]);
  // A date the new style lacks is no date without the mark.
  const test::ProgramRun leap = runProgram({"chart", "29.02.1900"});
  EXPECT_EQ(leap.status, 1);
  EXPECT_EQ(leap.err, "zentarile-cli: '29.02.1900' is not a valid date\n");
}

TEST(OldStyleCommand, TextShowsTheDateAsTypedAndTheNewStyleDate) {
  const auto r = test::runCli({"chart", "26.05.1799", "12:30", "--old-style"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find("День:")),
            "Дата рождения:      26.05.1799 (ст. ст.)\n"
            "Новый стиль:        06.06.1799\n"
            "Время:              12:30\n");
}

TEST(OldStyleCommand, ExplanationStartsWithTheConversion) {
  const struct {
    const char* date;
    const char* heading;  // the first step
    const char* says;     // a line of it
    const char* chart;    // the birth data the chart is computed from
  } kCases[] = {
      {"29.02.1900", "Старый стиль: 29.02.1900 ст. ст. = 13.03.1900 (+12 дн.)\n",
       "впереди на 12 дн.", "Дата рождения 13.03.1900"},
      // Read as Julian by the chart itself: not converted, and why.
      {"12.10.1582", "Старый стиль: 12.10.1582 ст. ст. = 22.10.1582 (+10 дн.)\n",
       "дата берётся как есть, без пересчёта", "Дата рождения 12.10.1582"},
      // The one day the chart would call removed.
      {"21.10.1582", "Старый стиль: 21.10.1582 ст. ст. = 31.10.1582 (+10 дн.)\n",
       "здесь это настоящий день", "Дата рождения 31.10.1582"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.date);
    const auto r = test::runCli({"chart", c.date, "--old-style", "--explain"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::size_t steps = r.out.find(c.heading);
    ASSERT_NE(steps, std::string::npos) << r.out;
    // First of the steps: before the birth data the chart is computed from.
    EXPECT_LT(steps, r.out.find(c.chart));
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    // The day sign is named ("День: 9 «Обезъяна»"), never "День: «изъят» (знак 9)".
    EXPECT_EQ(r.out.find("День: «"), std::string::npos) << r.out;
  }
}

TEST(OldStyleCommand, BatchTakesAColumnOrAMarkForAll) {
  const struct {
    std::vector<std::string> args;
    const char* input;
    const char* rows;  // each row's first four columns
    const char* err;
  } kCases[] = {
      // A column named by the header; empty takes the mark for all (none here).
      {{"batch"},
       "date,time,oldStyle\n26.05.1799,12:30,1\n26.05.1799,12:30,0\n26.05.1799,12:30,\n"
       "29.02.1900,,1\n",
       "date,time,oldStyle,chartDate\n"
       "26.05.1799,12:30,1,06.06.1799\n"
       "26.05.1799,12:30,0,26.05.1799\n"
       "26.05.1799,12:30,0,26.05.1799\n"
       "29.02.1900,,1,13.03.1900\n",  // no time: echoed as given
       ""},
      // The mark for all; a record's own 0 wins. The columns in another order.
      {{"batch", "--old-style"},
       "oldStyle,date\n,26.05.1799\n0,26.05.1799\n",
       "date,time,oldStyle,chartDate\n"
       "26.05.1799,00:00,1,06.06.1799\n"
       "26.05.1799,00:00,0,26.05.1799\n",
       ""},
      // Refusals are bad records; the run goes on.
      {{"batch", "--old-style"},
       "01.02.1918\n26.05.1799\n",
       "date,time,oldStyle,chartDate\n"
       "26.05.1799,00:00,1,06.06.1799\n",
       "line 1: old style applies from 05.10.1582 to 31.01.1918: Russia used the new style from "
       "14.02.1918\n"},
      // What export writes, true and false, in any letter case; yes and no, as import takes.
      {{"batch"},
       "date,oldStyle\n26.05.1799,true\n26.05.1799,FALSE\n26.05.1799,yes\n26.05.1799,no\n"
       "26.05.1799,maybe\n",
       "date,time,oldStyle,chartDate\n"
       "26.05.1799,00:00,1,06.06.1799\n"
       "26.05.1799,00:00,0,26.05.1799\n"
       "26.05.1799,00:00,1,06.06.1799\n"
       "26.05.1799,00:00,0,26.05.1799\n",
       "line 6: oldStyle is 1 or 0, true or false, yes or no, not 'maybe'\n"},
      // Read as Julian by the chart up to 20.10.1582: as typed.
      {{"batch", "--old-style"},
       "12.10.1582,12:30\n21.10.1582,12:30\n",
       "date,time,oldStyle,chartDate\n"
       "12.10.1582,12:30,1,12.10.1582\n"
       "21.10.1582,12:30,1,31.10.1582\n",
       ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.input);
    const auto r = test::runCli(c.args, c.input);
    std::string rows;
    std::istringstream out(r.out);
    for (std::string line; std::getline(out, line);) {
      std::size_t cut = 0;
      for (int i = 0; i < 4 && cut != std::string::npos; ++i) cut = line.find(',', cut + (i > 0));
      rows += line.substr(0, cut) + '\n';
    }
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(r.err, c.err);
  }
}

TEST(OldStyleCommand, CompareMarksEachPersonApart) {
  const auto r =
      test::runCli({"compare", "26.05.1799 12:30", "26.05.1799 12:30", "--old-style-b", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_FALSE(j["a"].contains("oldStyle"));
  EXPECT_EQ(j["b"]["oldStyle"], true);
  EXPECT_EQ(j["b"]["chartDate"], "06.06.1799");
  const auto refused =
      test::runCli({"compare", "26.05.1799", "01.02.1918", "--old-style-a", "--old-style-b"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, std::string("zentarile-cli: B: ") + (kRangeError + 15));
}

// A comparison compares the charts as drawn up: 21.10.1582 of the old style
// is charted on 31.10.1582, which the chart calls removed on its own, and
// names its day sign there as the chart does.
TEST(OldStyleCommand, CompareTakesTheChartAsDrawnUp) {
  const auto chart = test::runCli({"chart", "21.10.1582", "12:00", "--old-style"});
  ASSERT_EQ(chart.status, 0) << chart.err;
  EXPECT_NE(chart.out.find("\nДень:               Обезъяна\n"), std::string::npos) << chart.out;
  const auto text =
      test::runCli({"compare", "21.10.1582 12:00", "06.08.2008 12:30", "--old-style-a"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("\nДень   Обезъяна      Обезъяна  КОРОЛЬ        КОРОЛЬ\n"),
            std::string::npos)
      << text.out;
}

}  // namespace
}  // namespace zentarile
