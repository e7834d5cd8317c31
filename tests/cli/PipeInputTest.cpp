// The real zentarile-cli reading its input from pipes, FIFOs, /dev/stdin and
// process substitution: each must give exactly what a regular file with the
// same bytes gives (rows, messages and their line numbers, exit status),
// whichever program the first line sends the command to.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempFolder.h"

namespace zentarile {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Outcome {
  std::string out, err, status;
};

class PipeInput : public ::testing::Test {
 protected:
  fs::path write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return dir_ / name;
  }

  // Runs `script` in bash, with $CLI the program and $DIR the folder; its
  // standard output and error and its exit status.
  Outcome run(const std::string& script) {
    const std::string command = "cd '" + dir_.string() + "' && CLI='" ZENTARILE_CLI_PATH "' DIR='" +
                                dir_.string() + "' bash -c '" + script +
                                "' >out 2>err; echo $? >status";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return {readFile(dir_ / "out"), readFile(dir_ / "err"), readFile(dir_ / "status")};
  }

  const test::TempFolder folder_{"pipes"};
  const fs::path& dir_ = folder_.path();
};

// Rows enough to fill several pipe buffers, a bad one near the end so its
// line number shows whether any line was lost.
std::string births(const std::string& header, const std::string& zone) {
  std::string text = header;
  for (int i = 0; i < 3000; ++i) {
    text += std::to_string(10 + i % 18) + ".0" + std::to_string(1 + i % 9) + "." +
            std::to_string(1950 + i % 60) + ",1" + std::to_string(i % 10) + ":30" + zone + "\n";
  }
  return text + "31.02.2000,12:00" + zone + "\n01.07.1985,12:30" + zone + "\n";
}

TEST_F(PipeInput, BatchReadsEveryKindOfInputAsARegularFile) {
  const struct {
    const char* name;
    std::string text;
  } kInputs[] = {
      {"no header", births("", "")},
      {"date,time", births("date,time\n", "")},
      // Goes to the program with time zones; the first line decides it.
      {"zones", births("date,time,zone\n", ",Europe/Moscow")},
      {"zones, CRLF and a byte order mark", births("\xEF\xBB\xBF"
                                                   "date,time,zone\r\n",
                                                   ",Asia/Tokyo")},
  };
  const struct {
    const char* name;
    const char* script;
  } kReaders[] = {
      {"pipe to standard input", "cat in.csv | $CLI batch"},
      {"pipe to -", "cat in.csv | $CLI batch -"},
      {"pipe to /dev/stdin", "cat in.csv | $CLI batch /dev/stdin"},
      {"process substitution", "$CLI batch <(cat in.csv)"},
      {"FIFO", "mkfifo fifo && { cat in.csv >fifo & } && $CLI batch fifo"},
      {"redirected file", "$CLI batch <in.csv"},
      // The header arrives in pieces: the first line is waited for, not guessed.
      {"slow writer", "{ head -c 7 in.csv; sleep 0.3; tail -c +8 in.csv; } | $CLI batch"},
      // Options before the file, values included.
      {"options first", "cat in.csv | $CLI batch --candidates --near 5 /dev/stdin"},
  };
  for (const auto& input : kInputs) {
    SCOPED_TRACE(input.name);
    write("in.csv", input.text);
    const Outcome file = run("$CLI batch in.csv");
    EXPECT_EQ(file.status, "1\n");  // 31.02.2000 is refused
    EXPECT_NE(file.err.find("line 300"), std::string::npos) << file.err;
    EXPECT_EQ(std::count(file.out.begin(), file.out.end(), '\n'), 3002);  // header and rows
    const Outcome candidates = run("$CLI batch --candidates --near 5 in.csv");
    for (const auto& reader : kReaders) {
      SCOPED_TRACE(reader.name);
      fs::remove(dir_ / "fifo");
      const Outcome piped = run(reader.script);
      const Outcome& expected = std::string(reader.name) == "options first" ? candidates : file;
      EXPECT_EQ(piped.status, expected.status);
      EXPECT_EQ(piped.err, expected.err);
      EXPECT_TRUE(piped.out == expected.out) << piped.out.substr(0, 300);
    }
  }
}

TEST_F(PipeInput, CardsImportReadsAPipeAndAFifoWhole) {
  std::string csv = "date,time,name,family,comment,owner\n";
  for (int i = 0; i < 2000; ++i) csv += "01.07.1985,12:30,Анна" + std::to_string(i) + ",,,0\n";
  write("in.csv", csv);
  const char* kScripts[] = {
      "cat in.csv | $CLI cards import - --store sqlite:$DIR/a.sqlite",
      "cat in.csv | $CLI cards import /dev/stdin --store sqlite:$DIR/b.sqlite",
      "mkfifo fifo && { cat in.csv >fifo & } && $CLI cards import fifo --store "
      "sqlite:$DIR/c.sqlite",
      "$CLI cards import <(cat in.csv) --store sqlite:$DIR/d.sqlite",
  };
  char store = 'a';
  for (const char* script : kScripts) {
    SCOPED_TRACE(script);
    fs::remove(dir_ / "fifo");
    const Outcome imported = run(script);
    EXPECT_EQ(imported.status, "0\n") << imported.err;
    const Outcome listed =
        run(std::string("$CLI cards list --store sqlite:$DIR/") + store++ + ".sqlite");
    EXPECT_EQ(std::count(listed.out.begin(), listed.out.end(), '\n'), 2001);
  }
}

}  // namespace
}  // namespace zentarile
