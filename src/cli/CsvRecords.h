// CSV records read one at a time from a stream. A quoted field may hold line
// breaks, so a record can span lines; it is numbered by the line it starts on.
//
//   CsvRecords records(in);
//   CsvRecords::Record r;
//   while (records.next(r)) splitCsvRecord(r.text);  // r.line: 1, 2, 4, ...
//
// LF and CRLF both end a record; inside a quoted field a line break is
// kept as it was written. A record over kMaxRecordBytes (most likely an unclosed quote) comes back
// flagged tooLong, and reading goes on with the next line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace zentarile::cli {

class CsvRecords {
 public:
  static constexpr std::size_t kMaxRecordBytes = 64 * 1024;

  struct Record {
    std::size_t line = 0;
    std::string text;
    bool tooLong = false;
  };

  explicit CsvRecords(std::istream& in) : in_(in) {}

  bool next(Record& record);
  // Bytes consumed so far, for progress.
  std::uint64_t bytesRead() const { return bytes_; }

 private:
  std::istream& in_;
  std::string line_;
  std::size_t lineNumber_ = 0;
  std::uint64_t bytes_ = 0;
};

}  // namespace zentarile::cli
