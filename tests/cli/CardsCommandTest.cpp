// zentarile-cli cards, run in-process against SQLite files in a temporary
// folder; the kill tests run the real program, and one needs a PostgreSQL
// server (ZENTARILE_TEST_PG_URL).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>

#include "CliRunner.h"
#include "ProgramRunner.h"
#include "TestDatabase.h"
#include "store/StoreUrl.h"
#include "support/TempFolder.h"

namespace zentarile {
namespace {

using test::CliRun;
using test::runCli;
namespace fs = std::filesystem;

const std::string kListHeader =
    "id\tdate\ttime\tname\tfamily\tcomment\towner\tyear\tmonth\tday\thour\tzodiac\tavers\trevers\ts"
    "tressR"
    "\tposition\taltEgo\taccept\tzone\toldStyle\n";
const std::string kExportHeader =
    "date,time,name,family,comment,owner,year,month,day,hour,zodiac,avers,revers,stressR,position,"
    "altEgo,"
    "accept,zone,oldStyle,groups\n";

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

  const test::TempFolder folder_{"cards"};
  const fs::path& dir_ = folder_.path();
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
                "\tПрофессор+\tРыцарь-\tНе определено\tНе определен\tНе определен\t\tfalse\n"
                "1\t06.08.2008\t12:30\tАнна\tИванова\tклиент\ttrue\tКрыса\tДракон\t9\tЛошадь\tЛев"
                "\tПрофессор+4\tВектор\tПрофессор+4\tРыцарь+\tРыцарь-\tВектор\t\tfalse\n");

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
  EXPECT_FALSE(fs::exists(dir_ / "cards.sqlite"));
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

TEST_F(CardsCommand, OldStyleCardsKeepTheDateAsTypedThroughExportAndImport) {
  // A day only the old style has; its chart is of 13.03.1900.
  const CliRun added = cards({"add", "29.02.1900", "12:30", "--old-style", "--name", "Анна"});
  ASSERT_EQ(added.status, 0) << added.err;
  const CliRun refused = cards({"add", "01.02.1918", "--old-style"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err,
            "zentarile-cli: old style applies from 05.10.1582 to 31.01.1918: Russia used the new "
            "style from 14.02.1918\n");

  const CliRun json = cards({"export", "--format", "json"});
  ASSERT_EQ(json.status, 0) << json.err;
  const auto cardsJson = nlohmann::json::parse(json.out);
  ASSERT_EQ(cardsJson.size(), 1u);  // the refused one saved nothing
  EXPECT_EQ(cardsJson[0]["date"], "29.02.1900");
  EXPECT_EQ(cardsJson[0]["oldStyle"], true);
  const std::string day = cardsJson[0]["day"];
  const CliRun newStyle = runCli({"chart", "13.03.1900", "12:30", "--json"});
  // The card keeps the day sign's number.
  EXPECT_EQ(std::to_string(nlohmann::json::parse(newStyle.out)["daySign"].get<int>()), day)
      << newStyle.out;

  // CSV out, and into another card file: the same date, mark and chart.
  const CliRun csv = cards({"export"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  writeFile(dir_ / "old.csv", csv.out);
  const CliRun imported = cards({"import", (dir_ / "old.csv").string()}, "", "copy.sqlite");
  ASSERT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(cards({"export"}, "", "copy.sqlite").out, csv.out);

  // --old-style marks the rows without their own mark.
  writeFile(dir_ / "plain.csv", "date,time,name\n26.05.1799,12:30,Пётр\n");
  ASSERT_EQ(
      cards({"import", (dir_ / "plain.csv").string(), "--old-style"}, "", "plain.sqlite").status,
      0);
  const auto plain =
      nlohmann::json::parse(cards({"export", "--format", "json"}, "", "plain.sqlite").out);
  EXPECT_EQ(plain[0]["date"], "26.05.1799");
  EXPECT_EQ(plain[0]["oldStyle"], true);
  EXPECT_EQ(plain[0]["day"],
            std::to_string(nlohmann::json::parse(
                               runCli({"chart", "06.06.1799", "12:30", "--json"}).out)["daySign"]
                               .get<int>()));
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
    // A card that program saved: its chart, no birth data.
    ASSERT_TRUE(create.exec(QStringLiteral(
        "INSERT INTO natal_cards VALUES ('Крыса', 'Вектор', 'Профессор+4', 'Анна', '', "
        "'Рыцарь+', 'Профессор+4', 'Лев', 'Вектор', 'Рыцарь-', 'Дракон', '9', 'Лошадь', 0, '')")))
        << create.lastError().text().toStdString();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("legacy"));

  const CliRun csv = cards({"export"}, "", "legacy.sqlite");
  EXPECT_EQ(csv.out,
            kExportHeader +
                ",,Анна,,,false,Крыса,Дракон,9,Лошадь,Лев,Профессор+4,Вектор,Профессор+4,Рыцарь+,"
                "Рыцарь-,Вектор,,false,\n");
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
  EXPECT_EQ(r.out, "imported 1 card, skipped 2 bad lines\n");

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
  EXPECT_EQ(down.err,
            "zentarile-cli: Cannot open the card file cards on 127.0.0.1: Connection refused\n");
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

// The real program with its standard error on a terminal, so that it draws
// its progress bar: the line a test waits for before it strikes.
class ProgramOnTerminal {
 public:
  explicit ProgramOnTerminal(const std::vector<std::string>& args) {
    int terminal = -1;
    if (::openpty(&master_, &terminal, nullptr, nullptr, nullptr) != 0) {
      ADD_FAILURE() << "no terminal: " << std::strerror(errno);
      return;
    }
    termios raw{};
    ::tcgetattr(terminal, &raw);
    ::cfmakeraw(&raw);  // the bytes as written, no "\r\n" for "\n"
    ::tcsetattr(terminal, TCSANOW, &raw);
    child_ = ::fork();
    if (child_ == 0) {
      ::dup2(terminal, STDERR_FILENO);
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, STDOUT_FILENO);
      std::vector<char*> argv{const_cast<char*>(ZENTARILE_CLI_PATH)};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(ZENTARILE_CLI_PATH, argv.data());
      ::_exit(127);
    }
    ::close(terminal);
  }
  ~ProgramOnTerminal() {
    if (child_ > 0 && !finished_) {
      ::kill(child_, SIGKILL);
      wait();
    }
    if (master_ >= 0) ::close(master_);
  }

  // Reads standard error until `text` shows; false when it ended first.
  bool waitFor(const std::string& text) {
    while (err_.find(text) == std::string::npos) {
      if (!readSome()) return false;
    }
    return true;
  }
  void kill() { ::kill(child_, SIGKILL); }
  // The wait status, once standard error has been read to its end.
  int wait() {
    while (readSome()) {
    }
    int status = 0;
    ::waitpid(child_, &status, 0);
    finished_ = true;
    return status;
  }
  // Standard error without the progress bar.
  std::string messages() const {
    static const std::regex bar("\r\\[[#-]+\\] +[0-9]+%  [0-9]+ cards|\r\x1b\\[K");
    return std::regex_replace(err_, bar, "");
  }

 private:
  bool readSome() {
    char buffer[4096];
    const ssize_t got = ::read(master_, buffer, sizeof buffer);
    if (got <= 0) return false;  // EIO once the program has closed the terminal
    err_.append(buffer, static_cast<std::size_t>(got));
    return true;
  }

  int master_ = -1;
  pid_t child_ = -1;
  bool finished_ = false;
  std::string err_;
};

std::string manyCards(int count) {
  std::string input = "date,time,name\n";
  for (int i = 0; i < count; ++i) input += "06.08.2008,12:30,Анна " + std::to_string(i) + "\n";
  return input;
}

TEST_F(CardsCommand, KilledImportLeavesTheCardFileAsBefore) {
  ASSERT_EQ(cards({"add", "15.03.1985", "--name", "Борис"}).status, 0);
  ASSERT_EQ(cards({"add", "01.01.2000", "--name", "Вера"}).status, 0);
  const std::string before = cards({"export", "--format", "json"}).out;
  writeFile(dir_ / "many.csv", manyCards(200000));

  ProgramOnTerminal import({"cards", "import", (dir_ / "many.csv").string(), "--store", url()});
  // Well past SQLite's page cache: the file itself holds new pages by now.
  ASSERT_TRUE(import.waitFor("] 30%")) << import.messages();
  import.kill();
  ASSERT_TRUE(WIFSIGNALED(import.wait()));

  EXPECT_TRUE(fs::exists(dir_ / "cards.sqlite-wal")) << "the import was not under way";
  EXPECT_EQ(cards({"export", "--format", "json"}).out, before);
  // And the next run of the same import is whole.
  const CliRun again = cards({"import", (dir_ / "many.csv").string()});
  EXPECT_EQ(again.out, "imported 200,000 cards\n");
}

TEST_F(CardsCommand, ImportingTheSameFileTwiceAddsNothing) {
  ASSERT_EQ(cards({"add", "06.08.2008", "12:30", "--name", "Анна 1"}).status, 0);
  writeFile(dir_ / "cards.csv", manyCards(1500) + "06.08.2008,12:30,Анна 7\n");
  // "Анна 1" was there before; the second "Анна 7" is a card of the file's own.
  EXPECT_EQ(cards({"import", (dir_ / "cards.csv").string()}).out,
            "imported 1,500 cards, skipped 1 card already in the card file\n");
  EXPECT_EQ(cards({"import", (dir_ / "cards.csv").string()}).out,
            "imported 0 cards, skipped 1,501 cards already in the card file\n");
}

// The check reads every page; a page overwritten in the middle of the file
// is found there, and the card file is left as it was.
TEST_F(CardsCommand, CheckSaysWhetherTheCardFileIsWhole) {
  writeFile(dir_ / "cards.csv", manyCards(300));
  ASSERT_EQ(cards({"import", (dir_ / "cards.csv").string()}).status, 0);
  const CliRun whole = cards({"check"});
  EXPECT_EQ(whole.status, 0) << whole.err;
  EXPECT_EQ(whole.out,
            "the card file " + (dir_ / "cards.sqlite").string() + " is whole: 300 cards\n");

  std::string bytes = readFile(dir_ / "cards.sqlite");
  ASSERT_GT(bytes.size(), 5u * 4096);
  for (std::size_t i = 3 * 4096; i < 4 * 4096; ++i) bytes[i] = static_cast<char>(0xA5 ^ i);
  writeFile(dir_ / "cards.sqlite", bytes);
  const CliRun damaged = cards({"check"});
  EXPECT_EQ(damaged.status, 2);
  EXPECT_EQ(damaged.out, "");
  EXPECT_NE(damaged.err.find((dir_ / "cards.sqlite").string() +
                             " is not a card file: the file is damaged ("),
            std::string::npos)
      << damaged.err;
  EXPECT_EQ(readFile(dir_ / "cards.sqlite"), bytes);
}

TEST_F(CardsCommand, CheckNamesWhatTheCardFileLacksAndRepairMakesIt) {
  ASSERT_EQ(cards({"add", "06.08.2008", "12:30", "--name", "Анна"}).status, 0);
  {
    int argc = 1;
    char name[] = "cards_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    test::Connection other(QString::fromStdString(url()));
    other.run(QStringLiteral("DROP INDEX natal_cards_by_name"));
  }
  const std::string whole =
      "the card file " + (dir_ / "cards.sqlite").string() + " is whole: 1 card\n";
  const CliRun lacking = cards({"check"});
  EXPECT_EQ(lacking.status, 1) << lacking.err;
  EXPECT_EQ(lacking.out, whole +
                             "missing: the index that sorts by Name (natal_cards_by_name)\n"
                             "opening it to save cards makes them again: zentarile-cli cards "
                             "check --repair --store URL\n");
  const CliRun repaired = cards({"check", "--repair"});
  EXPECT_EQ(repaired.status, 0) << repaired.err;
  EXPECT_EQ(repaired.out, whole);
}

// `cards list --search` asks what the search box of "Картотека" asks.
TEST_F(CardsCommand, ListSearchesAndCountsAsTheWindowDoes) {
  ASSERT_EQ(cards({"add", "06.08.2008", "12:30", "--name", "Анна", "--family", "Иванова"}).status,
            0);
  ASSERT_EQ(cards({"add", "15.03.1985", "09:05", "--name", "Пётр", "--family", "Иванов"}).status,
            0);
  ASSERT_EQ(cards({"add", "01.01.2000", "--name", "Вера"}).status, 0);
  const auto names = [](const std::string& listed) {
    std::vector<std::string> found;
    std::istringstream lines(listed);
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
      std::istringstream cells(line);
      std::string id, date, time, name;
      std::getline(cells, id, '\t');
      std::getline(cells, date, '\t');
      std::getline(cells, time, '\t');
      std::getline(cells, name, '\t');
      found.push_back(name);
    }
    return found;
  };
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> names;  // newest first
    const char* count;
  } kCases[] = {
      {{"--search", "иванов"}, {"Пётр", "Анна"}, "2\n"},
      {{"--search", "ПЕТР иванов"}, {"Пётр"}, "1\n"},  // every word, folded
      {{"--search", "крыса"}, {"Анна"}, "1\n"},        // the chart's texts too
      {{"--search", "никто"}, {}, "0\n"},
      {{"--search", ""}, {"Вера", "Пётр", "Анна"}, "3\n"},
      {{"--search", "иванов", "--limit", "1"}, {"Пётр"}, nullptr},
      {{"--limit", "2"}, {"Вера", "Пётр"}, nullptr},
  };
  for (const auto& c : kCases) {
    std::vector<std::string> list{"list"};
    list.insert(list.end(), c.args.begin(), c.args.end());
    const CliRun listed = cards(list);
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(names(listed.out), c.names) << c.args[1];
    if (!c.count) continue;
    list.push_back("--count");
    const CliRun counted = cards(list);
    EXPECT_EQ(counted.out, c.count) << c.args[1];
  }
  std::string pasted;
  for (int i = 0; i < 20; ++i) pasted += "слово" + std::to_string(i) + " ";
  const CliRun many = cards({"list", "--search", pasted, "--count"});
  EXPECT_EQ(many.status, 0);
  EXPECT_EQ(many.out, "0\n");
  EXPECT_EQ(many.err,
            "zentarile-cli: only the first 16 words are searched; 4 more were left out\n");
}

// An older card file is brought up when a command saves into it, and
// says so; the copy it keeps reads as the card file of before.
TEST_F(CardsCommand, AnOlderCardFileIsBroughtUpAndSaysWhereItsCopyIs) {
  {
    int argc = 1;
    char name[] = "cards_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    test::Connection older(QString::fromStdString(url()));
    older.run(QStringLiteral(
        "CREATE TABLE natal_cards (id INTEGER PRIMARY KEY AUTOINCREMENT, \"Year\" TEXT NOT NULL "
        "DEFAULT '', \"REVERS\" TEXT NOT NULL DEFAULT '', \"AVERS\" TEXT NOT NULL DEFAULT '', "
        "\"Name\" TEXT NOT NULL DEFAULT '', \"Family Name\" TEXT NOT NULL DEFAULT '', "
        "\"Position\" TEXT NOT NULL DEFAULT '', \"StressR\" TEXT NOT NULL DEFAULT '', "
        "\"Zodiak\" TEXT NOT NULL DEFAULT '', \"Accept\" TEXT NOT NULL DEFAULT '', \"AltEgo\" "
        "TEXT NOT NULL DEFAULT '', \"Month\" TEXT NOT NULL DEFAULT '', \"Day\" TEXT NOT NULL "
        "DEFAULT '', \"Hour\" TEXT NOT NULL DEFAULT '', \"Owner\" BOOLEAN NOT NULL DEFAULT 0, "
        "\"Comment\" TEXT NOT NULL DEFAULT '', \"BirthDate\" TEXT NOT NULL DEFAULT '', "
        "\"BirthTime\" TEXT NOT NULL DEFAULT '')"));
    older.run(QStringLiteral("INSERT INTO natal_cards (\"Name\") VALUES ('Старая')"));
  }
  const CliRun added = cards({"add", "06.08.2008", "12:30", "--name", "Анна"});
  EXPECT_EQ(added.status, 0);
  const std::string path = (dir_ / "cards.sqlite").string();
  EXPECT_EQ(added.err, "zentarile-cli: The card file " + path +
                           " was brought up to date; a copy of it as it was is kept as " + path +
                           ".before-v6.\n");
  EXPECT_EQ(cards({"list", "--count"}).out, "2\n");
  EXPECT_EQ(cards({"list", "--count"}, "", "cards.sqlite.before-v6").out, "1\n");
  // Only once.
  EXPECT_EQ(cards({"add", "15.03.1985"}).err, "");
}

mode_t modeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 0777;
}

TEST_F(CardsCommand, AMistypedOrForeignCardFileIsNeverCreatedOrWritten) {
  const std::string missing = (dir_ / "cadrs.sqlite").string();
  const std::string noFolder = (dir_ / "no" / "cards.sqlite").string();
  const std::string text = (dir_ / "cards.csv").string();
  writeFile(text, "date,time\n06.08.2008,12:30\n");
  const struct {
    std::vector<std::string> args;
    std::string store;
    std::string err;
  } kCases[] = {
      {{"list"}, missing, "no card file at " + missing},
      {{"export"}, missing, "no card file at " + missing},
      {{"list", "--json"}, noFolder, "no card file at " + noFolder},
      // Writing commands make a file, but never a folder away from the default.
      {{"add", "06.08.2008"},
       noFolder,
       "Cannot create the card file " + noFolder + ": there is no folder " +
           (dir_ / "no").string()},
      {{"import", text},
       noFolder,
       "Cannot create the card file " + noFolder + ": there is no folder " +
           (dir_ / "no").string()},
      // Someone's CSV given as the card file: every command refuses it.
      {{"list"}, text, text + " is not a card file: file is not a database"},
      {{"export", "--format", "json"}, text, text + " is not a card file: file is not a database"},
      {{"add", "06.08.2008"}, text, text + " is not a card file: file is not a database"},
      {{"import", text}, text, text + " is not a card file: file is not a database"},
      // Memory keeps nothing: refused before anything happens.
      {{"add", "06.08.2008"},
       ":memory:",
       "Invalid store URL: a card file must be a file; ':memory:' would keep nothing"},
      {{"import", text},
       ":memory:",
       "Invalid store URL: a card file must be a file; ':memory:' would keep nothing"},
  };
  for (const auto& c : kCases) {
    std::vector<std::string> args = {"cards"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"--store", "sqlite:" + c.store});
    const CliRun r = runCli(args);
    EXPECT_EQ(r.status, 2) << c.err;
    EXPECT_EQ(r.err, "zentarile-cli: " + c.err + "\n");
  }
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_FALSE(fs::exists(dir_ / "no"));
  EXPECT_EQ(readFile(text), "date,time\n06.08.2008,12:30\n");

  // Where the folder exists, writing commands make the card file, for its owner only.
  const std::string fresh = (dir_ / "fresh.sqlite").string();
  EXPECT_EQ(runCli({"cards", "add", "06.08.2008", "--store", "sqlite:" + fresh}).status, 0);
  EXPECT_EQ(modeOf(fresh), 0600u);
}

// The environment a test sets for the in-process program, restored after it.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(CardsCommand, TheDefaultCardFileGetsItsFoldersPrivately) {
  const ScopedEnvironment data("XDG_DATA_HOME", (dir_ / "data").string());
  const ScopedEnvironment config("XDG_CONFIG_HOME", (dir_ / "config").string());
  const CliRun r = runCli({"cards", "add", "06.08.2008"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(modeOf(dir_ / "data"), 0700u);
  EXPECT_EQ(modeOf(dir_ / "data" / "Zentarile"), 0700u);
  EXPECT_EQ(modeOf(dir_ / "data" / "Zentarile" / "natal_cards.sqlite"), 0600u);
}

TEST_F(CardsCommand, ListAndExportGiveTheirOrdersFromTheCardFile) {
  writeFile(dir_ / "cards.csv", manyCards(2500));
  ASSERT_EQ(cards({"import", (dir_ / "cards.csv").string()}).status, 0);
  const nlohmann::json newest = nlohmann::json::parse(cards({"list", "--json"}).out);
  const nlohmann::json oldest = nlohmann::json::parse(cards({"export", "--format", "json"}).out);
  ASSERT_EQ(newest.size(), 2500u);
  ASSERT_EQ(oldest.size(), 2500u);
  for (std::size_t i = 0; i < 2500; ++i) {
    EXPECT_EQ(oldest[i]["name"], "Анна " + std::to_string(i));
    EXPECT_EQ(newest[2499 - i], oldest[i]);
  }
  // No cards: an empty array, as before.
  writeFile(dir_ / "none.csv", "date,time,name\n");
  ASSERT_EQ(cards({"import", (dir_ / "none.csv").string()}, "", "empty.sqlite").status, 0);
  EXPECT_EQ(cards({"export", "--format", "json"}, "", "empty.sqlite").out, "[]\n");
}

}  // namespace

// A large import beside a session that reads all the while (a window, psql)
// goes through, whatever the statement timeout says, and leaves every index.
TEST(CardsOnAServer, ALargeImportGoesThroughWhileAnotherSessionReads) {
  int argc = 1;
  char name[] = "cards_tests";
  char* argv[] = {name, nullptr};
  const QCoreApplication app(argc, argv);
  std::string skipReason;
  auto db = test::TestDatabase::create(test::Backend::Postgres, skipReason);
  if (!db) GTEST_SKIP() << skipReason;
  const test::TempFolder dir("read");
  fs::create_directories(dir / "Zentarile");
  // Far shorter than the import takes.
  writeFile(dir / "Zentarile" / "Zentarile.conf", "[store]\nstatementTimeoutSeconds=1\n");
  writeFile(dir / "many.csv", manyCards(60000));
  const ScopedEnvironment config("XDG_CONFIG_HOME", dir.path().string());
  const std::string store = db->url().toStdString();
  ASSERT_EQ(runCli({"cards", "add", "15.03.1985", "--store", store}).status, 0);
  test::Connection reader(db->url());
  reader.run(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ"));
  reader.run(QStringLiteral("SELECT count(*) FROM natal_cards"));

  const test::ProgramRun import = test::runProgram(
      ZENTARILE_CLI_PATH, {"cards", "import", (dir / "many.csv").string(), "--store", store},
      test::Output::Captured);
  EXPECT_EQ(import.status, 0) << import.err;
  EXPECT_EQ(import.out, "imported 60,000 cards\n");
  reader.run(QStringLiteral("COMMIT"));
  const test::ProgramRun check = test::runProgram(
      ZENTARILE_CLI_PATH, {"cards", "check", "--store", store}, test::Output::Captured);
  EXPECT_EQ(check.status, 0) << check.out << check.err;
  const test::ProgramRun found = test::runProgram(
      ZENTARILE_CLI_PATH, {"cards", "list", "--search", "анна 59999", "--count", "--store", store},
      test::Output::Captured);
  EXPECT_EQ(found.out, "1\n") << found.err;
}

// The import, killed in the middle of a PostgreSQL server's work, says so in
// one sentence and leaves nothing behind; Qt's own warnings stay off the terminal.
TEST(CardsOnAServer, LostConnectionMidImportImportsNothingAndSaysSo) {
  int argc = 1;
  char name[] = "cards_tests";
  char* argv[] = {name, nullptr};
  const QCoreApplication app(argc, argv);
  std::string skipReason;
  auto db = test::TestDatabase::create(test::Backend::Postgres, skipReason);
  if (!db) GTEST_SKIP() << skipReason;
  const test::TempFolder dir("pg");
  writeFile(dir / "many.csv", manyCards(100000));
  const std::string store = db->url().toStdString();
  ASSERT_EQ(runCli({"cards", "add", "15.03.1985", "--store", store}).status, 0);

  ProgramOnTerminal import({"cards", "import", (dir / "many.csv").string(), "--store", store});
  ASSERT_TRUE(import.waitFor("] 20%")) << import.messages();
  db->exec(
      QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                     "WHERE datname = current_database() AND pid <> pg_backend_pid()"));
  const int status = import.wait();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(import.messages(),
            "\nzentarile-cli: Cannot import the cards: the connection to the server was lost; "
            "nothing was imported.\n");
  EXPECT_EQ(db->rowCount(), 1);
}

// A table another session has locked: each command gives up after the lock
// timeout (store/lockTimeoutSeconds, here 1 s) with a sentence, instead of
// waiting as long as the lock is held; an import, whose bound is its own
// progress, waits its turn and says so.
TEST(CardsOnAServer, ALockedCardFileIsBusyAndNothingChanges) {
  int argc = 1;
  char name[] = "cards_tests";
  char* argv[] = {name, nullptr};
  const QCoreApplication app(argc, argv);
  std::string skipReason;
  auto db = test::TestDatabase::create(test::Backend::Postgres, skipReason);
  if (!db) GTEST_SKIP() << skipReason;
  const test::TempFolder dir("lock");
  fs::create_directories(dir / "Zentarile");
  writeFile(dir / "Zentarile" / "Zentarile.conf", "[store]\nlockTimeoutSeconds=1\n");
  writeFile(dir / "cards.csv", "date,time,name\n01.07.1985,12:30,Анна\n");
  const ScopedEnvironment config("XDG_CONFIG_HOME", dir.path().string());
  const std::string store = db->url().toStdString();
  ASSERT_EQ(runCli({"cards", "add", "15.03.1985", "--store", store}).status, 0);
  const QString host = store::StoreUrl::parse(db->url())->host;

  test::Connection other(db->url());
  other.run(QStringLiteral("BEGIN"));
  other.run(QStringLiteral("LOCK TABLE natal_cards IN ACCESS EXCLUSIVE MODE"));
  const std::vector<std::string> kCommands[] = {
      {"cards", "add", "06.08.2008", "--store", store},
      {"cards", "list", "--store", store},
  };
  for (const auto& args : kCommands) {
    SCOPED_TRACE(args[1]);
    const test::ProgramRun run = test::runProgram(ZENTARILE_CLI_PATH, args, test::Output::Discard);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("the card file on " + host.toStdString() +
                           " is busy (locked by another session); nothing was changed"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("ERROR"), std::string::npos) << run.err;
  }
  // An import waits its turn, however long, and says that it waits.
  ProgramOnTerminal import({"cards", "import", (dir / "cards.csv").string(), "--store", store});
  EXPECT_TRUE(
      import.waitFor("zentarile-cli: waiting for another program to finish with the card "
                     "file\n"))
      << import.messages();
  other.run(QStringLiteral("ROLLBACK"));
  const int ended = import.wait();
  ASSERT_TRUE(WIFEXITED(ended)) << import.messages();
  EXPECT_EQ(WEXITSTATUS(ended), 0) << import.messages();
  EXPECT_EQ(db->rowCount(), 2);
}

// Each save opens the card file to write, which makes sure of its index: the
// server's notices about it ("already exists, skipping") never reach the user.
TEST(CardsOnAServer, SavesLeaveTheServersNoticesUnsaid) {
  int argc = 1;
  char name[] = "cards_tests";
  char* argv[] = {name, nullptr};
  const QCoreApplication app(argc, argv);
  std::string skipReason;
  auto db = test::TestDatabase::create(test::Backend::Postgres, skipReason);
  if (!db) GTEST_SKIP() << skipReason;
  const std::string store = db->url().toStdString();
  for (int save = 0; save < 2; ++save) {
    const test::ProgramRun run =
        test::runProgram(ZENTARILE_CLI_PATH, {"cards", "add", "15.03.1985", "--store", store},
                         test::Output::Discard);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "") << "save " << save;
  }
  EXPECT_EQ(db->rowCount(), 2);
}

namespace {}  // namespace
}  // namespace zentarile
