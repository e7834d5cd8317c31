// CSV records read from a stream: the core reader (CsvParser.h) fed with
// blocks of the stream, so memory stays flat however large the file.
//
//   CsvInput input(file);
//   CsvRecord record;
//   while (input.next(record)) {
//     if (!record.ok()) err << problemAt(record, record.error) << '\n';
//     ...
//   }
//   if (file.bad()) ...  // a read error: the caller's to report
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "core/CsvParser.h"

namespace zentarile::cli {

class CsvInput {
 public:
  explicit CsvInput(std::istream& in, std::size_t maxRecordBytes = kMaxCsvRecordBytes);

  bool next(CsvRecord& record);
  // The same records as views into the input (CsvRecordView, CsvParser.h):
  // most lines are not copied at all. The views hold until the next call.
  bool next(CsvRecordView& record);
  // Bytes taken from the stream so far, for progress.
  std::uint64_t bytesRead() const { return bytes_; }

 private:
  template <class Record>
  bool read(Record& record);

  std::istream& in_;
  CsvParser parser_;
  std::string block_;
  std::uint64_t bytes_ = 0;
  bool ended_ = false;
};

}  // namespace zentarile::cli
