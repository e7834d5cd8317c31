/*
 * Runs the `chart` command in-process through runCli() and checks what a caller sees of it: exit
 * status, standard output and standard error. One birth moment is printed as text and as JSON; the
 * other tests leave the time out, pass unpadded input, or give arguments that must be refused.
 * Status 1 stands for a date or time that cannot be read, status 2 for a command line that cannot
 * be used. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CliRunner.h"

namespace zentarile {
namespace {

using test::runCli;

TEST(ChartCommand, PrintsTheWorkedExampleInWindowOrder) {
  const auto r = runCli({"chart", "06.08.2008", "12:30"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Дата рождения:      06.08.2008\n"
            "Время:              12:30\n"
            "День:               Обезъяна\n"
            "Год:                Крыса\n"
            "Месяц:              Дракон\n"
            "Зодиак:             Лев\n"
            "Час:                Лошадь\n"
            "Аверс:              Профессор+4\n"
            "Синхрон:            Рыцарь-\n"
            "Акцепт:             Вектор\n"
            "Реверс:             Вектор\n"
            "Cтрес-реактивность: Профессор+4\n"
            "Позиционирование:   Рыцарь+\n");
  EXPECT_EQ(r.err, "");
}

// The key list is compared as a whole, so a key that is added, dropped or moved fails here.
TEST(ChartCommand, JsonHasExactlyTheAgreedKeys) {
  const auto r = runCli({"chart", "06.08.2008", "12:30", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  // ordered_json keeps the keys in the order they were printed; plain json would sort them and
  // hide a change of order.
  const auto j = nlohmann::ordered_json::parse(r.out);
  std::vector<std::string> keys;
  for (const auto& item : j.items()) keys.push_back(item.key());
  EXPECT_EQ(keys,
            (std::vector<std::string>{"date", "time", "day", "year", "zodiac", "month", "hour",
                                      "avers", "revers", "stressR", "position", "altEgo", "accept",
                                      "daySign", "yearSign", "monthSign", "hourSign"}));
  EXPECT_EQ(j["revers"], "Вектор");
  EXPECT_EQ(j["stressR"], "Профессор+4");
  // Signs are numbers beside the texts: 12:30 lies between 12:00 and 14:00, which is sign 7, the
  // "Лошадь" of the text output.
  EXPECT_EQ(j["hourSign"], 7);
  EXPECT_EQ(j["daySign"], 9);
}

TEST(ChartCommand, TimeDefaultsToMidnightAndLeavesTheHourOpen) {
  const auto r = runCli({"chart", "06.08.2008", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["time"], "00:00");
  // Only the number becomes null; the texts that depend on the hour stay strings and say that it
  // is undetermined.
  EXPECT_TRUE(j["hourSign"].is_null());
  EXPECT_EQ(j["hour"], "Не определен");
  EXPECT_EQ(j["position"], "Не определено");
}

TEST(ChartCommand, EchoesInputAsGiven) {
  // The status is not looked at, but a refused run prints nothing and parse() throws on empty
  // text, so the test would still fail.
  const auto j = nlohmann::json::parse(runCli({"chart", " 6.08.2008", " 9:05", "--json"}).out);
  EXPECT_EQ(j["date"], " 6.08.2008");
  EXPECT_EQ(j["time"], " 9:05");
}

TEST(ChartCommand, BadInput) {
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } kCases[] = {
      {{"chart", "31.02.2000"}, 1, "zentarile-cli: '31.02.2000' is not a valid date\n"},
      {{"chart", "06.08.2008", "24:00"}, 1, "zentarile-cli: '24:00' is not a valid time\n"},
      {{"chart", "  .03.1985"}, 1, "zentarile-cli: '  .03.1985' is not a valid date\n"},
      // A time is no date: this once printed the chart of 30.12.1899.
      {{"chart", "12:30"}, 1, "zentarile-cli: '12:30' is not a valid date\n"},
      {{"chart", "06.08.2008", "06.08.2008"},
       1,
       "zentarile-cli: '06.08.2008' is not a valid time\n"},
      {{"chart", "12:30", "06.08.2008"}, 1, "zentarile-cli: '12:30' is not a valid date\n"},
      {{"chart", "\x1b[2J"}, 1, "zentarile-cli: '\\x1b[2J' is not a valid date\n"},
  };
  for (const auto& c : kCases) {
    const auto r = runCli(c.args);
    // Every case has at least two arguments, so args[1] exists; a shorter case would read past the
    // end.
    EXPECT_EQ(r.status, c.status) << c.args[1];
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
}

TEST(ChartCommand, UsageErrorsExitTwo) {
  // The first element names its type so that the type of the list can be deduced; the bare braces
  // after it then convert to it.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"chart"}, {"nonsense"}, {"chart", "1.1.2000", "1:00", "x"}}) {
    const auto r = runCli(args);
    EXPECT_EQ(r.status, 2);
    // rfind() from position 0 can match only at the start, so this checks the prefix and leaves
    // the wording after it open.
    EXPECT_EQ(r.err.rfind("zentarile-cli: ", 0), 0u) << r.err;
  }
}

TEST(ChartCommand, HelpOnEveryCommand) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"chart", "--help"}, {"batch", "--help"}}) {
    const auto r = runCli(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Usage"), std::string::npos) << r.out;
  }
}

}  // namespace
}  // namespace zentarile
