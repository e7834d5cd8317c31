#include "CsvRecords.h"

#include <algorithm>
#include <istream>

namespace zentarile::cli {

bool CsvRecords::next(Record& record) {
  record.text.clear();
  record.tooLong = false;
  bool inQuotes = false;
  while (std::getline(in_, line_)) {
    ++lineNumber_;
    bytes_ += line_.size() + 1;
    if (record.text.empty() && !inQuotes) {
      record.line = lineNumber_;
    } else {
      record.text += '\n';
    }
    // An odd number of quotes leaves a quoted field open ("" is an escaped quote).
    if (std::count(line_.begin(), line_.end(), '"') % 2 != 0) inQuotes = !inQuotes;
    // The CR of a CRLF ending goes; one inside a quoted field is text.
    if (!inQuotes && !line_.empty() && line_.back() == '\r') line_.pop_back();
    record.text += line_;
    if (record.text.size() > kMaxRecordBytes) {
      record.tooLong = true;
      record.text.clear();
      return true;
    }
    if (!inQuotes) return true;
  }
  // The end of the input inside a quoted field: the caller's split reports it.
  return inQuotes;
}

}  // namespace zentarile::cli
