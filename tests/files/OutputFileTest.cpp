// OutputFile: every file the program writes is whole or untouched.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "files/OutputFile.h"
#include "support/SmallDisk.h"

namespace zentarile::files {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

QString name(const fs::path& path) {
  return QString::fromStdString(path.string());
}

// Writes `text` through an OutputFile; the error message, empty on success.
std::string writeText(const fs::path& path, const std::string& text) {
  OutputFile file(name(path));
  if (file.open()) file.stream() << text;
  return file.commit() ? std::string() : file.errorString().toStdString();
}

fs::perms permissions(const fs::path& path) {
  return fs::status(path).permissions();
}

class OutputFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zentarile-output-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Names in the folder besides the ones given: temporary files left behind.
  std::vector<std::string> strays(std::initializer_list<std::string> expected) const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string n = entry.path().filename().string();
      if (std::find(expected.begin(), expected.end(), n) == expected.end()) found.push_back(n);
    }
    return found;
  }

  fs::path dir_;
};

TEST_F(OutputFileTest, NewFileFollowsTheUmaskAndReplacedFileKeepsItsMode) {
  const mode_t previous = ::umask(027);
  EXPECT_EQ(writeText(dir_ / "new.csv", "a\n"), "");
  ::umask(previous);
  EXPECT_EQ(permissions(dir_ / "new.csv"), fs::perms(0640));

  std::ofstream(dir_ / "private.csv") << "old";
  fs::permissions(dir_ / "private.csv", fs::perms(0600));
  EXPECT_EQ(writeText(dir_ / "private.csv", "new"), "");
  EXPECT_EQ(readFile(dir_ / "private.csv"), "new");
  EXPECT_EQ(permissions(dir_ / "private.csv"), fs::perms(0600));
  EXPECT_EQ(strays({"new.csv", "private.csv"}), std::vector<std::string>());
}

TEST_F(OutputFileTest, SymlinkKeepsPointingAtTheReplacedFile) {
  std::ofstream(dir_ / "target.csv") << "old";
  fs::create_symlink("target.csv", dir_ / "link.csv");
  EXPECT_EQ(writeText(dir_ / "link.csv", "new"), "");
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.csv"));
  EXPECT_EQ(readFile(dir_ / "target.csv"), "new");
}

TEST_F(OutputFileTest, DevicesAndFifosAreWrittenIntoNotReplaced) {
  EXPECT_EQ(writeText("/dev/null", "rows\n"), "");
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  const fs::path fifo = dir_ / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] { received = readFile(fifo); });
  const std::string text(200'000, 'x');  // more than a pipe holds at once
  EXPECT_EQ(writeText(fifo, text), "");
  reader.join();
  EXPECT_EQ(received.size(), text.size());
  EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(OutputFileTest, FailuresLeaveTheOldFileAndNoTemporaryFile) {
  std::ofstream(dir_ / "keep.csv") << "old";
  const struct {
    fs::path path;
    std::string error;
  } kCases[] = {
      {"/dev/full", "cannot write '/dev/full': No space left on device"},
      {dir_, "cannot write '" + dir_.string() + "': it is a folder"},
      // A missing folder is not created.
      {dir_ / "missing" / "x.csv",
       "cannot write '" + (dir_ / "missing" / "x.csv").string() + "': No such file or directory"},
      {"", "cannot write '': the file name is empty"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(writeText(c.path, std::string(100'000, 'y')), c.error) << c.path;
  }
  // The writer itself giving up counts as a failure too.
  {
    OutputFile file(name(dir_ / "keep.csv"));
    ASSERT_TRUE(file.open());
    file.stream() << "half";
    file.fail(QStringLiteral("the picture could not be drawn"));
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(file.errorString().toStdString(), "cannot write '" + (dir_ / "keep.csv").string() +
                                                    "': the picture could not be drawn");
  }
  // So does a file abandoned half-way (an exception, an early return).
  {
    OutputFile file(name(dir_ / "keep.csv"));
    ASSERT_TRUE(file.open());
    file.stream() << "half";
  }
  EXPECT_EQ(readFile(dir_ / "keep.csv"), "old");
  EXPECT_EQ(strays({"keep.csv"}), std::vector<std::string>());
}

TEST_F(OutputFileTest, TwoWritersOfOneFileEachWriteAWholeFile) {
  // Each has a temporary file of its own; the last to finish wins, whole.
  OutputFile first(name(dir_ / "out.csv"));
  OutputFile second(name(dir_ / "out.csv"));
  ASSERT_TRUE(first.open());
  ASSERT_TRUE(second.open());
  const std::string a(300'000, 'a'), b(200'000, 'b');
  first.stream() << a;
  second.stream() << b;
  EXPECT_TRUE(second.commit());
  EXPECT_TRUE(first.commit());
  EXPECT_EQ(readFile(dir_ / "out.csv"), a);
  EXPECT_EQ(strays({"out.csv"}), std::vector<std::string>());
}

TEST_F(OutputFileTest, FullDiskKeepsTheOldFile) {
  test::SmallDisk disk;
  if (!disk.mount()) GTEST_SKIP() << disk.why();
  disk.put("cards.csv", "old");
  disk.fillLeaving(16 * 1024);  // room for the start of the new file only
  const fs::path target = disk.path() / "cards.csv";
  EXPECT_EQ(writeText(target, std::string(200'000, 'n')),
            "cannot write '" + target.string() + "': No space left on device");
  EXPECT_EQ(readFile(target), "old");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(disk.path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"cards.csv", "filler"}));
}

}  // namespace
}  // namespace zentarile::files
