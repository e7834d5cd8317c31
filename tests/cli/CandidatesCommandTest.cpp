// The charts a minute either side of a band boundary, as `chart` and `batch`
// show them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CliRunner.h"

namespace zentarile {
namespace {

using test::runCli;
using Json = nlohmann::ordered_json;

Json chartJsonOf(std::vector<std::string> args) {
  args.insert(args.begin(), "chart");
  args.push_back("--json");
  const auto r = runCli(args);
  EXPECT_EQ(r.status, 0) << r.err;
  return Json::parse(r.out);
}

TEST(ChartCandidates, JsonCarriesTheChartsEitherSideOnlyWhenNear) {
  using Times = std::vector<std::string>;
  const struct {
    std::vector<std::string> args;
    Times candidates;  // "dd.mm.yyyy hh:mm" of each; empty: no key at all
  } kCases[] = {
      // On a boundary: the hour is open, the candidates take the bands beside it.
      {{"06.08.2008", "14:00"}, {"06.08.2008 13:59", "06.08.2008 14:01"}},
      {{"06.08.2008", "15:50"}, {"06.08.2008 15:59", "06.08.2008 16:01"}},
      // The 15-minute edges, on both sides of 16:00.
      {{"06.08.2008", "15:45"}, {"06.08.2008 15:59", "06.08.2008 16:01"}},
      {{"06.08.2008", "15:44"}, {}},
      {{"06.08.2008", "16:15"}, {"06.08.2008 15:59", "06.08.2008 16:01"}},
      {{"06.08.2008", "16:16"}, {}},
      // Midnight on either side: the candidate across it takes the other date.
      {{"06.08.2008", "23:55"}, {"06.08.2008 23:59", "07.08.2008 00:01"}},
      {{"06.08.2008", "00:10"}, {"05.08.2008 23:59", "06.08.2008 00:01"}},
      // No time given (00:00, typed or left out): nothing to be near.
      {{"06.08.2008", "00:00"}, {}},
      {{"06.08.2008"}, {}},
      // --near sets how near; 0 turns it off, on the boundary too.
      {{"06.08.2008", "15:30", "--near", "30"}, {"06.08.2008 15:59", "06.08.2008 16:01"}},
      {{"06.08.2008", "15:50", "--near", "5"}, {}},
      {{"06.08.2008", "14:00", "--near", "0"}, {}},
      // The ends of the years: the candidate beyond them is left out.
      {{"01.01.0001", "00:10"}, {"01.01.0001 00:01"}},
      {{"31.12.9999", "23:55"}, {"31.12.9999 23:59"}},
  };
  for (const auto& c : kCases) {
    const Json j = chartJsonOf(c.args);
    const std::string what = c.args[0] + (c.args.size() > 1 ? ' ' + c.args[1] : "");
    if (c.candidates.empty()) {
      EXPECT_FALSE(j.contains("candidates")) << what;
      continue;
    }
    ASSERT_TRUE(j.contains("candidates")) << what;
    Times times;
    for (const Json& candidate : j["candidates"]) {
      times.push_back(candidate["date"].get<std::string>() + ' ' +
                      candidate["time"].get<std::string>());
      // Each is the whole object `chart --json` prints for its date and time.
      EXPECT_EQ(candidate, chartJsonOf({candidate["date"], candidate["time"], "--near", "0"}))
          << what;
    }
    EXPECT_EQ(times, c.candidates) << what;
  }
}

TEST(ChartCandidates, JsonKeepsTheChartsKeysAndAddsCandidatesLast) {
  const Json j = chartJsonOf({"06.08.2008", "14:00"});
  std::vector<std::string> keys;
  for (const auto& item : j.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"date", "time", "day", "year", "zodiac", "month",
                                            "hour", "avers", "revers", "stressR", "position",
                                            "altEgo", "accept", "daySign", "yearSign", "monthSign",
                                            "hourSign", "candidates"}));
  EXPECT_EQ(j["hour"], "Не определен");
  EXPECT_EQ(j["candidates"][0]["hour"], "Лошадь");
  EXPECT_EQ(j["candidates"][1]["hour"], "Змея");
}

TEST(ChartCandidates, TextListsEachCandidateBelowTheChart) {
  const auto r = runCli({"chart", "06.08.2008", "23:55"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Дата рождения:      06.08.2008\n"
            "Время:              23:55\n"
            "День:               Обезъяна\n"
            "Год:                Крыса\n"
            "Месяц:              Дракон\n"
            "Зодиак:             Лев\n"
            "Час:                Бык\n"
            "Аверс:              Профессор+4\n"
            "Синхрон:            Аристократ+\n"
            "Акцепт:             Шут-\n"
            "Реверс:             Вектор\n"
            "Cтрес-реактивность: Профессор+4\n"
            "Позиционирование:   Вождь+\n"
            "\n"
            "За минуту до границы часа\n"
            "Дата рождения:      06.08.2008\n"
            "Время:              23:59\n"
            "День:               Обезъяна\n"
            "Год:                Крыса\n"
            "Месяц:              Дракон\n"
            "Зодиак:             Лев\n"
            "Час:                Бык\n"
            "Аверс:              Профессор+4\n"
            "Синхрон:            Аристократ+\n"
            "Акцепт:             Шут-\n"
            "Реверс:             Вектор\n"
            "Cтрес-реактивность: Профессор+4\n"
            "Позиционирование:   Вождь+\n"
            "\n"
            "Через минуту после границы часа\n"
            "Дата рождения:      07.08.2008\n"
            "Время:              00:01\n"
            "День:               Коза\n"
            "Год:                Крыса\n"
            "Месяц:              Дракон\n"
            "Зодиак:             Лев\n"
            "Час:                Крыса\n"
            "Аверс:              Профессор+4\n"
            "Синхрон:            Профессор+4\n"
            "Акцепт:             КОРОЛЬ\n"
            "Реверс:             Вождь+\n"
            "Cтрес-реактивность: Аристократ+\n"
            "Позиционирование:   Вождь+\n");
  EXPECT_EQ(r.err, "");
}

TEST(ChartCandidates, NearTakesMinutesUpToFiftyNine) {
  for (const char* bad : {"-1", "60", "x", ""}) {
    const auto r = runCli({"chart", "06.08.2008", "14:00", "--near", bad});
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_EQ(r.err.rfind("zentarile-cli: ", 0), 0u) << r.err;
    EXPECT_EQ(r.out, "") << bad;
  }
}

const std::string kHeader =
    "date,time,day,year,zodiac,month,hour,avers,revers,stressR,position,altEgo,accept,near\n";

TEST(BatchCandidates, RowsOfTheChartsEitherSideFollowTheirRecord) {
  const struct {
    const char* name;
    std::vector<std::string> options;
    std::string input;
    std::string rows;
  } kCases[] = {
      {"far from a boundary: the record alone, near empty",
       {},
       "06.08.2008,12:30\n",
       "06.08.2008,12:30,Обезъяна,Крыса,Лев,Дракон,Лошадь,Профессор+4,Вектор,Профессор+4,Рыцарь+,"
       "Рыцарь-,Вектор,\n"},
      {"on a boundary",
       {},
       "06.08.2008,14:00\n",
       "06.08.2008,14:00,Обезъяна,Крыса,Лев,Дракон,Не определен,Профессор+4,Вектор,Профессор+4,"
       "Не определено,Не определен,Не определен,\n"
       "06.08.2008,13:59,Обезъяна,Крыса,Лев,Дракон,Лошадь,Профессор+4,Вектор,Профессор+4,Рыцарь+,"
       "Рыцарь-,Вектор,before\n"
       "06.08.2008,14:01,Обезъяна,Крыса,Лев,Дракон,Змея,Профессор+4,Вектор,Профессор+4,Вн.Вектор,"
       "Шут-,Вождь-5,after\n"},
      {"across midnight, and the next record after the candidates",
       {},
       "06.08.2008,23:55\n06.08.2008\n",
       "06.08.2008,23:55,Обезъяна,Крыса,Лев,Дракон,Бык,Профессор+4,Вектор,Профессор+4,Вождь+,"
       "Аристократ+,Шут-,\n"
       "06.08.2008,23:59,Обезъяна,Крыса,Лев,Дракон,Бык,Профессор+4,Вектор,Профессор+4,Вождь+,"
       "Аристократ+,Шут-,before\n"
       "07.08.2008,00:01,Коза,Крыса,Лев,Дракон,Крыса,Профессор+4,Вождь+,Аристократ+,Вождь+,"
       "Профессор+4,КОРОЛЬ,after\n"
       "06.08.2008,00:00,Обезъяна,Крыса,Лев,Дракон,Не определен,Профессор+4,Вектор,Профессор+4,"
       "Не определено,Не определен,Не определен,\n"},
      {"--near 0: the column, no candidates",
       {"--near", "0"},
       "06.08.2008,14:00\n",
       "06.08.2008,14:00,Обезъяна,Крыса,Лев,Дракон,Не определен,Профессор+4,Вектор,Профессор+4,"
       "Не определено,Не определен,Не определен,\n"},
  };
  for (const auto& c : kCases) {
    std::vector<std::string> args{"batch", "--candidates"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const auto r = runCli(args, c.input);
    EXPECT_EQ(r.status, 0) << c.name << ": " << r.err;
    EXPECT_EQ(r.out, kHeader + c.rows) << c.name;
  }
}

TEST(BatchCandidates, NearAloneIsAUsageError) {
  const auto r = runCli({"batch", "--near", "10"}, "06.08.2008,14:00\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "zentarile-cli: --near is used only with --candidates\n");
  EXPECT_EQ(r.out, "");
}

}  // namespace
}  // namespace zentarile
