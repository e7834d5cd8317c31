// --zone and the zone column, where the program reads time zones (Qt).
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "ProgramRunner.h"
#include "cli/DrawUp.h"

namespace zentarile::cli {
namespace {

using test::runCli;

TEST(ZoneCommand, ChartTextSaysWhatWasTakenOff) {
  const auto r = runCli({"chart", "01.07.1985", "12:30", "--zone", "Europe/Moscow"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Время:              12:30\n"
                       "Часовой пояс:       Europe/Moscow\n"
                       "Летнее время:       −1 ч\n"
                       "Расчёт по:          01.07.1985 11:30\n"),
            std::string::npos)
      << r.out;
  // The chart is of 11:30: Коза (10-12), not Лошадь (12-14).
  EXPECT_NE(r.out.find("Час:                Коза\n"), std::string::npos) << r.out;
}

TEST(ZoneCommand, AnOldStyleDateFindsTheSummerTimeOfItsNewStyleDay) {
  const struct {
    std::vector<std::string> args;
    const char* chartDate;
    const char* chartTime;
    int summerTimeMinutes;
  } kCases[] = {
      // 20.06.1917 old style is 03.07.1917, after Moscow's clocks went forward (01.07.1917).
      {{"chart", "20.06.1917", "12:30", "--zone", "Europe/Moscow", "--old-style", "--json"},
       "03.07.1917",
       "11:30",
       60},
      // The same date of the new style is before it.
      {{"chart", "20.06.1917", "12:30", "--zone", "Europe/Moscow", "--json"},
       "20.06.1917",
       "12:30",
       0},
  };
  for (const auto& c : kCases) {
    const auto r = runCli(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["chartDate"], c.chartDate);
    EXPECT_EQ(j["chartTime"], c.chartTime);
    EXPECT_EQ(j["summerTimeMinutes"], c.summerTimeMinutes);
  }
}

TEST(ZoneCommand, ChartJsonAddsTheZoneKeysOnlyWithAZone) {
  const struct {
    std::vector<std::string> args;
    nlohmann::json zoneKeys;  // null: the keys must be absent
    const char* hour;
  } kCases[] = {
      {{"chart", "01.07.1985", "12:30", "--json", "--zone", "Europe/Moscow"},
       {{"zone", "Europe/Moscow"},
        {"summerTimeMinutes", 60},
        {"chartDate", "01.07.1985"},
        {"chartTime", "11:30"}},
       "Коза"},
      // The 2011-2014 year-round time was standard time: nothing taken off.
      {{"chart", "01.07.2012", "12:30", "--json", "--zone", "Europe/Moscow"},
       {{"zone", "Europe/Moscow"},
        {"summerTimeMinutes", 0},
        {"chartDate", "01.07.2012"},
        {"chartTime", "12:30"}},
       "Лошадь"},
      // Back past midnight: the day before, and the day sign with it.
      {{"chart", "01.07.1985", "00:30", "--json", "--zone", "Europe/Moscow"},
       {{"zone", "Europe/Moscow"},
        {"summerTimeMinutes", 60},
        {"chartDate", "30.06.1985"},
        {"chartTime", "23:30"}},
       "Бык"},
      {{"chart", "01.07.1985", "12:30", "--json"}, nullptr, "Лошадь"},  // no zone, no change
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args[1] + " " + c.args[2]);
    const auto r = runCli(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::ordered_json::parse(r.out);
    EXPECT_EQ(j["date"], c.args[1]);
    EXPECT_EQ(j["time"], c.args[2]);
    if (c.zoneKeys.is_null()) {
      for (const char* key : {"zone", "summerTimeMinutes", "chartDate", "chartTime"})
        EXPECT_FALSE(j.contains(key)) << key;
    } else {
      // Right after the date and time, in this order.
      std::vector<std::string> keys;
      for (const auto& item : j.items()) keys.push_back(item.key());
      EXPECT_EQ(std::vector<std::string>(keys.begin() + 2, keys.begin() + 6),
                (std::vector<std::string>{"zone", "summerTimeMinutes", "chartDate", "chartTime"}));
      for (const auto& [key, value] : c.zoneKeys.items()) EXPECT_EQ(j[key], value) << key;
    }
    EXPECT_EQ(j["hour"], c.hour);
    EXPECT_FALSE(j.contains("candidates"));
  }
}

TEST(ZoneCommand, RepeatedHourGivesTheSecondChartAsACandidate) {
  const auto r = runCli({"chart", "29.09.1985", "02:30", "--json", "--zone", "Europe/Moscow"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto j = nlohmann::ordered_json::parse(r.out);
  EXPECT_EQ(j["summerTimeMinutes"], 60);
  EXPECT_EQ(j["chartTime"], "01:30");
  EXPECT_EQ(j["hour"], "Крыса");
  ASSERT_EQ(j["candidates"].size(), 1u);
  const auto& second = j["candidates"][0];
  // The full object `chart --json` prints for that birth.
  const auto alone =
      nlohmann::ordered_json::parse(runCli({"chart", "29.09.1985", "02:30", "--json"}).out);
  EXPECT_EQ(second, alone);

  // The text lists it below the chart as the other candidates are listed.
  const auto text = runCli({"chart", "29.09.1985", "02:30", "--zone", "Europe/Moscow"});
  EXPECT_NE(text.out.find("\nВторой раз, когда часы показали это время\n"
                          "Дата рождения:      29.09.1985\n"
                          "Время:              02:30\n"),
            std::string::npos)
      << text.out;
}

// Batch candidates with a place of birth: the boundary's are looked for at
// the chart's time (after summer time), and a repeated hour's second time is
// a candidate row of its own.
TEST(ZoneCommand, BatchCandidatesFollowTheChartTime) {
  const auto r = runCli({"batch", "--candidates", "--zone", "Europe/Moscow"},
                        "01.07.1985,13:05\n29.09.1985,02:30\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> rows;
  for (std::size_t at = 0, end; (end = r.out.find('\n', at)) != std::string::npos; at = end + 1)
    rows.push_back(r.out.substr(at, end - at));
  const auto lastField = [](const std::string& row) { return row.substr(row.rfind(',') + 1); };
  const auto leading = [](const std::string& row) { return row.substr(0, row.find(",Europe")); };
  ASSERT_EQ(rows.size(), 6u) << r.out;
  // 13:05 on summer time is 12:05: near 12:00, so 11:59 and 12:01.
  EXPECT_EQ(leading(rows[1]), "01.07.1985,13:05");
  EXPECT_EQ(lastField(rows[1]), "");
  EXPECT_EQ(leading(rows[2]), "01.07.1985,11:59");
  EXPECT_EQ(lastField(rows[2]), "before");
  EXPECT_EQ(leading(rows[3]), "01.07.1985,12:01");
  EXPECT_EQ(lastField(rows[3]), "after");
  EXPECT_EQ(lastField(rows[4]), "");
  EXPECT_EQ(leading(rows[5]), "29.09.1985,02:30");
  EXPECT_EQ(lastField(rows[5]), "repeated");
}

// The explanation starts with the summer time taken off, then explains the
// chart of the time it left.
TEST(ZoneCommand, ExplanationSaysTheSummerTimeFirst) {
  const auto r = runCli(
      {"chart", "01.07.1985", "12:30", "--zone", "Europe/Moscow", "--explain", "--near", "0"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::size_t summer =
      r.out.find("Летнее время: −1 ч (Europe/Moscow); расчёт по 01.07.1985 11:30\n");
  ASSERT_NE(summer, std::string::npos) << r.out;
  EXPECT_LT(summer, r.out.find("Значение даты"));
  EXPECT_NE(r.out.find("Время 11:30"), std::string::npos) << r.out;
}

TEST(ZoneCommand, SkippedHourAndUnknownZoneAreBadInput) {
  const struct {
    std::vector<std::string> args;
    const char* err;
  } kCases[] = {
      {{"chart", "27.03.2005", "03:30", "--zone", "Europe/Kiev"},
       "zentarile-cli: 03:30 did not exist on 27.03.2005 in Europe/Kiev: the clocks went from "
       "03:00 to 04:00\n"},
      {{"chart", "01.07.1985", "--zone", "Mars/Olympus"},
       "zentarile-cli: unknown time zone 'Mars/Olympus'\n"},
      {{"cards", "add", "27.03.2005", "03:30", "--zone", "Europe/Kiev", "--store",
        "sqlite:///nonexistent/never-opened.db"},
       "zentarile-cli: 03:30 did not exist on 27.03.2005 in Europe/Kiev: the clocks went from "
       "03:00 to 04:00\n"},
      {{"compare", "01.07.1985 12:30", "27.03.2005 03:30", "--zone", "Europe/Kiev"},
       "zentarile-cli: B: 03:30 did not exist on 27.03.2005 in Europe/Kiev: the clocks went from "
       "03:00 to 04:00\n"},
      // Only ids of the database: a city, an abbreviation, a word and a
      // POSIX rule are refused, a close id suggested; nothing is saved.
      {{"chart", "01.07.1985", "12:30", "--zone", "Moscow"},
       "zentarile-cli: unknown time zone 'Moscow'; did you mean 'Europe/Moscow'?\n"},
      {{"chart", "01.07.1985", "12:30", "--zone", "MSK"},
       "zentarile-cli: unknown time zone 'MSK'\n"},
      {{"chart", "01.07.1985", "12:30", "--zone", "Anna"},
       "zentarile-cli: unknown time zone 'Anna'\n"},
      {{"chart", "01.07.1985", "12:30", "--zone", "<+03>-3"},
       "zentarile-cli: unknown time zone '<+03>-3'\n"},
      {{"cards", "add", "01.07.1985", "12:30", "--zone", "Moscow", "--store",
        "sqlite:///nonexistent/never-opened.db"},
       "zentarile-cli: unknown time zone 'Moscow'; did you mean 'Europe/Moscow'?\n"},
      {{"compare", "01.07.1985 12:30", "01.07.1986", "--zone-b", "Moscow"},
       "zentarile-cli: B: unknown time zone 'Moscow'; did you mean 'Europe/Moscow'?\n"},
      // A whole day the clocks skipped is named.
      {{"chart", "30.12.2011", "12:00", "--zone", "Pacific/Apia"},
       "zentarile-cli: 12:00 did not exist on 30.12.2011 in Pacific/Apia: the clocks went from "
       "30.12.2011 00:00 to 31.12.2011 00:00 (the whole day 30.12.2011 was skipped)\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const auto r = runCli(c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
}

// The road every command draws a birth up by tells its failures apart by
// their kind, the words being the ones the commands print.
TEST(ZoneCommand, TheRoadGivesEachFailureItsKind) {
  const struct {
    const char* date;
    const char* time;
    const char* zone;
    ErrorKind kind;
    const char* message;
  } kCases[] = {
      {"27.03.2005", "03:30", "Europe/Kiev", ErrorKind::SkippedTime,
       "03:30 did not exist on 27.03.2005 in Europe/Kiev: the clocks went from 03:00 to 04:00"},
      {"01.07.1985", "12:30", "Moscow", ErrorKind::UnknownZone,
       "unknown time zone 'Moscow'; did you mean 'Europe/Moscow'?"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.zone);
    const TypedBirth typed = *readTypedBirth(c.date, c.time, c.zone);
    const Expected<BirthChart> drawn = drawUp(typed);
    ASSERT_FALSE(drawn);
    EXPECT_EQ(drawn.errorKind(), c.kind);
    EXPECT_EQ(drawn.error(), c.message);
    BirthChart into;
    const std::optional<Error> problem = drawUpInto(typed, {}, into);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->kind, c.kind);
    EXPECT_EQ(problem->message, c.message);
  }
}

// Any letter case names the zone; what is shown and kept is the database's spelling.
TEST(ZoneCommand, AZoneInAnyCaseIsSpelledAsTheDatabaseSpellsIt) {
  const auto r = runCli({"chart", "01.07.1985", "12:30", "--zone", "europe/MOSCOW", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(nlohmann::json::parse(r.out)["zone"], "Europe/Moscow");
  const auto batch = runCli({"batch"},
                            "date,time,zone\n01.07.1985,12:30,moscow\n"
                            "01.07.1985,12:30,europe/moscow\n");
  EXPECT_EQ(batch.status, 1) << batch.err;
  EXPECT_NE(batch.err.find("line 2: unknown time zone 'moscow'; did you mean 'Europe/Moscow'?"),
            std::string::npos)
      << batch.err;
  EXPECT_NE(batch.out.find("01.07.1985,12:30,Europe/Moscow,60,01.07.1985,11:30,"),
            std::string::npos)
      << batch.out;
}

// `zones`: the ids a text finds, so that a script or a person finds the id.
TEST(ZoneCommand, ZonesListsWhatATextFinds) {
  const struct {
    std::vector<std::string> args;
    const char* line;  // a line the output must hold
  } kCases[] = {
      {{"zones", "моск"}, "Europe/Moscow\tМосква\tРоссия\n"},
      {{"zones", "Moscow", "--lang", "en"}, "Europe/Moscow\tMoscow\tRussia\n"},
      {{"zones", "киев"}, "Europe/Kyiv\tКиев\tУкраина\n"},
      {{"zones"}, "Europe/Moscow\tМосква\tРоссия\n"},  // no text: every zone
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args.back());
    const auto r = runCli(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out;
  }
  const auto none = runCli({"zones", "Марс"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err, "zentarile-cli: no time zone matches 'Марс'\n");
}

TEST(ZoneCommand, BatchTakesAZoneColumnOrAZoneForAll) {
  const struct {
    std::vector<std::string> args;
    const char* input;
    const char* rows;  // the rows' first six columns, one a line
    const char* err;
  } kCases[] = {
      {{"batch"},
       "date,time,zone\n01.07.1985,12:30,Europe/Moscow\n01.07.1985,12:30,\n"
       "01.07.1985,00:30,Europe/Moscow\n",
       "date,time,zone,summerTimeMinutes,chartDate,chartTime\n"
       "01.07.1985,12:30,Europe/Moscow,60,01.07.1985,11:30\n"
       "01.07.1985,12:30,,0,01.07.1985,12:30\n"  // an empty zone: none
       "01.07.1985,00:30,Europe/Moscow,60,30.06.1985,23:30\n",
       ""},
      // The zone for all; a record's own wins.
      {{"batch", "--zone", "Europe/Moscow"},
       "01.07.1985,12:30\n01.07.2021,12:30,America/New_York\n",
       "date,time,zone,summerTimeMinutes,chartDate,chartTime\n"
       "01.07.1985,12:30,Europe/Moscow,60,01.07.1985,11:30\n"
       "01.07.2021,12:30,America/New_York,60,01.07.2021,11:30\n",
       ""},
      // A skipped hour is a bad record; a repeated one is charted and noted.
      {{"batch"},
       "date,time,zone\n27.03.2005,03:30,Europe/Kiev\n29.09.1985,02:30,Europe/Moscow\n",
       "date,time,zone,summerTimeMinutes,chartDate,chartTime\n"
       "29.09.1985,02:30,Europe/Moscow,60,29.09.1985,01:30\n",
       "line 2: 03:30 did not exist on 27.03.2005 in Europe/Kiev: the clocks went from 03:00 to "
       "04:00\n"
       "line 3: 02:30 was shown twice (the clocks went back): the chart is of the first time, on "
       "summer time\n"},
      // Without a zone header or --zone, a third field is still no column of ours.
      {{"batch"},
       "01.07.1985,12:30,Europe/Moscow\n",
       "date,time,day,year,zodiac,month\n",
       "line 1: expected DATE or DATE,TIME but found 3 fields\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.input);
    const auto r = runCli(c.args, c.input);
    std::string rows;
    std::istringstream out(r.out);
    for (std::string line; std::getline(out, line);) {
      std::size_t cut = 0;
      for (int i = 0; i < 6 && cut != std::string::npos; ++i) cut = line.find(',', cut + (i > 0));
      rows += line.substr(0, cut) + '\n';
    }
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(r.err, c.err);
  }
}

// The program a user runs is zentarile-cli, which hands a batch with a zone
// column over to zentarile-cli-qt: whatever the header's order and columns,
// each gives what the command with zones gives.
TEST(ZoneCommand, TheLeanProgramReadsZoneColumnsInAnyOrder) {
  const struct {
    const char* input;
    const char* firstRow;  // the first row after the header, up to the day
  } kCases[] = {
      {"date,time,zone\n01.07.1985,12:30,Europe/Moscow\n",
       "01.07.1985,12:30,Europe/Moscow,60,01.07.1985,11:30,"},
      {"date,zone,time\n01.07.1985,Europe/Moscow,12:30\n",
       "01.07.1985,12:30,Europe/Moscow,60,01.07.1985,11:30,"},
      {"zone,date\nEurope/Moscow,01.07.1985\n",  // no time: 00:00, never moved
       "01.07.1985,00:00,Europe/Moscow,0,01.07.1985,00:00,"},
      {"date,time,zone,oldStyle\n20.06.1917,12:30,Europe/Moscow,true\n",
       "20.06.1917,12:30,1,Europe/Moscow,60,03.07.1917,11:30,"},
      {"oldStyle,zone,time,date\r\n0,Europe/Moscow,12:30,01.07.1985\r\n",
       "01.07.1985,12:30,0,Europe/Moscow,60,01.07.1985,11:30,"},
      {"\xEF\xBB\xBF\"date\",\"time\",\"zone\"\n01.07.1985,12:30,Europe/Moscow\n",
       "01.07.1985,12:30,Europe/Moscow,60,01.07.1985,11:30,"},
  };
  const std::string file = ::testing::TempDir() + "zone-columns.csv";
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.input);
    std::ofstream(file, std::ios::binary) << c.input;
    const auto here = runCli({"batch", file});
    ASSERT_EQ(here.status, 0) << here.err;
    const std::string row = here.out.substr(here.out.find('\n') + 1);
    EXPECT_EQ(row.substr(0, std::string_view(c.firstRow).size()), c.firstRow);
    for (const auto& args :
         {std::vector<std::string>{"batch", file}, std::vector<std::string>{"batch", "-"}}) {
      const test::ProgramRun lean =
          test::runProgram(ZENTARILE_CLI_PATH, args, test::Output::Captured, file);
      EXPECT_EQ(lean.status, 0) << lean.err;
      EXPECT_EQ(lean.err, "");
      EXPECT_EQ(lean.out, here.out);
    }
  }
}

// A batch keeps what its rows share (the zone's spelling and field, the
// zone's clock, the value each record is drawn up into): whatever came
// before, each row is what the chart command gives for its record alone.
TEST(ZoneCommand, BatchRowsAreEachRecordsOwnChartWhateverCameBefore) {
  const struct {
    const char* date;
    const char* time;
    const char* zone;
  } kRecords[] = {
      {"01.07.1985", "12:30", "Europe/Moscow"},
      {"29.09.1985", "02:30", "Europe/Moscow"},     // repeated hour: the first time
      {"01.07.1985", "12:30", "europe/moscow"},     // any case, the database's spelling
      {"31.03.1991", "12:00", "Europe/Moscow"},     // summer time on the standard offset
      {"27.03.2011", "02:30", "Europe/Moscow"},     // skipped: a bad record
      {"27.03.2011", "03:30", "Europe/Moscow"},     // just after, a year-round offset
      {"26.10.2014", "01:30", "Europe/Moscow"},     // repeated, an hour back for good
      {"14.03.2021", "02:30", "America/New_York"},  // skipped
      {"07.11.2021", "01:30", "America/New_York"},  // repeated
      {"07.11.2021", "01:30", ""},                  // no zone between zones
      {"07.11.2021", "01:30", "Moscow"},            // unknown: a bad record
      {"01.07.1985", "00:30", "Europe/Moscow"},     // back past midnight
      {" 1.7.1985", "12:30:00", "Europe/Moscow"},   // texts read, then written as read
      {"01.07.1985", "", "Europe/Moscow"},          // time not given: never moved
      {"01.01.0001", "00:30", "Europe/Moscow"},     // the calendar's first day
      {"31.12.9999", "23:30", "America/New_York"},  // its last
      {"01.07.1985", "12:30", "Europe/Moscow"},     // the first record again
  };
  std::string input = "date,time,zone\n";
  for (const auto& r : kRecords) input += std::string(r.date) + ',' + r.time + ',' + r.zone + '\n';
  const auto batch = runCli({"batch"}, input);
  std::istringstream out(batch.out);
  std::string row;
  std::getline(out, row);  // the header
  for (const auto& r : kRecords) {
    SCOPED_TRACE(std::string(r.date) + " " + r.time + " " + r.zone);
    std::vector<std::string> args = {"chart", r.date};
    if (*r.time) args.push_back(r.time);
    if (*r.zone) args.insert(args.end(), {"--zone", r.zone});
    args.push_back("--json");
    const auto chart = runCli(args);
    if (chart.status != 0) continue;  // a bad record has no row
    const auto j = nlohmann::json::parse(chart.out);
    std::string want = std::string(r.date) + ',' + r.time;
    const auto text = [&](const char* key) {
      return j[key].is_string() ? j[key].get<std::string>() : j[key].dump();
    };
    if (*r.zone) {
      for (const char* key : {"zone", "summerTimeMinutes", "chartDate", "chartTime"})
        want += ',' + text(key);
    } else {
      want += ",,0," + text("date") + ',' + text("time");
    }
    for (const char* key : {"day", "year", "zodiac", "month", "hour", "avers", "revers", "stressR",
                            "position", "altEgo", "accept"})
      want += ',' + text(key);
    ASSERT_TRUE(std::getline(out, row));
    EXPECT_EQ(row, want);
  }
  EXPECT_FALSE(std::getline(out, row)) << row;
  EXPECT_EQ(batch.status, 1);  // the bad records
}

TEST(ZoneCommand, CompareTakesAZoneForBothOrForEach) {
  const struct {
    std::vector<std::string> args;
    const char* aTime;
    const char* bTime;
  } kCases[] = {
      {{"compare", "01.07.1985 12:30", "01.07.1986 12:30", "--json", "--zone", "Europe/Moscow"},
       "11:30",
       "11:30"},
      {{"compare", "01.07.1985 12:30", "01.07.1986 12:30", "--json", "--zone-b", "Europe/Moscow"},
       nullptr,
       "11:30"},
      // Each its own: --zone-a wins over --zone for A.
      {{"compare", "01.07.1985 12:30", "01.07.1986 12:30", "--json", "--zone", "Europe/Moscow",
        "--zone-a", "UTC"},
       "12:30",
       "11:30"},
  };
  for (const auto& c : kCases) {
    const auto r = runCli(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    for (const auto& [person, time] : {std::pair{"a", c.aTime}, std::pair{"b", c.bTime}}) {
      if (time == nullptr) {
        EXPECT_FALSE(j[person].contains("chartTime")) << person;
      } else {
        EXPECT_EQ(j[person]["chartTime"], time) << person;
      }
    }
  }
  const auto text =
      runCli({"compare", "01.07.1985 12:30", "01.07.1986", "--zone-a", "Europe/Moscow"});
  // The people as typed, in the words of the chart and the sheets.
  EXPECT_NE(text.out.find("A: 01.07.1985 12:30, Europe/Moscow; Летнее время: −1 ч, расчёт по "
                          "11:30\nB: 01.07.1986 время не указано\n"),
            std::string::npos)
      << text.out;
}

}  // namespace
}  // namespace zentarile::cli
