#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Csv.h"
#include "core/CsvParser.h"

namespace zentarile {
namespace {

using Fields = std::vector<std::string>;

// A record as the tests compare it: where it is, and its fields or error.
struct Read {
  std::size_t line;
  std::size_t lastLine;
  Fields fields;
  std::string error;
  friend bool operator==(const Read&, const Read&) = default;
};

std::ostream& operator<<(std::ostream& os, const Read& r) {
  os << "{" << r.line << "-" << r.lastLine << ", [";
  for (const std::string& f : r.fields) os << '"' << f << "\" ";
  return os << "], \"" << r.error << "\"}";
}

Read readOf(const CsvRecord& r) {
  return {r.line, r.lastLine, r.fields, r.error};
}
Read readOf(const CsvRecordView& r) {
  return {r.line, r.lastLine, Fields(r.fields.begin(), r.fields.end()), std::string(r.error)};
}

// Every record of the input through one of the two ways of reading, fed in
// chunks of `chunk` bytes (0: all at once).
template <class Record>
std::vector<Read> readWith(std::string_view input, std::size_t chunk, std::size_t maxRecordBytes) {
  CsvParser parser(maxRecordBytes);
  std::vector<Read> records;
  Record record;
  const auto drain = [&] {
    while (parser.next(record)) records.push_back(readOf(record));
  };
  if (chunk == 0) chunk = input.size() + 1;
  for (std::size_t at = 0; at < input.size(); at += chunk) {
    parser.feed(input.substr(at, chunk));
    drain();
  }
  parser.finish();
  drain();
  return records;
}

// Every record of the input, fed in chunks of `chunk` bytes (0: all at
// once). Read as views too, which must give the very same records: so every
// case below also holds for the reading that takes plain lines uncopied.
std::vector<Read> readAll(std::string_view input, std::size_t chunk = 0,
                          std::size_t maxRecordBytes = kMaxCsvRecordBytes) {
  std::vector<Read> records = readWith<CsvRecord>(input, chunk, maxRecordBytes);
  EXPECT_EQ(readWith<CsvRecordView>(input, chunk, maxRecordBytes), records)
      << "read as views, chunks of " << chunk;
  return records;
}

TEST(CsvParser, ReadsRecords) {
  const std::string longField(200'000, 'x');
  const struct {
    const char* name;
    std::string input;
    std::vector<Read> records;
  } kCases[] = {
      {"LF", "a,b\nc\n", {{1, 1, {"a", "b"}, ""}, {2, 2, {"c"}, ""}}},
      {"CRLF", "a,b\r\nc\r\n", {{1, 1, {"a", "b"}, ""}, {2, 2, {"c"}, ""}}},
      {"no final line break", "a\nb", {{1, 1, {"a"}, ""}, {2, 2, {"b"}, ""}}},
      {"CR cut short at the end", "a\r", {{1, 1, {"a"}, ""}}},
      {"empty input", "", {}},
      {"empty line: one empty field", "\n", {{1, 1, {""}, ""}}},
      {"empty fields", ",,\n", {{1, 1, {"", "", ""}, ""}}},
      {"byte order mark",
       "\xEF\xBB\xBF"
       "date\n",
       {{1, 1, {"date"}, ""}}},
      {"a mark later is text",
       "a\n\xEF\xBB\xBF"
       "b\n",
       {{1, 1, {"a"}, ""},
        {2,
         2,
         {"\xEF\xBB\xBF"
          "b"},
         ""}}},
      {"first bytes like a mark",
       "\xEF\xBB"
       "x\n",
       {{1, 1, {}, "line is not valid UTF-8"}}},
      {"quoted", "\"a,b\",\"c \"\"d\"\"\",\"\"\n", {{1, 1, {"a,b", "c \"d\"", ""}, ""}}},
      {"quoted with CRLF", "\"a\"\r\n\"b\"\r\n", {{1, 1, {"a"}, ""}, {2, 2, {"b"}, ""}}},
      {"line breaks inside quotes",
       "\"two\nlines\",x\n\"and\r\ncrlf\"\ny\n",
       {{1, 2, {"two\nlines", "x"}, ""}, {3, 4, {"and\r\ncrlf"}, ""}, {5, 5, {"y"}, ""}}},
      // A quote inside an unquoted field is a character, not an open quote
      // that would swallow the rows after it.
      {"quote in an unquoted field",
       "O\"Neal,x\nnext\n",
       {{1, 1, {"O\"Neal", "x"}, ""}, {2, 2, {"next"}, ""}}},
      {"quote at a field's end", "a\",b\"\n", {{1, 1, {"a\"", "b\""}, ""}}},
      {"a lone CR is text", "a\rb\n", {{1, 1, {"a\rb"}, ""}}},
      {"field longer than any block", "\"" + longField + "\",y\n", {{1, 1, {longField, "y"}, ""}}},
      {"Cyrillic and emoji", "Анна,🐒\n", {{1, 1, {"Анна", "🐒"}, ""}}},
      {"guard taken off", "'=1,''+2,'a\n", {{1, 1, {"=1", "'+2", "'a"}, ""}}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(readAll(c.input), c.records) << c.name;
    // However the input arrives, the records are the same.
    for (std::size_t chunk : {1, 2, 3, 7}) {
      EXPECT_EQ(readAll(c.input, chunk), c.records) << c.name << ", chunks of " << chunk;
    }
  }
}

// Plain lines are looked at many bytes at a time: whatever byte stands at
// whatever place of a long line (or a guard before a formula sign, which the
// full reader takes off), and whichever line follows, the views read what
// the full reader reads (readAll() compares the two).
TEST(CsvParser, EveryByteAnywhereInALineReadsAsTheFullReaderReadsIt) {
  const std::string line = "01.02.2003,04:05,Europe/Moscow,1,abcdefghij";  // 42 bytes
  std::vector<std::string> pieces = {"'=", "'-"};
  for (int byte = 0; byte < 256; ++byte) pieces.emplace_back(1, static_cast<char>(byte));
  for (const std::string& piece : pieces) {
    for (std::size_t at = 0; at + piece.size() <= line.size(); ++at) {
      std::string input = line;
      input.replace(at, piece.size(), piece);
      input += "\n" + line + "\n";
      for (std::size_t chunk : {0, 16}) readAll(input, chunk);
      ASSERT_FALSE(HasFailure()) << "'" << piece << "' at " << at;
    }
  }
}

TEST(CsvParser, ReportsARecordItCannotReadAndGoesOnWithTheNext) {
  const struct {
    const char* name;
    std::string input;
    std::vector<Read> records;
  } kCases[] = {
      {"text after a closing quote",
       "\"a\"b,c\nnext\n",
       {{1, 1, {}, "text after a closing quote"}, {2, 2, {"next"}, ""}}},
      {"text after a closing quote and CR",
       "\"a\"\rb\nnext\n",
       {{1, 1, {}, "text after a closing quote"}, {2, 2, {"next"}, ""}}},
      // The quote after the bad text still opens a field that holds a line
      // break: the record ends where RFC 4180 says it does.
      {"resumes where the record ends",
       "\"a\"b,\"c\nd\",e\nnext\n",
       {{1, 2, {}, "text after a closing quote"}, {3, 3, {"next"}, ""}}},
      {"unterminated quote at the end",
       "ok\n\"open,\nx\n",
       {{1, 1, {"ok"}, ""}, {2, 3, {}, "unterminated quoted field"}}},
      {"NUL byte",
       std::string("a\0b\nnext\n", 9),
       {{1, 1, {}, "line contains a NUL byte"}, {2, 2, {"next"}, ""}}},
      {"not UTF-8",
       "\xff\xfe,x\nnext\n",
       {{1, 1, {}, "line is not valid UTF-8"}, {2, 2, {"next"}, ""}}},
      {"NUL before UTF-8", std::string("\xff,\0\n", 4), {{1, 1, {}, "line contains a NUL byte"}}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(readAll(c.input), c.records) << c.name;
    EXPECT_EQ(readAll(c.input, 1), c.records) << c.name << ", byte by byte";
  }
}

TEST(CsvParser, ALongRecordIsAnErrorForThatRecordOnly) {
  const struct {
    const char* name;
    std::string input;
    std::vector<Read> records;
  } kCases[] = {
      {"at the limit", "12345678\n", {{1, 1, {"12345678"}, ""}}},
      {"at the limit with CRLF", "12345678\r\n", {{1, 1, {"12345678"}, ""}}},
      {"at the limit, no line break", "1234,678", {{1, 1, {"1234", "678"}, ""}}},
      {"quoted, at the limit", "\"123456\"\n", {{1, 1, {"123456"}, ""}}},
      {"one over",
       "123456789\nok\n",
       {{1, 1, {}, "record is longer than 8 bytes"}, {2, 2, {"ok"}, ""}}},
      {"far over",
       std::string(1000, ',') + "\nok\n",
       {{1, 1, {}, "record is longer than 8 bytes"}, {2, 2, {"ok"}, ""}}},
      {"far over, quoted over lines",
       "\"" + std::string(100, '\n') + "\"\nok\n",
       {{1, 101, {}, "record is longer than 8 bytes"}, {102, 102, {"ok"}, ""}}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(readAll(c.input, 0, 8), c.records) << c.name;
    EXPECT_EQ(readAll(c.input, 3, 8), c.records) << c.name << ", in chunks";
  }
}

TEST(CsvParser, TheDefaultLimitIs16MiB) {
  const std::string atLimit(kMaxCsvRecordBytes, 'x');
  const std::vector<Read> records = readAll(atLimit + "\n" + atLimit + "x\nok\n", 1 << 16);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].fields, Fields{atLimit});
  EXPECT_EQ(records[1].error, "record is longer than 16 MiB");
  EXPECT_EQ(records[2], (Read{3, 3, {"ok"}, ""}));
}

TEST(CsvParser, WhatTheWriterWritesReadsBackTheSame) {
  const std::vector<Fields> kRecords = {
      {"06.08.2008", "12:30", "Анна", "O\"Neal", "a,b", "две\nстроки", "\r\n", "🐒"},
      {""},
      {" ", "", ""},
      {"\xEF\xBB\xBF"
       "first"},
      {"=1+2", "'=1", "''@x", "-", "+", "'"},
      {std::string(100'000, 'c')},
  };
  for (std::size_t first = 0; first < kRecords.size(); ++first) {
    std::string text;
    for (std::size_t i = first; i < kRecords.size(); ++i) appendCsvRecord(text, kRecords[i]);
    const std::vector<Read> back = readAll(text, 4096);
    ASSERT_EQ(back.size(), kRecords.size() - first);
    for (std::size_t i = 0; i < back.size(); ++i) {
      EXPECT_EQ(back[i].error, "");
      EXPECT_EQ(back[i].fields, kRecords[first + i]) << "record " << first + i;
    }
  }
}

TEST(CsvParser, NamesEveryLineOfARejectedRecord) {
  CsvRecord oneLine;
  oneLine.line = oneLine.lastLine = 4;
  EXPECT_EQ(problemAt(oneLine, "expected 6 fields but found 2"),
            "line 4: expected 6 fields but found 2");
  CsvRecord spanning;
  spanning.line = 4;
  spanning.lastLine = 9;
  EXPECT_EQ(problemAt(spanning, "unterminated quoted field"),
            "line 4: unterminated quoted field (the record spans lines 4 to 9)");
}

}  // namespace
}  // namespace zentarile
