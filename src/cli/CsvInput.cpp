/*
 * Feeds the parser from the stream in blocks; both next() overloads share read(), which takes more
 * input only when the parser has no record to give.
 */
#include "cli/CsvInput.h"

#include <istream>

namespace zentarile::cli {
namespace {

constexpr std::size_t kBlockBytes = 1 << 16;

}  // namespace

CsvInput::CsvInput(std::istream& in, std::size_t maxRecordBytes)
    : in_(in), parser_(maxRecordBytes), block_(kBlockBytes, '\0') {}

bool CsvInput::next(CsvRecord& record) {
  return read(record);
}

bool CsvInput::next(CsvRecordView& record) {
  return read(record);
}

template <class Record>
bool CsvInput::read(Record& record) {
  while (!parser_.next(record)) {
    if (ended_) return false;
    std::size_t got = 0;
    if (in_) {
      in_.read(block_.data(), static_cast<std::streamsize>(block_.size()));
      got = static_cast<std::size_t>(in_.gcount());
    }
    if (got > 0) {
      bytes_ += got;
      parser_.feed(std::string_view(block_.data(), got));
    } else {
      // No bytes means the end or a failed stream. The parser is asked once more after finish(),
      // before false is returned.
      parser_.finish();
      ended_ = true;
    }
  }
  return true;
}

}  // namespace zentarile::cli
