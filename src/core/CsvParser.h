// Reading CSV (RFC 4180): the one reader behind every CSV file the program
// takes in. Pure text work: the caller feeds the bytes in chunks of any size
// (a file block, a whole string) and takes out records as they complete.
//
//   CsvParser parser;
//   CsvRecord record;
//   parser.feed("date,name\n06.08.2008,\"O'Brien,\nДублин\"\n0");
//   while (parser.next(record)) ...  // line 1 {"date", "name"},
//                                    // line 2 {"06.08.2008", "O'Brien,\nДублин"}
//   parser.feed("6.08.2008,O\"Neal");
//   parser.finish();
//   while (parser.next(record)) ...  // line 4 {"06.08.2008", "O\"Neal"}
//
// The rules:
// - A record ends at LF or CRLF, or at the end of the input; a missing final
//   line break loses nothing. Inside a quoted field line breaks are text, so
//   a record can span lines; it carries the line it starts on and the last.
// - A quoted field may be of any length and holds "" for a quote. A quote
//   inside an unquoted field is an ordinary character (O"Neal).
// - A UTF-8 byte order mark at the very start of the input is skipped.
// - Every field comes back with its spreadsheet guard taken off (Csv.h).
// - A record that cannot be read comes back with an error and no fields,
//   and reading goes on with the next record: an unclosed quote at the end
//   of the input, text after a closing quote ("a"b), a NUL byte, bytes that
//   are not UTF-8, or more than maxRecordBytes bytes (not counting the line
//   break). Such a record is never stored whole, so memory stays bounded.
//   An empty input gives no records; an empty line gives one empty field.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentarile {

// Far above anything `cards export` writes (its longest cell is a comment
// typed by hand), and small enough that a broken file cannot exhaust memory.
inline constexpr std::size_t kMaxCsvRecordBytes = 16 * 1024 * 1024;
inline constexpr std::string_view kMaxCsvRecordText = "16 MiB";

struct CsvRecord {
  std::size_t line = 0;      // the line it starts on, from 1
  std::size_t lastLine = 0;  // the line it ends on: further down when a quoted field spans lines
  std::vector<std::string> fields;  // at least one when the record could be read
  std::string error;                // why it could not be; empty when it could

  bool ok() const { return error.empty(); }
};

// A record as views: the same record as CsvRecord, for readers that take in
// millions of rows and keep none of them. A plain line (printable ASCII, no
// quote, no apostrophe, no CR, within the chunk fed) is not copied at all:
// its fields point into the chunk. Any other record is read as a CsvRecord
// and its fields point into that. Either way the views hold until the next
// call of next() or feed().
struct CsvRecordView {
  std::size_t line = 0;
  std::size_t lastLine = 0;
  std::span<const std::string_view> fields;  // at least one when the record could be read
  std::string_view error;                    // empty when it could be

  bool ok() const { return error.empty(); }
};

// "line N: message", naming the lines a rejected record covered when there
// were more than one, so that no line is dropped without a word.
//
//   problemAt(record, "expected 6 fields but found 2")
//   // "line 4: expected 6 fields but found 2"
//   // "line 4: expected 6 fields but found 2 (the record spans lines 4 to 9)"
std::string problemAt(const CsvRecord& record, std::string_view message);
std::string problemAt(const CsvRecordView& record, std::string_view message);

class CsvParser {
 public:
  explicit CsvParser(std::size_t maxRecordBytes = kMaxCsvRecordBytes);

  // Hands over the next chunk. The chunk must stay valid, and unchanged,
  // until next() returns false; only then may the next chunk come.
  void feed(std::string_view chunk);
  // Says that no more input follows, so the last record may end without a
  // line break.
  void finish();
  // Fills `record` with the next complete record; false when the input fed
  // so far holds no more (feed more, or finish()).
  bool next(CsvRecord& record);
  // The same records as views (CsvRecordView); the two may be mixed.
  bool next(CsvRecordView& record);

 private:
  enum class State {
    FieldStart,     // before the first byte of a field
    Unquoted,       // inside a field that did not start with a quote
    Quoted,         // inside a quoted field
    QuoteInQuoted,  // after a quote in a quoted field: "" or the closing one
    CrAfterQuote,   // a CR after a closing quote: the line break, or an error
  };

  bool plainLine(CsvRecordView& record);  // true when the next line was plain and is taken
  bool consume();                         // true when a record has ended
  void beginRecord();
  void newField();
  void append(std::string_view bytes);
  void fail(std::string_view message);
  void endRecord(std::size_t lastLine);
  void checkSize();

  std::size_t maxRecordBytes_;
  std::string_view input_;
  std::size_t pos_ = 0;
  std::string head_;  // the first bytes, until it is known whether they are a byte order mark
  bool headDone_ = false;
  bool finished_ = false;

  State state_ = State::FieldStart;
  bool inRecord_ = false;
  bool storing_ = true;    // false once the record is known to be rejected
  std::size_t line_ = 1;   // the line of the next byte
  std::size_t bytes_ = 0;  // bytes of the current record so far, line break excluded
  char lastByte_ = '\0';   // the record's last byte so far
  CsvRecord current_;
  CsvRecord viewed_;                     // the last record next(CsvRecordView&) read whole
  std::vector<std::string_view> views_;  // the fields next(CsvRecordView&) hands out
};

}  // namespace zentarile
