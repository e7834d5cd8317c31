#include <gtest/gtest.h>

#include "CliRunner.h"
#include "core/Chart.h"
#include "core/DateTimeText.h"

namespace zentarile {
namespace {

using test::runCli;

bool contains(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}

// `chart --explain` prints the chart as without it, then the steps, and the
// numbers in the steps are those of the chart printed.
TEST(ChartExplain, PrintsTheStepsOfTheChartShown) {
  const struct {
    const char* date;
    const char* time;
    const char* says;  // a step that must be there
  } kCases[] = {
      {"06.08.2008", "12:30", "Время 12:30 лежит строго между 12:00 и 14:00 → знак 7 «Лошадь»."},
      // Julian, every correction and the change.
      {"01.01.0001", "00:00", "1300, 1400, 1500 — +12."},
      {"20.10.1582", "23:59", "Дата раньше 21.10.1582 (смена календаря): −10 дн."},
      // A removed day: the text "изъят", the number kept.
      {"25.10.1582", "14:00", "вместо имени «изъят»; номер 3 идёт в роли."},
      // The January rule, and the boundary of Кабан's year.
      {"14.01.2007", "02:00", "в этом году дни января до 15-го — знак прошлого года; 14 < 15"},
      // A zodiac boundary that is not the usual one.
      {"22.07.1985", "22:00",
       "Месяц 7 делится на 22-е число; день 22 — это число или позже → «Лев»"},
      {"19.02.1985", "06:00", "ровно граница полос 4–6 и 6–8"},
  };
  for (const auto& c : kCases) {
    // Without candidates: they would follow the steps.
    const auto plain = runCli({"chart", c.date, c.time, "--near", "0"});
    const auto r = runCli({"chart", c.date, c.time, "--near", "0", "--explain"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The chart first, unchanged, then a blank line and the steps.
    ASSERT_EQ(r.out.rfind(plain.out + "\n", 0), 0u) << c.date << '\n' << r.out;
    const std::string steps = r.out.substr(plain.out.size() + 1);
    EXPECT_TRUE(contains(steps, c.says)) << c.date << '\n' << steps;

    const Expected<Birth> birth = readBirth(c.date, c.time);
    ASSERT_TRUE(birth.ok());
    ChartTrace trace;
    const Chart chart = computeChart(birth->date, birth->time, trace);
    const std::string day =
        chart.dayText == "изъят"
            ? "День: «изъят» (знак " + std::to_string(chart.daySign.number()) + ")"
            : "День: " + std::to_string(chart.daySign.number()) + " «" +
                  std::string(chart.dayText) + "»";
    EXPECT_TRUE(contains(steps, day + "\n")) << steps;
    EXPECT_TRUE(contains(steps, "Итого " + std::to_string(trace.day.count) +
                                    " дн.; остаток от деления на 12: " +
                                    std::to_string(trace.day.remainder) + ".\n"))
        << steps;
    EXPECT_TRUE(contains(steps, "\nРеверс: " + std::string(chart.revers) + "\n")) << steps;
    EXPECT_TRUE(contains(steps, "\nАкцепт: " + std::string(chart.accept) + "\n")) << steps;
  }
}

// The steps follow the chart they explain; the candidates near a boundary
// come after them.
TEST(ChartExplain, StepsComeBeforeTheCandidates) {
  const auto r = runCli({"chart", "06.08.2008", "14:00", "--explain"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::size_t steps = r.out.find("Время 14:00 — ровно граница полос 12–14 и 14–16");
  const std::size_t before = r.out.find("За минуту до границы часа\n");
  ASSERT_NE(steps, std::string::npos) << r.out;
  ASSERT_NE(before, std::string::npos) << r.out;
  EXPECT_LT(steps, before);
}

TEST(ChartExplain, RefusedWhereTheOutputIsNotText) {
  const struct {
    std::vector<std::string> args;
    std::string err;
  } kCases[] = {
      {{"chart", "06.08.2008", "--explain", "--json"},
       "zentarile-cli: --explain prints text; it cannot be used with --json\n"},
      {{"chart", "06.08.2008", "--explain", "--png", "-"},
       "zentarile-cli: --explain prints text; it cannot be used with a sheet on standard "
       "output\n"},
  };
  for (const auto& c : kCases) {
    const auto r = runCli(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
}  // namespace zentarile
