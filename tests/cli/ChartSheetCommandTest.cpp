// chart --pdf / --png: the sheet written from the command line.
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
using test::runCli;

// TEST_F takes the suite's name from a class, so this empty one gives the shared fixture a name of
// its own for these tests.
class ChartSheetCommand : public test::SheetFolder {};

// Returns the first bytes of a file, or fewer if it is shorter. The buffer is made at full size
// and then cut to what was really read, so a file that cannot be opened gives an empty string and
// not a row of zero bytes.
std::string head(const std::string& file, std::size_t bytes) {
  std::ifstream in(file, std::ios::binary);
  std::string data(bytes, '\0');
  in.read(data.data(), static_cast<std::streamsize>(bytes));
  data.resize(static_cast<std::size_t>(in.gcount()));
  return data;
}

TEST_F(ChartSheetCommand, WritesPdfAndPngWithoutADisplay) {
  const auto r = runCli({"chart", "06.08.2008", "12:30", "--pdf", path("karta.pdf"), "--png",
                         path("karta.png"), "--name", "Анна Петрова"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");  // no Qt chatter
  EXPECT_NE(r.out.find("Обезъяна"), std::string::npos) << "the chart is still printed";
  EXPECT_EQ(files(), (std::vector<std::string>{"karta.pdf", "karta.png"}));

  // The eight bytes that open every PNG file. None of them is zero, so the literal can be compared
  // as an ordinary C string.
  EXPECT_EQ(head(path("karta.png"), 8), "\x89PNG\r\n\x1a\n");
  const std::string info = commandOutput("pdfinfo '" + path("karta.pdf") + "'");
  // One chart must fit on one A4 page; a layout that grows too tall would show up here as a second
  // page.
  EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
  EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
  const std::string text = commandOutput("pdftotext '" + path("karta.pdf") + "' -");
  for (const char* expected : {"Вирантная карта", "Анна Петрова", "06.08.2008", "12:30",
                               "Профессор+4", "Рыцарь+", "Лошадь"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in " << text;
  }
}

// The date and time are good, so only the writing can fail. Standard output must be empty all the
// same, which means the chart may not be printed until the files are known to be written.
TEST_F(ChartSheetCommand, UnwritableFileFailsAndPrintsNothing) {
  const auto plain = path("plain");
  // The temporary stream is closed at the end of this statement, so the file is on disk before the
  // first run.
  std::ofstream(plain).put('x');
  const struct {
    std::vector<std::string> args;
    std::string file;
  } kCases[] = {
      {{"--pdf", path("missing/karta.pdf")}, path("missing/karta.pdf")},
      {{"--png", plain + "/karta.png"}, plain + "/karta.png"},  // below a plain file
      {{"--pdf", "/proc/karta.pdf"}, "/proc/karta.pdf"},        // fails for root too
  };
  for (const auto& c : kCases) {
    std::vector<std::string> args = {"chart", "06.08.2008", "12:30"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = runCli(args);
    EXPECT_EQ(r.status, 2) << c.file;
    EXPECT_EQ(r.err.rfind("zentarile-cli: cannot write '" + c.file + "': ", 0), 0u) << r.err;
    EXPECT_EQ(r.out, "");
  }
  // Neither a partly written sheet nor a new folder "missing" may be left behind.
  EXPECT_EQ(files(), std::vector<std::string>{"plain"});
}

// The date is judged before the file is touched: the status is 1, for bad input, and the folder
// stays empty.
TEST_F(ChartSheetCommand, BadDateWritesNoFile) {
  const auto r = runCli({"chart", "31.02.2000", "--pdf", path("karta.pdf")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "zentarile-cli: '31.02.2000' is not a valid date\n");
  EXPECT_TRUE(files().empty());
}

// Page by page, oldest card first: one sheet per card, with its name.
TEST_F(ChartSheetCommand, CardsExportPdfHasOnePagePerCard) {
  // The store lies in the test's own folder, so the cards and their order come from this test
  // alone.
  const std::string store = "sqlite:" + path("cards.sqlite");
  const std::vector<std::string> kCards[] = {
      {"06.08.2008", "12:30", "--name", "Анна", "--family", "Петрова"},
      {"31.10.1582", "13:00", "--name", "Иван"},
      {"07.04.1900", "01:00", "--family", "Мартынова"},
  };
  // Copied on purpose: each run needs the command put before the card's arguments and the store
  // after them, and kCards is const.
  for (std::vector<std::string> args : kCards) {
    args.insert(args.begin(), {"cards", "add"});
    args.insert(args.end(), {"--store", store});
    ASSERT_EQ(runCli(args).status, 0);
  }
  const auto r = runCli({"cards", "export", "--pdf", path("cards.pdf"), "--store", store});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The PDF is the whole result of the export, so unlike `chart --pdf` nothing is printed.
  EXPECT_EQ(r.out, "");
  const std::string info = commandOutput("pdfinfo '" + path("cards.pdf") + "'");
  EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
  // Pages follow the order in which the cards were added. The birth dates run 2008, 1582, 1900, so
  // sorting by date would put the wrong card on a page and fail.
  const struct {
    int page;
    const char* name;
    const char* result;
  } kPages[] = {
      {1, "Анна Петрова", "Обезъяна"},
      {2, "Иван", "изъят"},
      {3, "Мартынова", "Крыса"},
  };
  for (const auto& p : kPages) {
    // -f and -l with the same number read a single page, so a name that landed on another page is
    // not found.
    const std::string text =
        commandOutput("pdftotext -f " + std::to_string(p.page) + " -l " + std::to_string(p.page) +
                      " '" + path("cards.pdf") + "' -");
    EXPECT_NE(text.find(p.name), std::string::npos) << p.page << ": " << text;
    EXPECT_NE(text.find(p.result), std::string::npos) << p.page << ": " << text;
  }
}

TEST_F(ChartSheetCommand, CardsExportPdfOfNoCardsWritesNothing) {
  // An empty card file: export never makes one.
  const std::string store = "sqlite:" + path("cards.sqlite");
  // Importing a header line with no records creates the store but puts no card in it.
  ASSERT_EQ(runCli({"cards", "import", "-", "--store", store}, "date\n").status, 0);
  const auto r = runCli({"cards", "export", "--pdf", path("cards.pdf"), "--store", store});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "zentarile-cli: no card to write to '" + path("cards.pdf") + "'\n");
  // The store is the only file: no empty PDF is left for a caller to take for a result.
  EXPECT_EQ(files(), std::vector<std::string>{"cards.sqlite"});
}

// The sheet is one output format and a CSV file or --format another, so asking for both is a usage
// error, and neither file may appear.
TEST_F(ChartSheetCommand, CardsExportPdfIsNotCombinedWithAnotherFormat) {
  for (const std::vector<std::string>& extra :
       {std::vector<std::string>{"--format", "json"}, {path("cards.csv")}}) {
    std::vector<std::string> args = {"cards", "export", "--pdf", path("cards.pdf")};
    args.insert(args.end(), extra.begin(), extra.end());
    const auto r = runCli(args);
    EXPECT_EQ(r.status, 2) << r.err;
  }
  EXPECT_TRUE(files().empty());
}

}  // namespace
}  // namespace zentarile
