/*
 * Feeds small CSV tables of births to the group command through runCli and holds exit status,
 * output and error text against what is expected. The pair test takes compare as its yardstick: it
 * runs compare for two people at a time and matches the answer with group's JSON and CSV for the
 * same table. The tests after it pin literal output, most of them for the three people of kThree,
 * then the handling of bad records, of groups that are too small and of clashing options. The last
 * one runs the program at ZENTARILE_CLI_PATH and asks needsQtProgram which command lines must be
 * handed over.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "CliRunner.h"
#include "ProgramRunner.h"
#include "cli/Dispatch.h"

namespace zentarile {
namespace {

using test::runCli;

// One person of the table every pair of which is held against compare.
struct Person {
  // Empty makes the outputs fall back to the person's position counted from 1, as label does in
  // the pair test.
  const char* name;
  const char* date;
  const char* time;  // "" for none
  const char* zone;  // "" for none
  bool oldStyle;
};

// The order counts: the JSON's "a" and "b" are indexes into this array, and the unnamed person at
// index 2 is labelled "3" in the CSV. Names must differ from one another and from such numbers,
// because csvRelation is keyed by them. Seven people make 21 pairs; the three with zones raise
// that to ten people and 45 pairs.
const Person kPeople[] = {
    {"Анна", "06.08.2008", "12:30", "", false},  // the worked example
    {"Борис", "15.03.1985", "09:05", "", false},
    {"", "01.01.2000", "", "", false},            // no name, no time: the hour open
    {"Глеб", "31.10.1582", "13:00", "", false},   // a removed day ("изъят"), its sign 9
    {"Дарья", "06.08.2008", "14:00", "", false},  // a whole even hour: the hour open
    {"Фома", "26.05.1799", "12:00", "", true},    // old style: the chart of 06.06.1799
    {"Юлия", "12.10.1582", "03:10", "", true},    // old style before the change: as it stands
#ifdef ZENTARILE_TEST_ZONES
    {"Ева", "01.07.1985", "12:30", "Europe/Moscow", false},    // summer time: 11:30
    {"Жанна", "29.09.1985", "02:30", "Europe/Moscow", false},  // shown twice: the first time
    {"Зоя", "20.06.1917", "12:30", "Europe/Moscow", true},     // old style and summer time
#endif
};

std::string tableCsv() {
  std::string csv = "zone,name,oldStyle,time,date\n";  // any order
  for (const Person& p : kPeople) {
    // Fields follow the header above, so Фома becomes ",Фома,1,12:00,26.05.1799". Nothing is
    // quoted, so a name in kPeople must hold no comma or quote.
    csv += std::string(p.zone) + ',' + p.name + ',' + (p.oldStyle ? "1" : "0") + ',' + p.time +
           ',' + p.date + '\n';
  }
  return csv;
}

// compare's argument and options for a person as side "a" or "b".
std::vector<std::string> compareArgs(const Person& a, const Person& b) {
  // A person without a time gives a date with a trailing space, "01.01.2000 ", which compare has
  // to read as a date alone.
  std::vector<std::string> args{"compare", std::string(a.date) + ' ' + a.time,
                                std::string(b.date) + ' ' + b.time, "--json"};
  // The first character of an empty string is the terminating zero, so a person without a zone
  // gets no zone option at all.
  if (*a.zone) args.insert(args.end(), {"--zone-a", a.zone});
  if (*b.zone) args.insert(args.end(), {"--zone-b", b.zone});
  if (a.oldStyle) args.push_back("--old-style-a");
  if (b.oldStyle) args.push_back("--old-style-b");
  return args;
}

TEST(GroupCommand, EveryPairIsWhatCompareGivesForIt) {
  const auto group = runCli({"group", "--json"}, tableCsv());
  ASSERT_EQ(group.status, 0) << group.err;
  // ordered_json keeps keys as printed and compares objects in that order, so the equalities below
  // check the order of keys as well as their values.
  const auto j = nlohmann::ordered_json::parse(group.out);
  std::vector<std::string> keys;
  for (const auto& item : j.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"members", "pairs"}));
  const std::size_t n = std::size(kPeople);
  // Asserted rather than expected, because the loops below index these arrays, and reading past
  // the end of a const JSON array is undefined.
  ASSERT_EQ(j["members"].size(), n);
  ASSERT_EQ(j["pairs"].size(), n * (n - 1) / 2);

  // The CSV's relation of each ordered pair and sign, to hold against compare too.
  const auto csv = runCli({"group", "--csv"}, tableCsv());
  ASSERT_EQ(csv.status, 0) << csv.err;
  std::map<std::string, std::string> csvRelation;  // "a,b,sign" -> relation
  std::istringstream lines(csv.out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "a,b,sign,relation");
  while (std::getline(lines, line)) {
    // The relation is what follows the last comma: "Анна,Борис,year,Шут+" is split into the key
    // "Анна,Борис,year" and the value "Шут+".
    const std::size_t last = line.rfind(',');
    csvRelation[line.substr(0, last)] = line.substr(last + 1);
  }
  // Both directions of a pair under four signs: 7 * 6 * 4 = 168 rows for seven people. A repeated
  // row would overwrite its key and leave the map too small, so this catches duplicates as well as
  // gaps.
  EXPECT_EQ(csvRelation.size(), n * (n - 1) * 4);
  const auto label = [](std::size_t i) {
    return *kPeople[i].name ? std::string(kPeople[i].name) : std::to_string(i + 1);
  };

  // Runs on across both loops and is not reset, since the pairs come as (0,1), (0,2) and so on.
  // With seven people (0,6) is pair 5 and (1,2) is pair 6.
  std::size_t pair = 0;
  for (std::size_t a = 0; a < n; ++a) {
    for (std::size_t b = a + 1; b < n; ++b, ++pair) {
      SCOPED_TRACE(label(a) + " and " + label(b));
      const auto compared = runCli(compareArgs(kPeople[a], kPeople[b]));
      ASSERT_EQ(compared.status, 0) << compared.err;
      const auto c = nlohmann::ordered_json::parse(compared.out);
      const auto& p = j["pairs"][pair];
      EXPECT_EQ(p["a"], a);
      EXPECT_EQ(p["b"], b);
      EXPECT_EQ(p["relations"], c["relations"]);
      // Each member is compare's (and chart --json's) object, the name first.
      auto member = j["members"][a];
      EXPECT_EQ(member["name"], kPeople[a].name);
      // compare is given no names, so its objects lack this key. The erase works on a copy; j
      // stays whole for the later pairs.
      member.erase("name");
      EXPECT_EQ(member, c["a"]);
      member = j["members"][b];
      member.erase("name");
      EXPECT_EQ(member, c["b"]);
      for (const auto& [sign, relations] : c["relations"].items()) {
        // Looking up a missing key inserts an empty text, so an absent row shows up as a mismatch
        // here. The size of the map was checked before the loops, which these insertions therefore
        // cannot upset.
        EXPECT_EQ(csvRelation[label(a) + ',' + label(b) + ',' + sign], relations["ab"]);
        EXPECT_EQ(csvRelation[label(b) + ',' + label(a) + ',' + sign], relations["ba"]);
      }
    }
  }
}

// The third person has neither name nor time but shares Анна's date, so the two are КОРОЛЬ to each
// other by year, month and day, while any hour relation with the third stays "Не определен".
const std::string kThree =
    "name,date,time\n"
    "Анна,06.08.2008,12:30\n"
    "Борис,15.03.1985,09:05\n"
    ",06.08.2008,\n";

TEST(GroupCommand, PrintsThePeopleAndAMatrixPerSign) {
  const auto r = runCli({"group", "--sign", "year"}, kThree);
  ASSERT_EQ(r.status, 0) << r.err;
  // A cell is the relation of its row's person towards its column's: Анна to Борис is Шут+, the
  // way back Шут-. Columns are as wide as their longest text in characters, not bytes, plus two
  // spaces, and the last one gets no padding.
  EXPECT_EQ(r.out,
            "1: Анна, 06.08.2008 12:30\n"
            "2: Борис, 15.03.1985 09:05\n"
            "3: 06.08.2008 время не указано\n"
            "\n"
            "Год (строка → столбец)\n"
            "       Анна    Борис  3\n"
            "Анна   —       Шут+   КОРОЛЬ\n"
            "Борис  Шут-    —      Шут-\n"
            "3      КОРОЛЬ  Шут+   —\n");
  EXPECT_EQ(r.err, "");
  // Without --sign, the four in compare's order.
  const auto all = runCli({"group"}, kThree);
  ASSERT_EQ(all.status, 0) << all.err;
  std::vector<std::string> heads;
  std::istringstream lines(all.out);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("(строка → столбец)") != std::string::npos) heads.push_back(line);
  }
  EXPECT_EQ(heads, (std::vector<std::string>{"Год (строка → столбец)", "Месяц (строка → столбец)",
                                             "День (строка → столбец)", "Час (строка → столбец)"}));
  // This row belongs to the hour matrix, where the third person's missing time leaves the relation
  // open. "Не определен" has 12 characters, which sets the column width to 14.
  EXPECT_NE(all.out.find("Анна   —             Рыцарь+       Не определен\n"), std::string::npos)
      << all.out;
}

TEST(GroupCommand, OtherForms) {
  // In the counts, Борис is Шут- towards both others and gets Шут+ from both, hence 2,0 and 0,2 by
  // year. The text table prints 0/0 for a relation a person has no part in, while the CSV leaves
  // that row out, so Борис has no КОРОЛЬ line.
  const struct {
    std::vector<std::string> args;
    std::string out;
  } kCases[] = {
      {{"group", "--csv", "--sign", "month"},
       "a,b,sign,relation\n"
       "Анна,Борис,month,Вектор\n"
       "Анна,3,month,КОРОЛЬ\n"
       "Борис,Анна,month,Вн.Вектор\n"
       "Борис,3,month,Вн.Вектор\n"
       "3,Анна,month,КОРОЛЬ\n"
       "3,Борис,month,Вектор\n"},
      // Per person, towards the others / from them, the texts that occur.
      {{"group", "--counts", "--sign", "hour"},
       "1: Анна, 06.08.2008 12:30\n"
       "2: Борис, 15.03.1985 09:05\n"
       "3: 06.08.2008 время не указано\n"
       "\n"
       "Час (к другим/других к нему)\n"
       "       Рыцарь-  Рыцарь+  Не определен\n"
       "Анна   0/1      1/0      1/1\n"
       "Борис  1/0      0/1      1/1\n"
       "3      0/0      0/0      2/2\n"},
      {{"group", "--counts", "--csv", "--sign", "year"},
       "person,sign,relation,towards,from\n"
       "Анна,year,КОРОЛЬ,1,1\n"
       "Анна,year,Шут-,0,1\n"
       "Анна,year,Шут+,1,0\n"
       "Борис,year,Шут-,2,0\n"
       "Борис,year,Шут+,0,2\n"
       "3,year,КОРОЛЬ,1,1\n"
       "3,year,Шут-,0,1\n"
       "3,year,Шут+,1,0\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args[1]);
    const auto r = runCli(c.args, kThree);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
  }
  const auto counts = runCli({"group", "--counts", "--json", "--sign", "day"}, kThree);
  ASSERT_EQ(counts.status, 0) << counts.err;
  const auto j = nlohmann::json::parse(counts.out);
  EXPECT_EQ(j["members"].size(), 3u);
  EXPECT_FALSE(j.contains("pairs"));
  // Plain json sorts its keys, so the order of the relations does not matter here, but the array
  // must follow the order of the members. As in the CSV, a relation with two zeros is left out.
  EXPECT_EQ(j["counts"], nlohmann::json::parse(R"({"day": [
    {"КОРОЛЬ": {"towards": 1, "from": 1}, "Шут+": {"towards": 1, "from": 0},
     "Шут-": {"towards": 0, "from": 1}},
    {"Шут-": {"towards": 2, "from": 0}, "Шут+": {"towards": 0, "from": 2}},
    {"КОРОЛЬ": {"towards": 1, "from": 1}, "Шут+": {"towards": 1, "from": 0},
     "Шут-": {"towards": 0, "from": 1}}
  ]})"));
}

TEST(GroupCommand, NamesAreEscapedOnTheTerminalAndGuardedInCsv) {
  const std::string input = "name,date\n\"a\x1b[31m\",06.08.2008\n=SUM(A1),15.03.1985\n";
  const auto text = runCli({"group", "--sign", "year"}, input);
  ASSERT_EQ(text.status, 0) << text.err;
  // The escape character is printed as the four characters \x1b, and the column is measured on
  // that longer form: nine characters, then two spaces.
  EXPECT_NE(text.out.find("a\\x1b[31m  —"), std::string::npos) << text.out;
  EXPECT_EQ(text.out.find('\x1b'), std::string::npos);
  const auto csv = runCli({"group", "--csv", "--sign", "year"}, input);
  // In CSV a name is data, as typed; only a formula is guarded.
  EXPECT_NE(csv.out.find("\n'=SUM(A1),a\x1b[31m,year,"), std::string::npos) << csv.out;
}

TEST(GroupCommand, BadRecordsAreReportedAndTheRestIsAGroup) {
  const auto r = runCli({"group", "--csv", "--sign", "year"},
                        "date,time,name\n"
                        "06.08.2008,12:30,Анна\n"
                        "31.02.2001,,Лишний\n"
                        "15.03.1985,09:05,Борис,лишнее\n"
                        "15.03.1985,25:00,Вера\n"
                        "\n"
                        "15.03.1985,09:05,Борис\n");
  // Refused records make the status 1 even though the two people left are printed as a group.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "line 3: '31.02.2001' is not a valid date\n"
            "line 4: expected DATE, DATE,TIME or DATE,TIME,NAME but found 4 fields\n"
            "line 5: '25:00' is not a valid time\n");
  EXPECT_EQ(r.out, "a,b,sign,relation\nАнна,Борис,year,Шут+\nБорис,Анна,year,Шут-\n");
}

TEST(GroupCommand, AGroupNeedsTwoPeople) {
  // A lone "date" is taken as a header and yields nobody, whereas "06.08.2008,12:30" without a
  // header is already a person.
  const struct {
    std::string input;
    std::string err;
  } kCases[] = {
      {"", "zentarile-cli: a group needs at least 2 people, and the input gave none\n"},
      {"date\n", "zentarile-cli: a group needs at least 2 people, and the input gave none\n"},
      {"06.08.2008,12:30\n",
       "zentarile-cli: a group needs at least 2 people, and the input gave only 1\n"},
      // One left of two: the bad one said, then the usage error.
      {"06.08.2008\n32.01.2000\n",
       "line 2: '32.01.2000' is not a valid date\n"
       "zentarile-cli: a group needs at least 2 people, and the input gave only 1\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.input);
    const auto r = runCli({"group", "--csv"}, c.input);
    // Too few people is status 2, also when a bad record was reported on the way.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
  const std::string missing = ::testing::TempDir() + "no-such-group.csv";
  const auto r = runCli({"group", missing});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("cannot read '" + missing + "'"), std::string::npos) << r.err;
}

TEST(GroupCommand, OptionsThatDoNotGoTogetherAreUsageErrors) {
  const struct {
    std::vector<std::string> args;
    std::string err;  // a part of the message
  } kCases[] = {
      {{"group", "--csv", "--json"}, "excludes"},
      {{"group", "--sign", "zodiac"}, "--sign"},
      {{"group", "--arrow", "Вектор"}, "--arrow is used only with --pdf or --png"},
      {{"group", "--pdf", "x.pdf", "--arrow", "Вектоp"}, "--arrow"},  // a Latin p: no relation
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args.back());
    // The input is a valid group, so a refusal here comes from the options.
    const auto r = runCli(c.args, kThree);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

// The lean program a user runs gives what the command gives, and hands a
// header with a zone column over to the program that reads zones.
TEST(GroupCommand, TheLeanProgramRunsItOrHandsItOver) {
  const std::string file = ::testing::TempDir() + "group-lean.csv";
  // The temporary stream closes at the end of this statement, so the file is complete before a
  // program reads it.
  std::ofstream(file, std::ios::binary) << kThree;
  const auto here = runCli({"group", file, "--csv"});
  const test::ProgramRun lean =
      test::runProgram(ZENTARILE_CLI_PATH, {"group", "--csv", "-"}, test::Output::Captured, file);
  EXPECT_EQ(lean.status, 0) << lean.err;
  EXPECT_EQ(lean.out, here.out);
  EXPECT_FALSE(cli::needsQtProgram({"group", file, "--sign", "year"}));
  EXPECT_TRUE(cli::needsQtProgram({"group", file, "--pdf", "g.pdf"}));
  // Rewrites the same file with a zone column, so the answer now depends on the header and no
  // longer on the options alone.
  std::ofstream(file, std::ios::binary) << "name,date,zone\nАнна,06.08.2008,Europe/Moscow\n";
  // The file stands after "--sign day", so the option's value must not be taken for the input.
  EXPECT_TRUE(cli::needsQtProgram({"group", "--sign", "day", file}));
  EXPECT_TRUE(cli::needsQtProgram({"group", "--zone", "Europe/Moscow", file}));
}

}  // namespace
}  // namespace zentarile
