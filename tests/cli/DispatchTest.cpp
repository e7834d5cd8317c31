#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "cli/Dispatch.h"

namespace zentarile::cli {
namespace {

TEST(Dispatch, OnlyPlainChartsAndBatchesStayInTheLeanProgram) {
  const struct {
    std::vector<std::string> args;
    bool qt;
  } kCases[] = {
      {{"chart", "06.08.2008", "12:30"}, false},
      {{"chart", "06.08.2008", "--json"}, false},
      {{"chart", "--help"}, false},
      {{"batch", "people.csv"}, false},
      {{"batch", "--candidates", "--near", "5", "people.csv"}, false},
      {{"chart", "06.08.2008", "--pdf", "a.pdf"}, true},
      {{"chart", "06.08.2008", "--png=a.png"}, true},
      // Russian is what the lean program speaks; every other language is Qt's.
      {{"chart", "06.08.2008", "--lang", "ru"}, false},
      {{"chart", "06.08.2008", "--lang=ru"}, false},
      {{"chart", "06.08.2008", "--lang", "en"}, true},
      {{"chart", "06.08.2008", "--lang=en"}, true},
      // A language that does not exist is refused by the program that knows them all.
      {{"chart", "06.08.2008", "--lang", "de"}, true},
      {{"chart", "06.08.2008", "--lang"}, true},
      // Time zones come from the system's database through Qt.
      {{"chart", "01.07.1985", "12:30", "--zone", "Europe/Moscow"}, true},
      {{"chart", "01.07.1985", "--zone=Europe/Moscow"}, true},
      {{"compare", "01.07.1985", "02.07.1985", "--zone-b", "Europe/Moscow"}, true},
      {{"batch", "--zone", "Europe/Moscow"}, true},
      {{"cards", "list"}, true},
      {{"--help"}, true},  // the full list of commands
      {{}, true},          // the usage message names every command too
      {{"nonsense"}, true},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(needsQtProgram(c.args), c.qt) << (c.args.empty() ? "(none)" : c.args[0]);
  }
}

TEST(Dispatch, ABatchFileWithAZoneColumnGoesToTheQtProgram) {
  const struct {
    const char* firstLine;
    bool qt;
  } kCases[] = {
      {"date,time,zone\n", true},
      {"date,time,zone\r\n", true},  // CRLF
      {"\xEF\xBB\xBF"
       "date,time,zone\n",
       true},  // a byte order mark before it
      {"date,time\n", false},
      {"01.07.1985,12:30,Europe/Moscow\n", false},  // no header: its zones are refused
      {"", false},                                  // an empty file
      // Any order, any subset the batch reads, quoted or not.
      {"date,zone,time\n", true},
      {"zone,date\n", true},
      {"date,time,zone,oldStyle\n", true},
      {"oldStyle,\"zone\",date\r\n", true},
      // Old-style dates are this program's own.
      {"date,time,oldStyle\n", false},
      {"oldStyle,date\n", false},
      // Not a header the batch reads: it stays here and is refused as a record.
      {"date,time,zones\n", false},
      {"time,zone\n", false},  // no date
      {"date,zone,zone\n", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.firstLine);
    const std::string path = ::testing::TempDir() + "dispatch-zone.csv";
    std::ofstream(path, std::ios::binary) << c.firstLine;
    EXPECT_EQ(needsQtProgram({"batch", path}), c.qt);
    EXPECT_EQ(needsQtProgram({"batch", "--", path}), c.qt);
  }
  // A file that cannot be opened stays here, where the command says why.
  EXPECT_FALSE(needsQtProgram({"batch", "no-such-file.csv"}));
}

TEST(Dispatch, TheFirstLineIsReadFromAPipeAndNothingAfterIt) {
  const struct {
    std::string text;
    std::string beginning;  // what openBeginning() takes from the pipe
    bool zones;
  } kCases[] = {
      {"date,time,zone\n01.07.1985,12:30,Europe/Moscow\n", "date,time,zone\n", true},
      {"\xEF\xBB\xBF"
       "date,time,zone\r\n01.07.1985\n",
       "\xEF\xBB\xBF"
       "date,time,zone\r\n",
       true},
      {"date,time,zone", "date,time,zone", true},  // the header alone, no line end
      {"date,time\n01.07.1985\n", "date,time\n", false},
      // Stops at the first byte that rules the header out: a long first
      // record is not read to its end.
      {"01.07.1985,12:30\n", "0", false},
      {"date,zone,time\n01.07.1985\n", "date,zone,time\n", true},
      {"date,time,zones\n", "date,time,zones\n", false},
      {"date,time,zone,x1\n", "date,time,zone,x1", false},  // a digit: no name has one
      {"", "", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ASSERT_EQ(::write(fds[1], c.text.data(), c.text.size()), static_cast<ssize_t>(c.text.size()));
    ::close(fds[1]);
    const std::optional<HandedInput> input = openBeginning("/dev/fd/" + std::to_string(fds[0]));
    ASSERT_TRUE(input);
    EXPECT_EQ(input->consumed, c.beginning);
    EXPECT_EQ(namesZoneColumn(input->consumed), c.zones);
    // The rest is still in the pipe, for the reader that comes next.
    HandedInputBuffer buffer(*input);
    std::istream in(&buffer);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text);
    ::close(fds[0]);
  }
}

}  // namespace
}  // namespace zentarile::cli
