// cards compare and cards relations, run in-process against SQLite files in
// a temporary folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "CliRunner.h"
#include "support/TempFolder.h"

namespace zentarile {
namespace {

using test::CliRun;
using test::runCli;
namespace fs = std::filesystem;

const std::string kHeader =
    "id\tdate\ttime\tname\tfamily\tcomment\towner\tyear\tmonth\tday\thour\tzodiac\tavers\trevers\t"
    "stressR\tposition\taltEgo\taccept\tzone\toldStyle\tab\tba\n";
const std::string kCardKeys[] = {"id",       "date",   "time",   "name",   "family",
                                 "comment",  "owner",  "year",   "month",  "day",
                                 "hour",     "zodiac", "avers",  "revers", "stressR",
                                 "position", "altEgo", "accept", "zone",   "oldStyle"};

class CardsCompare : public ::testing::Test {
 protected:
  void SetUp() override {
    // 1 and 3 share the year Крыса; 2 is Бык; 3 has no hour; 4 was saved
    // without birth data (only its chart texts, as an old card file keeps
    // them); 5 is Бык again, 12 years later.
    for (const std::vector<std::string>& add :
         {std::vector<std::string>{"06.08.2008", "12:30", "--name", "Анна"},
          {"15.03.1985", "09:05", "--name", "Борис"},
          {"06.08.2008", "--name", "Вера"}}) {
      std::vector<std::string> args = {"add"};
      args.insert(args.end(), add.begin(), add.end());
      ASSERT_EQ(cards(args).status, 0);
    }
    ASSERT_EQ(cards({"import", "-"}, "date,name,year,month\n,Старая,Бык,Кабан\n").status, 0);
    ASSERT_EQ(cards({"add", "15.03.1997", "09:05", "--name", "Дина"}).status, 0);
  }

  CliRun cards(std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.begin(), "cards");
    args.push_back("--store");
    args.push_back("sqlite:" + (dir_ / "cards.sqlite").string());
    return runCli(args, input);
  }

  // The ids listed, and each card's ab and ba, from the tab-separated list.
  static std::vector<std::string> listed(const CliRun& run) {
    std::vector<std::string> rows;
    std::istringstream lines(run.out);
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
      const std::string id = line.substr(0, line.find('\t'));
      const std::size_t ba = line.rfind('\t');
      const std::size_t ab = line.rfind('\t', ba - 1);
      rows.push_back(id + " " + line.substr(ab + 1, ba - ab - 1) + " " + line.substr(ba + 1));
    }
    return rows;
  }

  const test::TempFolder folder_{"compare"};
  const fs::path& dir_ = folder_.path();
};

TEST_F(CardsCompare, ComparesTwoCardsFromTheirBirthData) {
  const CliRun r = cards({"compare", "1", "2"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "A: card 1 Анна, 06.08.2008 12:30\n"
            "B: card 2 Борис, 15.03.1985 09:05\n"
            "\n"
            "       A         B         A → B    B → A\n"
            "Год    Крыса     Бык       Шут+     Шут-\n"
            "Месяц  Дракон    Кабан     Вектор   Вн.Вектор\n"
            "День   Обезъяна  Петух     Шут+     Шут-\n"
            "Час    Лошадь    Обезъяна  Рыцарь+  Рыцарь-\n");

  const CliRun json = cards({"compare", "1", "2", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  const auto j = nlohmann::ordered_json::parse(json.out);
  EXPECT_EQ(j["a"],
            nlohmann::ordered_json::parse(runCli({"chart", "06.08.2008", "12:30", "--json"}).out));
  EXPECT_EQ(j["b"],
            nlohmann::ordered_json::parse(runCli({"chart", "15.03.1985", "09:05", "--json"}).out));
  EXPECT_EQ(j["relations"]["month"]["ab"], "Вектор");
}

TEST_F(CardsCompare, ErrorsNameTheCard) {
  const struct {
    std::vector<std::string> args;
    std::string err;
  } kCases[] = {
      {{"compare", "1", "9"}, "zentarile-cli: B: there is no card 9 in the card file\n"},
      {{"compare", "4", "1"},
       "zentarile-cli: A: card 4: the card has no birth date and time saved with it, so its chart "
       "cannot be drawn\n"},
      {{"relations", "9"}, "zentarile-cli: there is no card 9 in the card file\n"},
      {{"relations", "4"},
       "zentarile-cli: card 4: the card has no birth date and time saved with it, so its chart "
       "cannot be drawn\n"},
  };
  for (const auto& c : kCases) {
    const CliRun r = cards(c.args);
    EXPECT_EQ(r.status, 1) << c.args[0] << ' ' << c.args[1];
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
}

TEST_F(CardsCompare, RelationsListEveryOtherCardNewestFirstAndTheUnchartedLast) {
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> rows;  // "id ab ba"
  } kCases[] = {
      // The year by default; card 4 has no chart and comes last, without
      // relations, though it is newer than 1 to 3.
      {{"relations", "1"}, {"5 Шут+ Шут-", "3 КОРОЛЬ КОРОЛЬ", "2 Шут+ Шут-", "4  "}},
      {{"relations", "1", "--sign", "month"},
       {"5 Вектор Вн.Вектор", "3 КОРОЛЬ КОРОЛЬ", "2 Вектор Вн.Вектор", "4  "}},
      // Card 3's hour is undetermined: both directions say so.
      {{"relations", "1", "--sign", "hour"},
       {"5 Рыцарь+ Рыцарь-", "3 Не определен Не определен", "2 Рыцарь+ Рыцарь-", "4  "}},
      // From card 2's side the directions swap.
      {{"relations", "2"}, {"5 КОРОЛЬ КОРОЛЬ", "3 Шут- Шут+", "1 Шут- Шут+", "4  "}},
      // The filter matches either direction, and never lists a card
      // without a chart.
      {{"relations", "1", "--relation", "Шут-"}, {"5 Шут+ Шут-", "2 Шут+ Шут-"}},
      {{"relations", "1", "--relation", "КОРОЛЬ"}, {"3 КОРОЛЬ КОРОЛЬ"}},
      {{"relations", "1", "--relation", "Ферзь"}, {}},  // nothing: the header alone
      {{"relations", "1", "--sign", "hour", "--relation", "Не определен"},
       {"3 Не определен Не определен"}},
  };
  for (const auto& c : kCases) {
    const CliRun r = cards(c.args);
    SCOPED_TRACE(testing::PrintToString(c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, kHeader.size()), kHeader);
    EXPECT_EQ(listed(r), c.rows);
  }
}

TEST_F(CardsCompare, RelationsJsonCarriesTheListsKeysPlusAbAndBa) {
  const CliRun r = cards({"relations", "1", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto j = nlohmann::ordered_json::parse(r.out);
  ASSERT_TRUE(j.is_array());
  ASSERT_EQ(j.size(), 4u);
  std::vector<std::string> keys;
  for (const auto& item : j[0].items()) keys.push_back(item.key());
  std::vector<std::string> expected(std::begin(kCardKeys), std::end(kCardKeys));
  expected.insert(expected.end(), {"groups", "ab", "ba"});
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(j[0]["id"], 5);
  EXPECT_EQ(j[0]["name"], "Дина");
  EXPECT_EQ(j[0]["ab"], "Шут+");
  EXPECT_EQ(j[0]["ba"], "Шут-");
  EXPECT_EQ(j[3]["id"], 4);  // no birth data: last, with empty relations
  EXPECT_EQ(j[3]["ab"], "");
  EXPECT_EQ(j[3]["ba"], "");
  // A filter that matches nothing still gives an array.
  EXPECT_EQ(cards({"relations", "1", "--relation", "Ферзь", "--json"}).out, "[]\n");
}

TEST_F(CardsCompare, UsageErrors) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"relations", "1", "--relation", "Шут"},  // not a relation text
        {"relations", "1", "--sign", "zodiac"},                           // not a compared sign
        {"relations", "one"},
        {"compare", "1"}}) {
    const CliRun r = cards(args);
    EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
    EXPECT_EQ(r.err.rfind("zentarile-cli: ", 0), 0u) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
}  // namespace zentarile
