// Output that cannot be written is an error with the system's reason, never
// a success with rows missing; a file that cannot be written whole is not
// written at all. Runs the real program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "CliRunner.h"
#include "ProgramRunner.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

namespace zentarile {
namespace {

namespace fs = std::filesystem;
using test::Output;
using test::ProgramRun;
using test::runProgram;

const std::string kProgram = ZENTARILE_CLI_PATH;
const std::string kNoSpace =
    "zentarile-cli: cannot write standard output: No space left on device\n";

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class StandardOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = "sqlite:" + (dir_ / "cards.sqlite").string();
    std::ofstream(dir_ / "births.txt") << "06.08.2008,12:30\n15.03.1985\n";
  }

  void addCard() {
    ASSERT_EQ(test::runCli({"cards", "add", "06.08.2008", "12:30", "--store", store_}).status, 0);
  }

  const test::TempFolder folder_{"stdout"};
  const fs::path& dir_ = folder_.path();
  std::string store_;
};

TEST_F(StandardOutput, AFullDeviceIsAnErrorForEveryCommand) {
  addCard();
  const std::vector<std::string> kCases[] = {
      {"chart", "06.08.2008", "12:30"},
      {"chart", "06.08.2008", "--json"},
      {"batch", (dir_ / "births.txt").string()},
      {"cards", "list", "--store", store_},
      {"cards", "list", "--json", "--store", store_},
      {"cards", "export", "-", "--store", store_},
      {"cards", "export", "--format", "json", "--store", store_},
  };
  for (const auto& args : kCases) {
    const ProgramRun r = runProgram(kProgram, args, Output::DevFull);
    EXPECT_EQ(r.status, 2) << args[0] << ' ' << args[1];
    EXPECT_EQ(r.err, kNoSpace) << args[0] << ' ' << args[1];
  }
}

TEST_F(StandardOutput, AClosedPipeEndsQuietly) {
  // More output than a pipe holds, so the program is still writing when it learns.
  std::ofstream many(dir_ / "many.txt");
  for (int i = 0; i < 20'000; ++i) many << "06.08.2008,12:30\n";
  many.close();
  addCard();
  const std::vector<std::string> kCases[] = {
      {"batch", (dir_ / "many.txt").string()},
      {"chart", "06.08.2008"},
      {"cards", "list", "--store", store_},
  };
  for (const auto& args : kCases) {
    const ProgramRun r = runProgram(kProgram, args, Output::ClosedPipe);
    EXPECT_EQ(r.signal, SIGPIPE) << args[0];
    EXPECT_EQ(r.err, "") << args[0];
  }
}

TEST_F(StandardOutput, FilesOnAFullDiskKeepTheirOldContent) {
  test::SmallDisk disk;
  if (!disk.mount(1024)) GTEST_SKIP() << disk.why();
  addCard();
  const struct {
    std::string file;
    std::vector<std::string> args;
  } kCases[] = {
      {"k.pdf", {"chart", "06.08.2008", "12:30", "--pdf"}},
      {"k.png", {"chart", "06.08.2008", "12:30", "--png"}},
      {"all.pdf", {"cards", "export", "--store", store_, "--pdf"}},
      {"cards.csv", {"cards", "export", "--store", store_}},
      {"cards.json", {"cards", "export", "--format", "json", "--store", store_}},
  };
  for (const auto& c : kCases) disk.put(c.file, "old");
  disk.fillLeaving(8 * 1024);  // room for a part of each new file only
  // A long comment makes the card exports larger than the room left.
  ASSERT_EQ(test::runCli({"cards", "add", "15.03.1985", "--comment", std::string(64 * 1024, 'c'),
                          "--store", store_})
                .status,
            0);
  for (const auto& c : kCases) {
    std::vector<std::string> args = c.args;
    args.push_back((disk.path() / c.file).string());
    const ProgramRun r = runProgram(kProgram, args, Output::Discard);
    EXPECT_EQ(r.status, 2) << c.file;
    EXPECT_EQ(r.err, "zentarile-cli: cannot write '" + (disk.path() / c.file).string() +
                         "': No space left on device\n")
        << c.file;
    EXPECT_EQ(readFile(disk.path() / c.file), "old") << c.file;
  }
  std::size_t names = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(disk.path())) ++names;
  EXPECT_EQ(names, std::size(kCases) + 1) << "a temporary file was left behind";
}

// A card file begun on a full disk is taken away again, not left as an
// empty file that every later command would refuse as no card file.
TEST_F(StandardOutput, ACardFileCreatedOnAFullDiskIsRemovedAgain) {
  test::SmallDisk disk;
  if (!disk.mount(1024)) GTEST_SKIP() << disk.why();
  disk.fillLeaving(0);
  const fs::path card = disk.path() / "new.sqlite";
  const ProgramRun r =
      runProgram(kProgram, {"cards", "add", "06.08.2008", "--store", "sqlite:" + card.string()},
                 Output::Discard);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(card));
  EXPECT_FALSE(fs::exists(card.string() + "-journal"));
}

}  // namespace
}  // namespace zentarile
