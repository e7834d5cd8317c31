// group --pdf / --png: the group sheet written from the command line.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "CliRunner.h"
#include "ProgramRunner.h"
#include "SheetCommandSupport.h"

namespace zentarile {
namespace {

namespace fs = std::filesystem;
using test::commandOutput;
using test::readFile;
using test::runCli;

// Вера has no time and the last person no name, which the sheet shows as "время не указано" and
// "—".
const std::string kFamily =
    "name,date,time\n"
    "Анна,06.08.2008,12:30\n"
    "Борис,15.03.1985,09:05\n"
    "Вера,01.01.2000,\n"
    "Глеб,31.10.1582,13:00\n"
    ",07.04.1900,01:00\n";

// Two tests expect dir_ to be empty after a refusal, so they pass the people as standard input and
// put no file of their own there.
class GroupSheetCommand : public test::SheetFolder {};

// The number of pages pdfinfo reads in a file.
std::string pages(const std::string& pdf) {
  // sed strips the label and keeps the line break, so callers compare with "4\n". The path goes
  // into single quotes and must not contain one itself.
  return commandOutput("pdfinfo '" + pdf + "' | sed -n 's/^Pages: *//p'");
}

TEST_F(GroupSheetCommand, APagePerSignAndTheTextBesides) {
  auto r = runCli({"group", "--pdf", path("all.pdf")}, kFamily);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Час (строка → столбец)"), std::string::npos) << "the text is still printed";
  EXPECT_EQ(pages(path("all.pdf")), "4\n");
  // Both files come from one run, and --arrow may be repeated: each relation named gets its own "A
  // → B" line on the sheet.
  r = runCli({"group", "--sign", "hour", "--pdf", path("hour.pdf"), "--png", path("hour.png"),
              "--arrow", "Вн.Вектор", "--arrow", "КОРОЛЬ"},
             kFamily);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(pages(path("hour.pdf")), "1\n");
  // The lines as laid out, runs of spaces made one.
  const std::string text =
      commandOutput("pdftotext -layout '" + path("hour.pdf") + "' - | tr -s ' ' | sed 's/^ //'");
  // In the matrix row of Глеб, the fourth person, the dash falls in the fourth column, and the
  // third is "Не определен" because Вера has no time.
  for (const char* expected :
       {"Вирантная карта: группа\nЧас\n", "1 Анна 06.08.2008 12:30\n",
        "3 Вера 01.01.2000 время не указано\n", "5 — 07.04.1900 01:00\n",
        "4 Глеб КОРОЛЬ Рыцарь+ Не определен — Вектор\n", "A → B: Вн.Вектор\n", "A → B: КОРОЛЬ\n"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in " << text;
  }
  // The eight bytes of the PNG signature.
  EXPECT_EQ(readFile(path("hour.png")).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

TEST_F(GroupSheetCommand, APngOfSeveralPagesIsRefusedAndNothingIsWritten) {
  // Four pages would suit the PDF, yet it must not be left behind when the PNG is refused.
  const auto r = runCli({"group", "--png", path("all.png"), "--pdf", path("all.pdf")}, kFamily);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err,
            "zentarile-cli: the group sheet has 4 pages and a PNG file holds one: choose a sign "
            "with --sign, or write --pdf\n");
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(GroupSheetCommand, AFileThatCannotBeWrittenStopsTheOutput) {
  const auto r = runCli({"group", "--pdf", path("missing/g.pdf"), "--sign", "day"}, kFamily);
  EXPECT_EQ(r.status, 2);
  // rfind from position 0 tests for a prefix; the reason after the colon is left open.
  EXPECT_EQ(r.err.rfind("zentarile-cli: cannot write '" + path("missing/g.pdf") + "': ", 0), 0u)
      << r.err;
  // The text is held back as well, although a successful run prints it beside the sheet.
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(fs::is_empty(dir_));
}

// Through the program a user runs, which hands the sheet over to the one with Qt.
TEST_F(GroupSheetCommand, DashIsTheSheetOnStandardOutputAlone) {
  // runProgram takes standard input from a file, so the table is written out first.
  std::ofstream(path("family.csv"), std::ios::binary) << kFamily;
  const test::ProgramRun r =
      test::runProgram(ZENTARILE_CLI_PATH, {"group", "--pdf", "-", "--sign", "year"},
                       test::Output::Captured, path("family.csv"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, 5), "%PDF-");
  // The matrix text would land in the same stream and mix with the bytes of the PDF.
  EXPECT_EQ(r.out.find("(строка → столбец)"), std::string::npos);
}

}  // namespace
}  // namespace zentarile
