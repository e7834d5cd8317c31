// compare --pdf / --png: the comparison sheet written from the command line.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "CliRunner.h"
#include "SheetCommandSupport.h"

namespace zentarile {
namespace {

namespace fs = std::filesystem;
using test::commandOutput;
using test::readFile;
using test::runCli;

class CompareSheetCommand : public test::SheetFolder {};

// One run writes both files and prints the table too. The names appear nowhere in the two people's
// arguments, so finding them in the PDF shows that --name-a and --name-b reached the sheet.
TEST_F(CompareSheetCommand, WritesTheSheetWithBothNamesAndEveryRelation) {
  const auto r =
      runCli({"compare", "06.08.2008 12:30", "15.03.1985 09:05", "--pdf", path("pair.pdf"), "--png",
              path("pair.png"), "--name-a", "Анна Петрова", "--name-b", "Борис"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("Вн.Вектор"), std::string::npos) << "the table is still printed";
  // The PNG signature; a file shorter than eight bytes gives a shorter string and fails the
  // comparison.
  EXPECT_EQ(readFile(path("pair.png")).substr(0, 8), "\x89PNG\r\n\x1a\n");
  const std::string text = commandOutput("pdftotext '" + path("pair.pdf") + "' -");
  for (const char* expected :
       {"Анна Петрова", "Борис", "06.08.2008", "15.03.1985", "09:05", "Шут+", "Шут-", "Вектор",
        "Вн.Вектор", "Рыцарь+", "Рыцарь-", "Обезъяна", "Кабан"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in " << text;
  }
}

// The first two pairs differ only in B's year, 1985 against 1986, and the third repeats the first.
// The repeat gives the difference its meaning: if images of the same pair could differ, for
// example by a time stamp, the first check would prove nothing.
TEST_F(CompareSheetCommand, DifferentPairsGiveDifferentImages) {
  ASSERT_EQ(runCli({"compare", "06.08.2008 12:30", "15.03.1985", "--png", path("1.png")}).status,
            0);
  ASSERT_EQ(runCli({"compare", "06.08.2008 12:30", "15.03.1986", "--png", path("2.png")}).status,
            0);
  ASSERT_EQ(runCli({"compare", "06.08.2008 12:30", "15.03.1985", "--png", path("3.png")}).status,
            0);
  EXPECT_NE(readFile(path("1.png")), readFile(path("2.png")));
  EXPECT_EQ(readFile(path("1.png")), readFile(path("3.png")));
}

TEST_F(CompareSheetCommand, BadPersonOrUnwritableFileWritesNothing) {
  auto r = runCli({"compare", "06.08.2008", "31.02.2001", "--pdf", path("pair.pdf")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "zentarile-cli: B: '31.02.2001' is not a valid date\n");
  // Both people are good this time, so only the missing folder can stop the run, and the status
  // changes from 1 to 2.
  r = runCli({"compare", "06.08.2008", "01.01.1990", "--pdf", path("missing/pair.pdf")});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.rfind("zentarile-cli: cannot write '" + path("missing/pair.pdf") + "': ", 0), 0u)
      << r.err;
  EXPECT_EQ(r.out, "");
  // Checked once for both runs: no sheet is left, and the folder "missing" was not created to make
  // room for one.
  EXPECT_TRUE(fs::is_empty(dir_));
}

// No --name option is given, so the names on the sheet can only come from the cards.
TEST_F(CompareSheetCommand, CardsCompareNamesTheSheetAfterTheCards) {
  const std::string store = "sqlite:" + path("cards.sqlite");
  ASSERT_EQ(runCli({"cards", "add", "06.08.2008", "12:30", "--name", "Анна", "--family", "Петрова",
                    "--store", store})
                .status,
            0);
  ASSERT_EQ(
      runCli({"cards", "add", "22.10.1582", "03:00", "--name", "Иван", "--store", store}).status,
      0);
  // In a new store the two cards just added are 1 and 2, so the order of the two adds above
  // decides who is A and who is B.
  const auto r =
      runCli({"cards", "compare", "1", "2", "--pdf", path("pair.pdf"), "--store", store});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = commandOutput("pdftotext '" + path("pair.pdf") + "' -");
  // Иван's card has a removed day, so its "изъят" must reach the sheet too.
  for (const char* expected : {"Анна Петрова", "Иван", "22.10.1582", "изъят"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in " << text;
  }
}

}  // namespace
}  // namespace zentarile
