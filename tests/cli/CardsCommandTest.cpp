// zentarile-cli cards, run in-process against SQLite files in a temporary
// folder; the kill test runs the real program.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "CliRunner.h"

namespace zentarile {
namespace {

using test::CliRun;
using test::runCli;
namespace fs = std::filesystem;

const std::string kListHeader =
    "id\tdate\ttime\tname\tfamily\tcomment\towner\tyear\tmonth\tday\thour\tzodiac\tavers\trevers\ts"
    "tressR"
    "\tposition\taltEgo\taccept\n";
const std::string kExportHeader =
    "date,time,name,family,comment,owner,year,month,day,hour,zodiac,avers,revers,stressR,position,"
    "altEgo,"
    "accept\n";

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

class CardsCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zentarile-cards-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string url(const std::string& name = "cards.sqlite") const {
    return "sqlite:" + (dir_ / name).string();
  }

  // Runs `cards SUB ARGS... --store URL`.
  CliRun cards(std::vector<std::string> args, const std::string& input = "",
               const std::string& store = "cards.sqlite") {
    args.insert(args.begin(), "cards");
    args.push_back("--store");
    args.push_back(url(store));
    return runCli(args, input);
  }

  fs::path dir_;
};

TEST_F(CardsCommand, AddSavesTheChartAndListShowsNewestFirst) {
  const CliRun first = cards({"add", "06.08.2008", "12:30", "--name", "Анна", "--family", "Иванова",
                              "--comment", "клиент", "--owner"});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, "1\n");
  const CliRun second = cards({"add", "15.03.1985"});
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.out, "2\n");

  const CliRun list = cards({"list"});
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(list.out,
            kListHeader +
                "2\t15.03.1985\t00:00\t\t\t\tfalse\tБык\tКабан\t10\tНе определен\tРыбы\tРыцарь-"
                "\tПрофессор+\tРыцарь-\tНе определено\tНе определен\tНе определен\n"
                "1\t06.08.2008\t12:30\tАнна\tИванова\tклиент\ttrue\tКрыса\tДракон\t9\tЛошадь\tЛев"
                "\tПрофессор+4\tВектор\tПрофессор+4\tРыцарь+\tРыцарь-\tВектор\n");

  const CliRun json = cards({"list", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json parsed = nlohmann::json::parse(json.out);
  ASSERT_EQ(parsed.size(), 2u);
  EXPECT_EQ(parsed[1]["id"], 1);
  EXPECT_EQ(parsed[1]["name"], "Анна");
  EXPECT_EQ(parsed[1]["owner"], true);
  EXPECT_EQ(parsed[1]["stressR"], "Профессор+4");
}

TEST_F(CardsCommand, AddRefusesBadBirthDataAndSavesNothing) {
  const struct {
    std::vector<std::string> args;
    std::string err;
  } kCases[] = {
      {{"add", "31.02.2000"}, "zentarile-cli: '31.02.2000' is not a valid date\n"},
      {{"add", "06.08.2008", "24:00"}, "zentarile-cli: '24:00' is not a valid time\n"},
      {{"add", "12:30"}, "zentarile-cli: '12:30' is not a valid date\n"},  // not 30.12.1899
      {{"add", "06.08.2008", "06.08.2008"}, "zentarile-cli: '06.08.2008' is not a valid time\n"},
  };
  for (const auto& c : kCases) {
    const CliRun r = cards(c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.err);
  }
  EXPECT_EQ(cards({"list"}).out, kListHeader);
}

TEST_F(CardsCommand, ExportThenImportRoundTripsEveryField) {
  const std::string longComment = [] {
    std::string text;
    while (text.size() < 100'000) text += "строка, \"в кавычках\"\r\nи 🐒 ";
    return text;
  }();
  const std::vector<std::vector<std::string>> kAdds = {
      {"add", "06.08.2008", "12:30", "--name", "O'Brien", "--family",
       "\"Кавычки\", запятые; точки с запятой", "--comment", "две\nстроки, и \"кавычки\"",
       "--owner"},
      {"add", "15.03.1985", "09:05", "--name", "'; DROP TABLE natal_cards; --"},
      {"add", "01.01.0001", "23:59", "--comment", "\r\n"},
      {"add", "31.12.9999"},
      // A field over 64 KiB once ended the record early and its rest became rows.
      {"add", "06.08.2008", "--name", "Анна", "--comment", longComment},
      // An unquoted quote once swallowed every row after it.
      {"add", "06.08.2008", "--name", "O\"Neal", "--family", "a\"b\"", "--comment", "\""},
      // Spreadsheet formulas are guarded on export and unguarded on import.
      {"add", "06.08.2008", "--name", "=HYPERLINK(\"http://x\",\"y\")", "--family", "@SUM(A1)",
       "--comment", "+7 999"},
      {"add", "06.08.2008", "--name", "-2+3", "--family", "'=already quoted", "--comment",
       "\tindented"},
      {"add", "06.08.2008", "--name", "'", "--family", "''", "--comment", "\rcarriage"},
      {"add", "06.08.2008", "--name", " spaces ", "--family", "😀👍🏽", "--comment",
       "mark\xE2\x80\x8F\xEF\xBB\xBF"},
  };
  for (const auto& args : kAdds) ASSERT_EQ(cards(args).status, 0) << args[1];

  const CliRun csv = cards({"export"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_NE(csv.out.find(",\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",'@SUM(A1),'+7 999,"),
            std::string::npos)
      << "formulas must reach the file guarded";
  writeFile(dir_ / "cards.csv", csv.out);
  const CliRun imported = cards({"import", (dir_ / "cards.csv").string()}, "", "copy.sqlite");
  ASSERT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(imported.out, "imported " + std::to_string(kAdds.size()) + " cards\n");
  EXPECT_EQ(imported.err, "");

  EXPECT_EQ(cards({"export"}, "", "copy.sqlite").out, csv.out);
  const CliRun original = cards({"export", "--format", "json"});
  const CliRun copy = cards({"export", "--format", "json"}, "", "copy.sqlite");
  ASSERT_EQ(original.status, 0) << original.err;
  EXPECT_EQ(copy.out, original.out);
  const nlohmann::json stored = nlohmann::json::parse(copy.out);
  ASSERT_EQ(stored.size(), kAdds.size());
  EXPECT_EQ(stored[0]["comment"], "две\nстроки, и \"кавычки\"");
  EXPECT_EQ(stored[4]["comment"], longComment);
  EXPECT_EQ(stored[5]["name"], "O\"Neal");
  EXPECT_EQ(stored[6]["name"], "=HYPERLINK(\"http://x\",\"y\")");
  EXPECT_EQ(stored[7]["family"], "'=already quoted");
  EXPECT_EQ(stored[9]["comment"], "mark\xE2\x80\x8F\xEF\xBB\xBF");
}

TEST_F(CardsCommand, CardsWithoutBirthDataRoundTripAsStored) {
  // A card file whose table someone else made with the fifteen columns only.
  int argc = 1;
  char name[] = "cards_tests";
  char* argv[] = {name, nullptr};
  const QCoreApplication app(argc, argv);  // Qt Sql loads its drivers through it
  {
    QSqlDatabase db =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("legacy"));
    db.setDatabaseName(QString::fromStdString((dir_ / "legacy.sqlite").string()));
    ASSERT_TRUE(db.open());
    QSqlQuery create(db);
    ASSERT_TRUE(create.exec(QStringLiteral(
        "CREATE TABLE natal_cards (\"Year\" TEXT, \"REVERS\" TEXT, \"AVERS\" TEXT, \"Name\" TEXT, "
        "\"Family Name\" TEXT, \"Position\" TEXT, \"StressR\" TEXT, \"Zodiak\" TEXT, \"Accept\" "
        "TEXT, "
        "\"AltEgo\" TEXT, \"Month\" TEXT, \"Day\" TEXT, \"Hour\" TEXT, \"Owner\" BOOLEAN, "
        "\"Comment\" TEXT)")))
        << create.lastError().text().toStdString();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("legacy"));
  ASSERT_EQ(cards({"add", "06.08.2008", "12:30", "--name", "Анна"}, "", "legacy.sqlite").status, 0);

  const CliRun csv = cards({"export"}, "", "legacy.sqlite");
  EXPECT_EQ(csv.out,
            kExportHeader +
                ",,Анна,,,false,Крыса,Дракон,9,Лошадь,Лев,Профессор+4,Вектор,Профессор+4,Рыцарь+,"
                "Рыцарь-,Вектор\n");
  writeFile(dir_ / "legacy.csv", csv.out);
  ASSERT_EQ(cards({"import", (dir_ / "legacy.csv").string()}, "", "copy.sqlite").status, 0);
  EXPECT_EQ(cards({"export"}, "", "copy.sqlite").out, csv.out);
}

TEST_F(CardsCommand, ImportReportsBadRowsByLineAndSkipsThem) {
  const std::string input =
      "\xEF\xBB\xBF"                             // a byte order mark is no part of the header
      "Date,Time,Name,Family,Comment,Owner\r\n"  // 1: names in any letter case
      "06.08.2008,12:30,Анна,,\"две\nстроки\",yes\r\n"  // 2-3 fine
      "31.02.2000,,Борис,,,\n"                          // 4
      "06.08.2008,12:30,Вера,,,maybe\n"                 // 5
      "06.08.2008,12:30\n"                              // 6
      "\n"                                              // 7 blank: skipped
      "\xff\xfe,,,,,\n"                                 // 8
      ",,Галина,,,\n"                                   // 9
      "15.03.1985,,Дарья,,,0\n"                         // 10 fine
      "12:30,06.08.2008,Ева,,,\n"                       // 11: date and time swapped
      "06.08.2008,,O\"Neal,,,\n"                        // 12 fine: a quote in an unquoted field
      "06.08.2008,,\"a\"b,,,\n"                         // 13
      "06.08.2008,,Жанна,,,\x1b[2J\n"                   // 14: quoted back escaped
      "06.08.2008,12:30,\"open,,,\n";                   // 15: the quote never closes
  const CliRun r = cards({"import", "-"}, input);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "line 4: '31.02.2000' is not a valid date\n"
            "line 5: owner must be true or false, not 'maybe'\n"
            "line 6: expected 6 fields but found 2\n"
            "line 8: line is not valid UTF-8\n"
            "line 9: the date is missing\n"
            "line 11: '12:30' is not a valid date\n"
            "line 13: text after a closing quote\n"
            "line 14: owner must be true or false, not '\\x1b[2J'\n"
            "line 15: unterminated quoted field\n");
  EXPECT_EQ(r.out, "imported 3 cards, skipped 9 bad lines\n");
  const nlohmann::json stored = nlohmann::json::parse(cards({"export", "--format", "json"}).out);
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[0]["comment"], "две\nстроки");
  EXPECT_EQ(stored[0]["owner"], true);
  EXPECT_EQ(stored[1]["name"], "Дарья");
  EXPECT_EQ(stored[2]["name"], "O\"Neal");
}

TEST_F(CardsCommand, ImportLosesNoRowWithoutALineMessage) {
  // Line 2 is over the 16 MiB a record may hold.
  const std::string overLimit = "06.08.2008,Анна,\"" + std::string(17 << 20, 'x') + "\"\n";
  const std::string input = "date,name,comment\n" + overLimit +
                            "06.08.2008,Борис,\"a\nb\"c,\"d\ne\"\n"  // 3-5: broken, then resumed
                            "06.08.2008,Вера,\n";                    // 6 fine
  const CliRun r = cards({"import", "-"}, input);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "line 2: record is longer than 16 MiB\n"
            "line 3: text after a closing quote (the record spans lines 3 to 5)\n");
  EXPECT_EQ(r.out, "imported 1 cards, skipped 2 bad lines\n");

  const CliRun help = runCli({"cards", "import", "--help"});
  EXPECT_NE(help.out.find("16 MiB"), std::string::npos) << help.out;
}

TEST_F(CardsCommand, ImportWithoutAUsableHeaderImportsNothing) {
  const struct {
    std::string input;
    std::string err;
  } kCases[] = {
      {"06.08.2008,12:30\n",
       "zentarile-cli: line 1: the first line must be a header such as "
       "date,time,name,family,comment,owner; "
       "'06.08.2008' is not a column\n"},
      {"name,time\nАнна,12:30\n",
       "zentarile-cli: line 1: the header has no 'date' column; expected a header such as "
       "date,time,name,family,comment,owner\n"},
      {"date,date\n06.08.2008,06.08.2008\n",
       "zentarile-cli: line 1: the header names the column 'date' twice\n"},
      // An invisible character is shown, not quoted raw.
      {"name,\xEF\xBB\xBF"
       "date\n",
       "zentarile-cli: line 1: the first line must be a header such as "
       "date,time,name,family,comment,owner; '\\ufeffdate' is not a column\n"},
  };
  for (const auto& c : kCases) {
    const CliRun r = cards({"import", "-"}, c.input);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.err);
  }
  EXPECT_EQ(cards({"list"}).out, kListHeader);
}

TEST_F(CardsCommand, UnusableStoresAndFilesAreReported) {
  const struct {
    std::vector<std::string> args;
    std::string err;
  } kCases[] = {
      {{"cards", "list", "--store", "postgresql://anna:s3cret@127.0.0.1/cards"},
       "zentarile-cli: A store URL must not contain a password. Put the password in ~/.pgpass, a "
       "PostgreSQL "
       "service file or the PGPASSWORD environment variable instead.\n"},
      {{"cards", "import", "/nonexistent/cards.csv", "--store", "sqlite:/nonexistent/x"},
       "zentarile-cli: cannot read '/nonexistent/cards.csv': No such file or directory\n"},
  };
  for (const auto& c : kCases) {
    const CliRun r = runCli(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.err);
  }
  const CliRun down =
      runCli({"cards", "add", "06.08.2008", "--store", "postgresql://zentarile@127.0.0.1:1/cards"});
  EXPECT_EQ(down.status, 2);
  EXPECT_EQ(
      down.err.rfind(
          "zentarile-cli: Cannot open the card file postgresql://zentarile@127.0.0.1:1/cards: ", 0),
      0u)
      << down.err;
}

TEST_F(CardsCommand, ExportToAFileReplacesItOnlyWhenComplete) {
  ASSERT_EQ(cards({"add", "06.08.2008", "12:30"}).status, 0);
  const fs::path file = dir_ / "out.json";
  const CliRun r = cards({"export", "--format", "json", file.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(nlohmann::json::parse(readFile(file)).size(), 1u);
  EXPECT_FALSE(fs::exists(file.string() + ".part"));

  const CliRun bad = cards({"export", (dir_ / "missing" / "out.csv").string()});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err, "zentarile-cli: cannot write '" + (dir_ / "missing" / "out.csv").string() +
                         "': No such file or directory\n");
}

TEST_F(CardsCommand, KilledImportLeavesOnlyWholeBatches) {
  std::string input = "date,time,name\n";
  for (int i = 0; i < 200000; ++i) input += "06.08.2008,12:30,Анна\n";
  writeFile(dir_ / "many.csv", input);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::execl(ZENTARILE_CLI_PATH, ZENTARILE_CLI_PATH, "cards", "import", (dir_ / "many.csv").c_str(),
            "--store", url().c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Killed once the first batches are in, while later ones are being written.
  const fs::path database = dir_ / "cards.sqlite";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while ((!fs::exists(database) || fs::file_size(database) < 1'000'000) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the import ended before it was killed";

  const CliRun json = cards({"export", "--format", "json"});
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json stored = nlohmann::json::parse(json.out);
  EXPECT_GT(stored.size(), 0u);
  EXPECT_EQ(stored.size() % 1000, 0u) << "a batch of 1,000 was cut";
  for (const auto& card : stored) {
    ASSERT_EQ(card["name"], "Анна");
    ASSERT_EQ(card["accept"], "Вектор");
  }
}

}  // namespace
}  // namespace zentarile
