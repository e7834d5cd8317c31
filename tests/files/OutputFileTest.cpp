// OutputFile: every file the program writes is whole or untouched.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QString>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "files/OutputFile.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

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
  // Names in the folder besides the ones given: temporary files left behind.
  std::vector<std::string> strays(std::initializer_list<std::string> expected) const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string n = entry.path().filename().string();
      if (std::find(expected.begin(), expected.end(), n) == expected.end()) found.push_back(n);
    }
    return found;
  }

  const test::TempFolder folder_{"output"};
  const fs::path& dir_ = folder_.path();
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

// What the writer gets when it runs as an ordinary user (nobody, when the
// test runs as root): the error message, empty on success.
std::string writeTextAsOrdinaryUser(const fs::path& path, const std::string& text) {
  if (::geteuid() != 0) return writeText(path, text);
  int result[2];
  if (::pipe(result) != 0) return "pipe failed";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(result[0]);
    constexpr uid_t kNobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
      ::_exit(3);
    const std::string error = writeText(path, text);
    const bool sent =
        ::write(result[1], error.data(), error.size()) == static_cast<ssize_t>(error.size());
    ::_exit(sent ? 0 : 4);
  }
  ::close(result[1]);
  std::string error;
  char block[512];
  ssize_t n;
  while ((n = ::read(result[0], block, sizeof block)) > 0) error.append(block, n);
  ::close(result[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? error : "the child failed";
}

// Files the user could not write with the shell's '>' stay as they are; so
// do files that a new one would take from their owner or from their other names.
TEST_F(OutputFileTest, FilesThatAreNotOursAreRefusedAndLeftAlone) {
  // A shared folder, as /tmp is: anyone may make files, each keeps their own.
  const fs::path shared = dir_ / "shared";
  fs::create_directories(shared);
  fs::permissions(shared, fs::perms(01777));
  const bool root = ::geteuid() == 0;
  const uid_t user = root ? 65534 : ::geteuid();
  const struct {
    const char* name;
    mode_t mode;
    bool ours;  // owned by the writer; else by root
    std::string error;
  } kCases[] = {
      {"read-only.pdf", 0444, true, "Permission denied"},
      {"theirs.pdf", 0644, false, "Permission denied"},
      // Writable by anyone, but the new file would be the writer's, not theirs.
      {"theirs-open.pdf", 0666, false,
       "the file belongs to another user, and a new one would be yours"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    if (!c.ours && !root) {
      std::cout << "skipped: a file of another user needs root to make\n";
      continue;
    }
    const fs::path file = shared / c.name;
    std::ofstream(file) << "old";
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    ASSERT_EQ(::chown(file.c_str(), c.ours ? user : 0, c.ours ? user : 0), 0);
    EXPECT_EQ(writeTextAsOrdinaryUser(file, "new"),
              "cannot write '" + file.string() + "': " + c.error);
    EXPECT_EQ(readFile(file), "old");
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, c.ours ? user : 0);
    EXPECT_EQ(after.st_mode & 07777, c.mode);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(shared), fs::directory_iterator()),
            root ? 3 : 1);  // no temporary file left

  // Two names of one file: a new file would split them, so the writer refuses.
  std::ofstream(dir_ / "a.csv") << "old";
  fs::create_hard_link(dir_ / "a.csv", dir_ / "b.csv");
  EXPECT_EQ(writeText(dir_ / "a.csv", "new"),
            "cannot write '" + (dir_ / "a.csv").string() +
                "': the file has other names (hard links), which a new file would not keep");
  EXPECT_EQ(readFile(dir_ / "a.csv"), "old");
  EXPECT_EQ(fs::hard_link_count(dir_ / "b.csv"), 2u);
}

TEST_F(OutputFileTest, SpecialFilesAreWrittenIntoOrRefusedNeverReplaced) {
  const fs::path socket = dir_ / "socket";
  {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
  }
  EXPECT_EQ(writeText(socket, "%PDF"),
            "cannot write '" + socket.string() + "': it is a socket, not a file");
  EXPECT_TRUE(fs::is_socket(socket));

  if (::geteuid() != 0) GTEST_SKIP() << "making a block device needs root";
  // A loop disk with nothing behind it: written into, which fails with the
  // system's reason (no such device, or no space on it); still a device.
  const fs::path disk = dir_ / "disk";
  if (::mknod(disk.c_str(), S_IFBLK | 0600, makedev(7, 250)) != 0)
    GTEST_SKIP() << "cannot make a block device here: " << std::strerror(errno);
  const std::string written = writeText(disk, "%PDF");
  EXPECT_TRUE(written == "cannot write '" + disk.string() + "': No such device or address" ||
              written == "cannot write '" + disk.string() + "': No space left on device")
      << written;
  EXPECT_TRUE(fs::is_block_file(disk));
  // One the writer may not write: refused, as the shell's '>' would be.
  ASSERT_EQ(::chmod(disk.c_str(), 0644), 0);
  EXPECT_EQ(writeTextAsOrdinaryUser(disk, "%PDF"),
            "cannot write '" + disk.string() + "': Permission denied");
  EXPECT_TRUE(fs::is_block_file(disk));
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
