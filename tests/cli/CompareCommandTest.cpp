/*
 * Runs the `compare` command in-process and checks the table, the JSON and the refusals for two
 * people, A and B. Each person is one argument, a date with an optional time after a space. The
 * JSON test runs `chart --json` for the same moments, which ties the two commands to one result.
 * The last test runs no command and asks needsQtProgram() directly which argument lists need the
 * Qt program.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CliRunner.h"
#include "cli/Dispatch.h"

namespace zentarile {
namespace {

using test::runCli;

// A relation has a direction, so both columns are needed: for the year A to B is "Шут+" and B to A
// is "Шут-", and for the month the two are "Вектор" and "Вн.Вектор". Swapping the people would
// swap these columns.
TEST(CompareCommand, PrintsBothPeopleAndTheFourRows) {
  const auto r = runCli({"compare", "06.08.2008 12:30", "15.03.1985 09:05"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "A: 06.08.2008 12:30\n"
            "B: 15.03.1985 09:05\n"
            "\n"
            "       A         B         A → B    B → A\n"
            "Год    Крыса     Бык       Шут+     Шут-\n"
            "Месяц  Дракон    Кабан     Вектор   Вн.Вектор\n"
            "День   Обезъяна  Петух     Шут+     Шут-\n"
            "Час    Лошадь    Обезъяна  Рыцарь+  Рыцарь-\n");
  EXPECT_EQ(r.err, "");
}

TEST(CompareCommand, ATimeIsOptionalAndMidnightLeavesTheHourOpen) {
  const auto r = runCli({"compare", "06.08.2008 12:30", "01.01.1990"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("B: 01.01.1990 время не указано\n"), std::string::npos) << r.out;
  // One open hour is enough to leave the relation open both ways, though A's hour is known. The
  // long text also widens its columns for this table.
  EXPECT_NE(r.out.find("Час    Лошадь    Не определен  Не определен  Не определен\n"),
            std::string::npos)
      << r.out;
}

TEST(CompareCommand, JsonIsTheTwoChartsAndTheRelations) {
  const auto r = runCli({"compare", "06.08.2008 12:30", "15.03.1985 09:05", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Keeps the printed order of the keys, which the lists below check along with the names.
  const auto j = nlohmann::ordered_json::parse(r.out);
  std::vector<std::string> keys;
  for (const auto& item : j.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "relations"}));
  // Each person is exactly what `chart --json` prints for them.
  EXPECT_EQ(j["a"],
            nlohmann::ordered_json::parse(runCli({"chart", "06.08.2008", "12:30", "--json"}).out));
  EXPECT_EQ(j["b"],
            nlohmann::ordered_json::parse(runCli({"chart", "15.03.1985", "09:05", "--json"}).out));
  EXPECT_EQ(j["relations"], nlohmann::ordered_json::parse(R"({
    "year": {"ab": "Шут+", "ba": "Шут-"},
    "month": {"ab": "Вектор", "ba": "Вн.Вектор"},
    "day": {"ab": "Шут+", "ba": "Шут-"},
    "hour": {"ab": "Рыцарь+", "ba": "Рыцарь-"}
  })"));
  std::vector<std::string> relationKeys;
  for (const auto& item : j["relations"].items()) relationKeys.push_back(item.key());
  EXPECT_EQ(relationKeys, (std::vector<std::string>{"year", "month", "day", "hour"}));
}

// The two gaps are treated differently. A removed day loses its name but keeps its number, so its
// relation is still worked out; an hour left open has no sign, so both directions only say that it
// is undetermined.
TEST(CompareCommand, JsonOfAnUndeterminedHourAndARemovedDay) {
  const auto r = runCli({"compare", "31.10.1582", "06.08.2008 12:30", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["a"]["day"], "изъят");
  EXPECT_EQ(j["a"]["daySign"], 9);
  EXPECT_EQ(j["relations"]["day"]["ab"], "КОРОЛЬ");  // the removed day's 9 against 9
  EXPECT_EQ(j["relations"]["hour"]["ab"], "Не определен");
  EXPECT_EQ(j["relations"]["hour"]["ba"], "Не определен");
}

// The message starts with the person and quotes only the part that failed: for "06.08.2008 24:00"
// it is '24:00', not the whole argument. Nothing is printed for the person who could be read.
TEST(CompareCommand, BadInputNamesThePerson) {
  const struct {
    std::vector<std::string> args;
    std::string err;
  } kCases[] = {
      {{"compare", "06.08.2008", "31.02.2001"},
       "zentarile-cli: B: '31.02.2001' is not a valid date\n"},
      {{"compare", "31.02.2001 12:00", "06.08.2008"},
       "zentarile-cli: A: '31.02.2001' is not a valid date\n"},
      {{"compare", "06.08.2008 24:00", "06.08.2008"},
       "zentarile-cli: A: '24:00' is not a valid time\n"},
      // A time alone is no date, as for `chart`.
      {{"compare", "06.08.2008", "12:30"}, "zentarile-cli: B: '12:30' is not a valid date\n"},
      // Both wrong: A is reported, as `chart` reports the first failure.
      {{"compare", "x", "y"}, "zentarile-cli: A: 'x' is not a valid date\n"},
      {{"compare", "06.08.2008", "\x1b[2J"},
       "zentarile-cli: B: '\\x1b[2J' is not a valid date\n"},  // escaped, never raw
  };
  for (const auto& c : kCases) {
    const auto r = runCli(c.args);
    // Each case holds the command and two people, so args[1] and args[2] both exist.
    EXPECT_EQ(r.status, 1) << c.args[1] << " / " << c.args[2];
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
}

// Too few people, too many, or an option that does not fit are mistakes in the command line, so
// the status is 2 and not the 1 of an unreadable date.
TEST(CompareCommand, UsageErrors) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"compare"},
        {"compare", "06.08.2008"},
        {"compare", "06.08.2008", "06.08.2008", "06.08.2008"},
        {"compare", "06.08.2008", "06.08.2008", "--name-a", "Анна"}}) {  // a name needs a sheet
    const auto r = runCli(args);
    EXPECT_EQ(r.status, 2) << args.size();
    EXPECT_EQ(r.err.rfind("zentarile-cli: ", 0), 0u) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

// The list given here starts with the command, without the program name that runCli() puts in
// front. JSON stays in the lean program and a sheet does not.
TEST(CompareCommand, OnlySheetsNeedTheQtProgram) {
  EXPECT_FALSE(cli::needsQtProgram({"compare", "06.08.2008 12:30", "01.01.1990", "--json"}));
  EXPECT_TRUE(cli::needsQtProgram({"compare", "06.08.2008", "01.01.1990", "--pdf", "a.pdf"}));
  // No sheet is asked for here: the `cards` command alone is enough to need the Qt program.
  EXPECT_TRUE(cli::needsQtProgram({"cards", "compare", "1", "2"}));
}

}  // namespace
}  // namespace zentarile
