/*
 * Feeds CSV text to the batch command and compares the exit status, rows and messages it returns.
 * Nearly every test goes through runCli; the one on failing output calls cli::runBatch directly,
 * since it needs a stream that stops accepting bytes. Expected output is built from a shared
 * header and two sample rows, so a changed column shows up in many tests at once. The statuses
 * expected are 0 when nothing is rejected, 1 when some record is, and 2 when the input cannot be
 * read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>

#include "CliRunner.h"
#include "cli/Batch.h"
#include "support/TempFolder.h"

namespace zentarile {
namespace {

using test::runCli;

// Expected even when no row follows: the empty input case compares the output with this line
// alone.
const std::string kHeader =
    "date,time,day,year,zodiac,month,hour,avers,revers,stressR,position,altEgo,accept\n";
// The first 16 bytes, "06.08.2008,12:30", echo the input. Tests with a padded time keep the rest
// through substr(16), which starts at the comma after the time.
const std::string kWorkedRow =
    "06.08.2008,12:30,Обезъяна,Крыса,Лев,Дракон,Лошадь,Профессор+4,Вектор,Профессор+4,Рыцарь+,"
    "Рыцарь-,Вектор\n";
// Without a time the row shows 00:00, and hour, position, altEgo and accept come out undefined;
// the remaining columns equal those of kWorkedRow.
const std::string kMidnightRow =
    "06.08.2008,00:00,Обезъяна,Крыса,Лев,Дракон,Не определен,Профессор+4,Вектор,Профессор+4,"
    "Не определено,Не определен,Не определен\n";

TEST(Batch, AcceptedLines) {
  // The byte order mark stands in a literal of its own because a hex escape takes every hex digit
  // after it: joined to "date", \xBF would swallow the d and the a.
  const struct {
    const char* name;
    std::string input;
    std::string rows;
  } kCases[] = {
      {"date and time", "06.08.2008,12:30\n", kWorkedRow},
      {"date alone means 00:00", "06.08.2008\n", kMidnightRow},
      {"header line skipped", "date,time\n06.08.2008,12:30\n", kWorkedRow},
      {"byte order mark",
       "\xEF\xBB\xBF"
       "date,time\r\n06.08.2008,12:30\r\n",
       kWorkedRow},
      {"blank lines skipped", "\n  \n06.08.2008,12:30\n\r\n", kWorkedRow},
      {"CRLF", "06.08.2008,12:30\r\n06.08.2008\r\n", kWorkedRow + kMidnightRow},
      {"no final newline", "06.08.2008,12:30", kWorkedRow},
      {"quoted fields", "\"06.08.2008\",\"12:30\"\n", kWorkedRow},
      {"empty input", "", ""},
      {"order kept", "06.08.2008\n06.08.2008,12:30\n", kMidnightRow + kWorkedRow},
  };
  for (const auto& c : kCases) {
    const auto r = runCli({"batch"}, c.input);
    EXPECT_EQ(r.status, 0) << c.name << ": " << r.err;
    EXPECT_EQ(r.out, kHeader + c.rows) << c.name;
    EXPECT_EQ(r.err, "") << c.name;
  }
}

TEST(Batch, RejectedLinesAreReportedAndSkipped) {
  const std::string input =
      "31.02.2000\n"             // 1
      "06.08.2008,24:00\n"       // 2
      "06.08.2008,12:30\n"       // 3 fine
      "a,b,c\n"                  // 4
      "\"06.08.2008\"x\n"        // 5
      "12:30\n"                  // 6: a time where the date belongs
      "06.08.2008,06.08.2008\n"  // 7: a date where the time belongs
      + std::string(
            "0\0"
            "1\n",
            4)  // 8
      +
      "\xff\xfe\n"       // 9
      "date,time\n"      // 10: a header only counts first
      "06.08.2008\n"     // 11 fine
      "\"06.08.2008\n";  // 12: the quote never closes
  const auto r = runCli({"batch"}, input);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, kHeader + kWorkedRow + kMidnightRow);
  EXPECT_EQ(r.err,
            "line 1: '31.02.2000' is not a valid date\n"
            "line 2: '24:00' is not a valid time\n"
            "line 4: expected DATE or DATE,TIME but found 3 fields\n"
            "line 5: text after a closing quote\n"
            "line 6: '12:30' is not a valid date\n"
            "line 7: '06.08.2008' is not a valid time\n"
            "line 8: line contains a NUL byte\n"
            "line 9: line is not valid UTF-8\n"
            "line 10: 'date' is not a valid date\n"
            "line 12: unterminated quoted field\n");
}

TEST(Batch, ReadsEveryCsvRecordAndLosesNoLineWithoutAWord) {
  const struct {
    const char* name;
    std::string input;
    std::string rows;
    std::string err;
  } kCases[] = {
      // Taken literally, the quote no longer opens a field that swallows
      // every later line.
      {"quote inside an unquoted field", "06.08.2008,12\"30\n06.08.2008\n", kMidnightRow,
       "line 1: '12\"30' is not a valid time\n"},
      {"a quoted field over lines", "\"06.08.\n2008\",12:30\n06.08.2008\n", kMidnightRow,
       "line 1: '06.08.\\n2008' is not a valid date (the record spans lines 1 to 2)\n"},
      {"an unclosed quote names every line it took", "06.08.2008\n\"a\nb\nc\n", kMidnightRow,
       "line 2: unterminated quoted field (the record spans lines 2 to 4)\n"},
      {"a long quoted time", "06.08.2008,\"" + std::string(70'000, ' ') + "12:30\"\n",
       "06.08.2008," + std::string(70'000, ' ') + "12:30" + kWorkedRow.substr(16), ""},
  };
  for (const auto& c : kCases) {
    const auto r = runCli({"batch"}, c.input);
    EXPECT_EQ(r.out, kHeader + c.rows) << c.name;
    EXPECT_EQ(r.err, c.err) << c.name;
  }
}

TEST(Batch, QuotesInputInMessagesWithControlCharactersEscaped) {
  // One \r belongs to the CRLF line ending, so the other stays in the date and makes it invalid.
  // ESC and BEL must appear as text, or the terminal showing the message would act on them.
  const auto r = runCli({"batch"}, "06.08.2008\r\r\n\x1b]0;owned\x07,12:30\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "line 1: '06.08.2008\\r' is not a valid date\n"
            "line 2: '\\x1b]0;owned\\x07' is not a valid date\n");
}

TEST(Batch, RecordLengthLimitIsExactAndStatedInTheHelp) {
  // The date and its comma take 11 bytes and "12:30" takes 5, so padding of 16 MiB less 16 makes a
  // record of exactly 16 MiB. The line ending is not counted.
  const std::string paddedTime = std::string((16 << 20) - 16, ' ') + "12:30";
  const std::string atLimit = "06.08.2008," + paddedTime;
  const std::string overLimit = atLimit + " ";
  // The record one byte too long comes twice, ended by CRLF and then by the end of input, because
  // both endings must lead to the same rejection.
  const auto r = runCli({"batch"}, atLimit + "\n" + overLimit + "\r\n" + overLimit);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "line 2: record is longer than 16 MiB\n"
            "line 3: record is longer than 16 MiB\n");
  EXPECT_EQ(r.out, kHeader + "06.08.2008," + paddedTime + kWorkedRow.substr(16));

  const auto help = runCli({"batch", "--help"});
  EXPECT_NE(help.out.find("16 MiB"), std::string::npos) << help.out;
}

TEST(Batch, LongLinesAcrossReadBlocksDoNotDisturbTheirNeighbours) {
  std::string input;
  // The rejected lines grow from 3,001 to 41,884 bytes in steps of 997, so their ends fall at
  // shifting offsets. A valid record follows each, and all 40 must survive.
  for (int i = 0; i < 40; ++i) input += std::string(3000 + i * 997, ' ') + "x\n06.08.2008,12:30\n";
  const auto r = runCli({"batch"}, input);
  EXPECT_EQ(r.status, 1);
  std::string rows;
  for (int i = 0; i < 40; ++i) rows += kWorkedRow;
  EXPECT_EQ(r.out, kHeader + rows);
}

TEST(Batch, ReadsAFileOrReportsWhyItCannot) {
  const test::TempFolder dir("batch");
  const auto file = dir / "people.csv";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the command reads it.
  std::ofstream(file) << "06.08.2008,12:30\n";
  const auto ok = runCli({"batch", file.string()});
  EXPECT_EQ(ok.status, 0);
  EXPECT_EQ(ok.out, kHeader + kWorkedRow);

  const auto missing = runCli({"batch", (dir / "missing.csv").string()});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("zentarile-cli: cannot read"), std::string::npos) << missing.err;
  EXPECT_NE(missing.err.find("missing.csv"), std::string::npos);

  // On Linux a directory can be opened for reading and fail only at the read, so just the
  // message's prefix is checked.
  const auto directory = runCli({"batch", dir.path().string()});
  EXPECT_EQ(directory.status, 2);
  EXPECT_NE(directory.err.find("zentarile-cli: "), std::string::npos);
}

// Far more output than one block, and more records than one read: every row
// comes out once, in input order, and the rejections in theirs.
TEST(Batch, ALargeBatchKeepsTheOrderOfRowsAndOfRejections) {
  std::string input, rows, errors;
  for (int i = 1; i <= 6000; ++i) {
    // Each record is one line, so i is also its line number: six rejections, at 1000 to 6000,
    // among 5,994 rows.
    if (i % 1000 == 0) {
      input += "31.02.2000\n";
      errors += "line " + std::to_string(i) + ": '31.02.2000' is not a valid date\n";
    } else {
      input += i % 2 ? "06.08.2008,12:30\n" : "06.08.2008\n";
      rows += i % 2 ? kWorkedRow : kMidnightRow;
    }
  }
  const auto r = runCli({"batch"}, input);
  EXPECT_EQ(r.status, 1);
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both huge strings on a mismatch.
  EXPECT_TRUE(r.out == kHeader + rows) << "the rows differ";
  EXPECT_EQ(r.err, errors);
}

// Accepts `limit` bytes, then refuses every write, as a full disk does.
class FullAfter : public std::streambuf {
 public:
  explicit FullAfter(std::size_t limit) : left_(limit) {}

 protected:
  // Takes a write whole or not at all. A count short of n makes the ostream set badbit, after
  // which it passes nothing more on.
  std::streamsize xsputn(const char*, std::streamsize n) override {
    if (static_cast<std::size_t>(n) > left_) return 0;
    left_ -= static_cast<std::size_t>(n);
    return n;
  }
  // The class sets up no buffer, so single characters arrive here and are charged one byte each.
  // The null pointer is fine because xsputn looks only at the count.
  int_type overflow(int_type c) override {
    return xsputn(nullptr, 1) == 1 ? c : traits_type::eof();
  }

 private:
  std::size_t left_;
};

TEST(Batch, StopsReadingOnceTheOutputFails) {
  std::string input;
  for (int i = 0; i < 100'000; ++i) input += "06.08.2008,12:30\n";
  std::istringstream in(input);
  FullAfter full(300'000);
  std::ostream out(&full);
  std::ostringstream err;
  const cli::BatchStats stats = cli::runBatch(in, out, err);
  EXPECT_FALSE(out);
  // A row is about 174 bytes in UTF-8, so 300,000 bytes hold some 1,700 rows. The bound leaves
  // room for rows computed before the failure is noticed, yet stays far below the 100,000
  // supplied.
  EXPECT_LT(stats.accepted, 10'000u);  // a few blocks at most after the failure
  EXPECT_EQ(err.str(), "");
}

TEST(Batch, DashMeansStandardInput) {
  EXPECT_EQ(runCli({"batch", "-"}, "06.08.2008,12:30\n").out, kHeader + kWorkedRow);
}

}  // namespace
}  // namespace zentarile
