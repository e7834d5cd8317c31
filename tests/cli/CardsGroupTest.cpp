// Groups of the card file from the command line: cards add/import/list
// --group, cards groups, cards group; run in-process against SQLite files
// in a temporary folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "CliRunner.h"

namespace zentarile {
namespace {

using test::CliRun;
using test::runCli;
namespace fs = std::filesystem;

// Drives the card file's group commands end to end, checking exit status, output and error text of
// each run. Every test starts from a fresh SQLite file holding the same four cards, and the
// expected texts name them by ids 1 to 4, which follow the order SetUp adds them in. cards()
// points each run at that one store, so a change made by one call is seen by the next and the
// order of calls inside a test matters. Tests that list cards go through listed(), which cuts the
// table down to ids and names.
class CardsGroup : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests running at the same time, in one process or
    // several, out of each other's folder.
    dir_ = fs::temp_directory_path() /
           ("zentarile-groups-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier run with the same process id would still hold its cards and
    // shift the ids. Removing a path that does not exist is no error.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // 1 and 2 a family, 2 at work too, 3 on their own, 4 without birth data.
    for (const std::vector<std::string>& add :
         {std::vector<std::string>{"06.08.2008", "12:30", "--name", "Анна", "--group", "Семья"},
          {"15.03.1985", "09:05", "--name", "Борис", "--group", "Семья", "--group", "Отдел продаж"},
          {"01.01.2000", "--name", "Вера"}}) {
      std::vector<std::string> args = {"add"};
      args.insert(args.end(), add.begin(), add.end());
      // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs on a
      // half-filled store.
      ASSERT_EQ(cards(args).status, 0);
    }
    // The one data row starts with an empty date, so card 4 has just its chart texts and a group.
    ASSERT_EQ(
        cards({"import", "-"}, "date,name,year,month,groups\n,Старая,Бык,Кабан,Семья\n").status, 0);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string store() const { return "sqlite:" + (dir_ / "cards.sqlite").string(); }
  // The arguments are taken by value because both ends are extended: {"groups"} runs as cards
  // groups --store sqlite:<folder>/cards.sqlite.
  CliRun cards(std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.begin(), "cards");
    args.push_back("--store");
    args.push_back(store());
    return runCli(args, input);
  }
  // The ids and names `cards list` gives, one "id name" a line.
  std::string listed(std::vector<std::string> args) {
    args.insert(args.begin(), "list");
    const CliRun r = cards(args);
    // EXPECT rather than ASSERT, since gtest's ASSERT macros do not compile in a function that
    // returns a value.
    EXPECT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line, ids;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
      std::istringstream cells(line);
      std::string id, date, time, name;
      std::getline(cells, id, '\t');
      // Date and time are read just to step past them. Splitting on tabs keeps empty cells, so
      // card 4, which has no date, still yields its name from the fourth column.
      std::getline(cells, date, '\t');
      std::getline(cells, time, '\t');
      std::getline(cells, name, '\t');
      ids += id + ' ' + name + '\n';
    }
    return ids;
  }

  fs::path dir_;
};

TEST_F(CardsGroup, AddImportAndListByGroup) {
  EXPECT_EQ(listed({"--group", "Семья"}), "4 Старая\n2 Борис\n1 Анна\n");
  EXPECT_EQ(listed({"--group", "Отдел продаж"}), "2 Борис\n");
  // Both filters must hold, and the search ignores case in Cyrillic too: of the three cards in the
  // group, one is left.
  EXPECT_EQ(listed({"--group", "Семья", "--search", "анна"}), "1 Анна\n");
  // A group nobody is in gives an empty list with status 0, which listed() checks.
  EXPECT_EQ(listed({"--group", "Никто"}), "");
  EXPECT_EQ(cards({"list", "--group", "Семья", "--count"}).out, "3\n");
  const CliRun groups = cards({"groups"});
  // Groups come sorted by name, not in the order they were made. Card 2 counts in both, so the
  // counts add up to 4 for three grouped cards.
  EXPECT_EQ(groups.out, "group\tcards\nОтдел продаж\t1\nСемья\t3\n");
  EXPECT_EQ(nlohmann::json::parse(cards({"groups", "--json"}).out),
            nlohmann::json::parse(
                R"([{"group": "Отдел продаж", "cards": 1}, {"group": "Семья", "cards": 3}])"));
  // Every card's groups in the JSON of list and export.
  const auto j = nlohmann::json::parse(cards({"list", "--json"}).out);
  // The list is newest first, so index 2 is card 2 and index 1 is card 3. Card 2's groups come out
  // sorted, though it was added with Семья first.
  EXPECT_EQ(j[2]["groups"], nlohmann::json::parse(R"(["Отдел продаж", "Семья"])"));
  EXPECT_EQ(j[1]["groups"], nlohmann::json::array());
}

TEST_F(CardsGroup, ExportCarriesTheGroupsAndImportBringsThemBack) {
  const CliRun exported = cards({"export"});
  ASSERT_EQ(exported.status, 0) << exported.err;
  std::istringstream lines(exported.out);
  std::string header, row;
  std::getline(lines, header);
  EXPECT_TRUE(header.ends_with(",zone,oldStyle,groups")) << header;
  std::getline(lines, row);
  // The export runs oldest first, so the second data row is card 2, the one with two groups.
  std::getline(lines, row);
  EXPECT_TRUE(row.ends_with(",false,Отдел продаж; Семья")) << row;
  // Into another card file, with a group for all; then again: nothing more.
  const std::string file = (dir_ / "cards.csv").string();
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // import reads it.
  std::ofstream(file) << exported.out;
  const std::string other = "sqlite:" + (dir_ / "other.sqlite").string();
  // The group for all is added to those in each row: below, Перенос has 4 cards and Семья still
  // has its 3.
  CliRun r = runCli({"cards", "import", file, "--group", "Перенос", "--store", other});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "imported 4 cards\n");
  r = runCli({"cards", "import", file, "--store", other});
  EXPECT_EQ(r.out, "imported 0 cards, skipped 4 cards already in the card file\n");
  EXPECT_EQ(runCli({"cards", "groups", "--store", other}).out,
            "group\tcards\nОтдел продаж\t1\nПеренос\t4\nСемья\t3\n");
  // A groups cell that names no group a card may have is a bad row.
  r = runCli({"cards", "import", "-", "--store", other}, "date,groups\n06.08.2008,\"a\tb\"\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "line 2: the group name 'a\\tb' holds a control character\n");
}

TEST_F(CardsGroup, GroupsAreChangedAndDeletedWithoutTheirCards) {
  EXPECT_EQ(cards({"groups", "add", "Класс", "3", "1"}).out,
            "added 2 cards to the group 'Класс'\n");
  // Card 3 is already in the group, so it is not counted again and the command still succeeds.
  EXPECT_EQ(cards({"groups", "add", "Класс", "3"}).out, "added 0 cards to the group 'Класс'\n");
  EXPECT_EQ(cards({"groups", "remove", "Класс", "1"}).out,
            "took 1 card out of the group 'Класс'\n");
  CliRun r = cards({"groups", "add", "Класс", "9"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err,
            "zentarile-cli: Cannot add the cards to the group: there is no card 9 in the card "
            "file. Nothing was changed.\n");
  EXPECT_EQ(cards({"groups", "delete", "Семья"}).out,
            "deleted the group 'Семья'; its 3 cards stay in the card file\n");
  r = cards({"groups", "delete", "Семья"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "zentarile-cli: there is no group 'Семья' in the card file\n");
  EXPECT_EQ(listed({}), "4 Старая\n3 Вера\n2 Борис\n1 Анна\n");
  // Класс holds just card 3: card 1 was taken out, and the failed add of card 9 left nothing
  // behind.
  EXPECT_EQ(cards({"groups"}).out, "group\tcards\nКласс\t1\nОтдел продаж\t1\n");
  // A semicolon separates the names in an exported groups cell, so a name holding one would read
  // back as two groups.
  r = cards({"add", "06.08.2008", "--group", "Семья; дети"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("--group: the group name 'Семья; дети' holds ';'"), std::string::npos)
      << r.err;
}

// A group's relations are those compare gives every pair of its cards.
TEST_F(CardsGroup, AGroupOfCardsIsEveryPairAsCardsCompareGivesIt) {
  const CliRun group = cards({"group", "1", "2", "3", "--json"});
  ASSERT_EQ(group.status, 0) << group.err;
  const auto j = nlohmann::ordered_json::parse(group.out);
  ASSERT_EQ(j["members"].size(), 3u);
  EXPECT_EQ(j["members"][0]["name"], "Анна");
  const std::pair<int, int> pairs[] = {{0, 1}, {0, 2}, {1, 2}};
  for (std::size_t p = 0; p < std::size(pairs); ++p) {
    const auto [a, b] = pairs[p];
    // Members are indexed from 0 and card ids from 1, hence the + 1: pair {0, 2} is compared as
    // cards 1 and 3.
    const auto compared = nlohmann::ordered_json::parse(
        cards({"compare", std::to_string(a + 1), std::to_string(b + 1), "--json"}).out);
    EXPECT_EQ(j["pairs"][p]["relations"], compared["relations"]) << a << ", " << b;
    auto member = j["members"][a];
    // The chart that compare gives has no name key, so it is dropped from this copy before the two
    // are compared.
    member.erase("name");
    EXPECT_EQ(member, compared["a"]);
  }
  // The cards of a group, oldest first; the card without birth data said and left out.
  const CliRun family = cards({"group", "--group", "Семья", "--sign", "year"});
  // Status 1 goes with a table that is still printed: card 4 is left out, but two cards with
  // charts remain.
  EXPECT_EQ(family.status, 1);
  EXPECT_EQ(family.err,
            "zentarile-cli: card 4: the card has no birth date and time saved with it, so its "
            "chart cannot be drawn\n");
  EXPECT_EQ(family.out,
            "card 1: Анна, 06.08.2008 12:30\n"
            "card 2: Борис, 15.03.1985 09:05\n"
            "\n"
            "Год (строка → столбец)\n"
            "       Анна  Борис\n"
            "Анна   —     Шут+\n"
            "Борис  Шут-  —\n");
}

TEST_F(CardsGroup, AGroupOfCardsNeedsTwoWithCharts) {
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } kCases[] = {
      {{"group"}, 2, "zentarile-cli: name the cards by their numbers, or a group with --group\n"},
      {{"group", "1", "1"}, 2, "zentarile-cli: card 1 is named twice\n"},
      {{"group", "1", "9"},
       2,
       "zentarile-cli: there is no card 9 in the card file\n"
       "zentarile-cli: a group needs at least 2 people, and the cards named gave only 1\n"},
      {{"group", "--group", "Отдел продаж"},
       2,
       "zentarile-cli: a group needs at least 2 people, and the group 'Отдел продаж' gave only "
       "1\n"},
      {{"group", "--group", "Никто", "--csv"},
       2,
       "zentarile-cli: a group needs at least 2 people, and the group 'Никто' gave none\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args.back());
    const CliRun r = cards(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.err);
    // With fewer than two usable cards the status is 2 and nothing is printed, not even a CSV
    // header.
    EXPECT_EQ(r.out, "");
  }
  // Missing cards are said; the rest are a group.
  const CliRun r = cards({"group", "1", "9", "2", "--csv", "--sign", "day"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "zentarile-cli: there is no card 9 in the card file\n");
  // The CSV has a row for each direction of a pair, so two cards and one sign give two rows.
  EXPECT_EQ(r.out, "a,b,sign,relation\nАнна,Борис,day,Шут+\nБорис,Анна,day,Шут-\n");
}

}  // namespace
}  // namespace zentarile
