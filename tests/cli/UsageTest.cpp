// What the command line refuses instead of changing or ignoring it, and how
// it finds its way: versions, mistyped commands, the card file's URL.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "CliRunner.h"
#include "support/TempFolder.h"

namespace zentarile {
namespace {

namespace fs = std::filesystem;
using test::CliRun;
using test::runCli;

const std::string kUsageHint = "Run 'zentarile-cli --help' for usage.\n";

TEST(Usage, TextsThatWouldChangeOrBeIgnoredAreRefused) {
  const struct {
    std::vector<std::string> args;
    std::string err;
  } kCases[] = {
      // Not UTF-8: would be stored or drawn as U+FFFD.
      {{"chart", "06.08.2008", "--pdf", "x.pdf", "--name", "\xff"},
       "zentarile-cli: --name: not valid UTF-8 text\n" + kUsageHint},
      // Bytes that would read as invisible characters if taken one by one are no name either.
      {{"chart", "06.08.2008", "--pdf", "x.pdf", "--name", "\x85\xa0"},
       "zentarile-cli: --name: not valid UTF-8 text\n" + kUsageHint},
      {{"cards", "add", "06.08.2008", "--name", "\xc2"},
       "zentarile-cli: --name: not valid UTF-8 text\n" + kUsageHint},
      {{"compare", "06.08.2008", "01.07.1985", "--png", "a.png", "--name-b", "\x80"},
       "zentarile-cli: --name-b: not valid UTF-8 text\n" + kUsageHint},
      {{"cards", "add", "06.08.2008", "--family", "\xc3("},
       "zentarile-cli: --family: not valid UTF-8 text\n" + kUsageHint},
      // The card file would drop an invisible mark at the start of a text.
      {{"cards", "add", "06.08.2008", "--comment", "\xEF\xBB\xBFклиент"},
       "zentarile-cli: --comment: begins with an invisible byte order mark (U+FEFF), which the "
       "card file cannot keep\n" +
           kUsageHint},
      // A file name Qt would turn into another one.
      {{"chart", "06.08.2008", "--pdf", "a\xff.pdf"},
       "zentarile-cli: --pdf: the file name is not valid UTF-8\n" + kUsageHint},
      // Would write nothing and say nothing.
      {{"chart", "06.08.2008", "--png", ""},
       "zentarile-cli: --png: needs a file name\n" + kUsageHint},
      {{"cards", "export", "--pdf", ""}, "zentarile-cli: --pdf: needs a file name\n" + kUsageHint},
      // A name no sheet would show.
      {{"chart", "06.08.2008", "--name", "Анна"},
       "zentarile-cli: --name is used only with --pdf or --png\n"},
  };
  for (const auto& c : kCases) {
    const CliRun r = runCli(c.args);
    EXPECT_EQ(r.status, 2) << c.args[0] << ' ' << c.args[1];
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
}

// Every command's options that take a value, given an empty one in either
// form: a usage error naming the option, never the next argument taken as
// the value instead (an unset shell variable: --zone="$ZONE" FILE).
TEST(Usage, AnEmptyValueIsAnErrorNamingItsOption) {
  const struct {
    std::vector<std::string> args;
    std::string err;
  } kCases[] = {
      {{"chart", "01.07.1985", "--zone=", "12:30"}, "--zone: needs a value"},
      {{"chart", "01.07.1985", "--zone", "", "12:30"}, "--zone: needs a value"},
      {{"chart", "06.08.2008", "--near=", "12:30"}, "--near: needs a value"},
      {{"chart", "06.08.2008", "--near", "", "12:30"}, "--near: needs a value"},
      {{"chart", "06.08.2008", "--pdf=", "12:30"}, "--pdf: needs a file name"},
      {{"chart", "06.08.2008", "--png=", "12:30"}, "--png: needs a file name"},
      {{"chart", "06.08.2008", "--lang=", "12:30"}, "--lang"},
      {{"chart", "06.08.2008", "--pdf", "a.pdf", "--name=", "12:30"}, "--name: needs a value"},
      {{"batch", "--zone=", "people.csv"}, "--zone: needs a value"},
      // After a flag, which takes no value of its own.
      {{"chart", "06.08.2008", "--old-style", "--zone=", "12:30"}, "--zone: needs a value"},
      {{"batch", "--old-style", "--zone=", "people.csv"}, "--zone: needs a value"},
      {{"batch", "--candidates", "--near=", "people.csv"}, "--near: needs a value"},
      {{"compare", "01.07.1985", "02.07.1985", "--zone="}, "--zone: needs a value"},
      {{"compare", "--zone-a=", "01.07.1985", "02.07.1985"}, "--zone-a: needs a value"},
      {{"compare", "--zone-b=", "01.07.1985", "02.07.1985"}, "--zone-b: needs a value"},
      {{"compare", "01.07.1985", "02.07.1985", "--pdf", "a.pdf", "--name-a="},
       "--name-a: needs a value"},
      {{"compare", "01.07.1985", "02.07.1985", "--pdf", "a.pdf", "--name-b", ""},
       "--name-b: needs a value"},
      {{"cards", "add", "01.07.1985", "--zone=", "12:30"}, "--zone: needs a value"},
      {{"cards", "add", "01.07.1985", "--name=", "12:30"}, "--name: needs a value"},
      {{"cards", "--store=", "list"}, "--store: needs a value"},
      {{"cards", "list", "--store="}, "--store: needs a value"},
      {{"cards", "list", "--store", ""}, "--store: needs a value"},
      {{"cards", "export", "--format=", "a.csv"}, "--format"},
      {{"cards", "import", "--zone=", "a.csv"}, "--zone: needs a value"},
      {{"cards", "import", "a.csv", "--store="}, "--store: needs a value"},
      {{"cards", "compare", "1", "2", "--store="}, "--store: needs a value"},
      {{"cards", "relations", "1", "--sign="}, "--sign"},
      {{"cards", "relations", "1", "--relation="}, "--relation"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args[0] + ' ' + c.args[1] + ' ' + c.args[2]);
    const CliRun r = runCli(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.find("zentarile-cli: " + c.err), 0u) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

// A name the sheet or the card list would show as nothing.
TEST(Usage, ANameOfOnlyInvisibleCharactersIsRefused) {
  const char* kNames[] = {
      " ",                    // a space
      "\u200b",               // a zero-width space
      "\u202e",               // a right-to-left override
      "\u200b \u202e\u2066",  // all of them, and an isolate
      "\t",                   // a tab
  };
  for (const char* name : kNames) {
    SCOPED_TRACE(name);
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"chart", "06.08.2008", "--pdf", "a.pdf", "--name", name},
             {"compare", "06.08.2008", "01.07.1985", "--png", "a.png", "--name-a", name},
             {"cards", "add", "06.08.2008", "--name", name}}) {
      const CliRun r = runCli(args);
      EXPECT_EQ(r.status, 2);
      EXPECT_NE(r.err.find(": shows nothing: only spaces or invisible characters"),
                std::string::npos)
          << r.err;
    }
  }
  // A name in a right-to-left script, in its isolate, is a name.
  const test::TempFolder dir("rtl");
  const CliRun r = runCli({"cards", "add", "06.08.2008", "--name", "\u2067אבי\u2069", "--store",
                           "sqlite:" + (dir / "c.sqlite").string()});
  EXPECT_EQ(r.status, 0) << r.err;
}

// An option's value is the next argument, whatever it looks like, and only
// then does a file name follow: `--near 5 FILE` is not FILE 5.
TEST(Usage, OptionValuesBeforeTheFileAreTheirs) {
  const test::TempFolder dir("near");
  const std::string file = (dir / "in.csv").string();
  std::ofstream(file) << "06.08.2008,15:58\n";
  const CliRun before = runCli({"batch", "--candidates", "--near", "5", file});
  const CliRun after = runCli({"batch", file, "--candidates", "--near=5"});
  EXPECT_EQ(before.status, 0) << before.err;
  EXPECT_EQ(before.out, after.out);
  EXPECT_NE(before.out.find(",before\n"), std::string::npos) << before.out;
  // An empty value with '=' does not swallow the file that follows.
  const CliRun empty = runCli({"batch", "--candidates", "--near=", file});
  EXPECT_EQ(empty.status, 2);
}

TEST(Usage, UnknownCommandsNameTheNearestOne) {
  const struct {
    std::vector<std::string> args;
    std::string err;
  } kCases[] = {
      {{"chrt", "06.08.2008"}, "zentarile-cli: unknown command 'chrt'; did you mean 'chart'?\n"},
      {{"cards", "lsit"}, "zentarile-cli: unknown command 'lsit'; did you mean 'list'?\n"},
      // The value of --store is no command.
      {{"cards", "--store", "sqlite:x", "exprot"},
       "zentarile-cli: unknown command 'exprot'; did you mean 'export'?\n"},
      // Nothing near: the commands there are.
      {{"horoscope"},
       "zentarile-cli: unknown command 'horoscope'; the commands are chart, batch, "
       "compare, group, cards, zones\n"},
  };
  for (const auto& c : kCases) {
    const CliRun r = runCli(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.err + kUsageHint);
  }
}

TEST(Usage, VersionComesFromTheBuild) {
  const CliRun r = runCli({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string("zentarile ") + ZENTARILE_VERSION + "\n");
}

TEST(Usage, CardFileFromOptionThenEnvironment) {
  const test::TempFolder dir("usage");
  const std::string a = "sqlite:" + (dir / "a.sqlite").string();
  const std::string b = "sqlite:" + (dir / "b.sqlite").string();
  ::setenv("ZENTARILE_STORE", a.c_str(), 1);
  EXPECT_EQ(runCli({"cards", "add", "06.08.2008"}).out, "1\n");                // the environment's
  EXPECT_EQ(runCli({"cards", "--store", b, "add", "06.08.2008"}).out, "1\n");  // before the command
  EXPECT_EQ(runCli({"cards", "add", "06.08.2008", "--store", b}).out, "2\n");  // after it
  EXPECT_EQ(runCli({"cards", "add", "06.08.2008"}).out, "2\n");
  ::unsetenv("ZENTARILE_STORE");
}

TEST(Usage, ControlCharactersFromInputAreShownEscaped) {
  const test::TempFolder dir("escape");
  const std::string store = "sqlite:" + (dir / "cards.sqlite").string();
  ASSERT_EQ(runCli({"cards", "add", "06.08.2008", "--name", "\x1b]0;pwned\a", "--comment",
                    "a\tb\r\nc", "--store", store})
                .status,
            0);
  const CliRun list = runCli({"cards", "list", "--store", store});
  ASSERT_EQ(list.status, 0) << list.err;
  const std::string row = list.out.substr(list.out.find('\n') + 1);
  // One row, its cells still split by tabs only, nothing for the terminal to obey.
  EXPECT_NE(row.find("\t\\x1b]0;pwned\\x07\t"), std::string::npos) << row;
  EXPECT_NE(row.find("\ta\\tb\\r\\nc\t"), std::string::npos) << row;
  EXPECT_EQ(row.find('\x1b'), std::string::npos);

  // A message quoting a file name never carries its control characters raw.
  const CliRun r = runCli({"cards", "import", (dir / "no\rsuch.csv").string(), "--store", store});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.find('\r'), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("no\\rsuch.csv"), std::string::npos) << r.err;
}

TEST(Usage, ImportRefusesATextTheCardFileWouldChange) {
  const test::TempFolder dir("bom");
  const CliRun r =
      runCli({"cards", "import", "-", "--store", "sqlite:" + (dir / "cards.sqlite").string()},
             "date,name\n06.08.2008,\xEF\xBB\xBFАнна\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "line 2: the name begins with an invisible byte order mark (U+FEFF), which the card "
            "file cannot keep\n");
  EXPECT_EQ(r.out, "imported 0 cards, skipped 1 bad line\n");
}

}  // namespace
}  // namespace zentarile
