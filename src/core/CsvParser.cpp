#include "core/CsvParser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "core/Csv.h"

namespace zentarile {
namespace {

// Most fields are dates, times and plain names: one pass settles them.
bool isPlainAscii(const std::string& field) {
  for (char c : field) {
    const auto b = static_cast<unsigned char>(c);
    if (b == 0 || b >= 0x80) return false;
  }
  return true;
}

// The bytes a plain line may hold: printable ASCII but the quote (a quoted
// field), the apostrophe (a field's spreadsheet guard) and the comma (which
// separates the fields). Everything else sends the line to the full reader.
constexpr std::array<bool, 256> kPlainBytes = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x7F; ++c) plain[static_cast<std::size_t>(c)] = true;
  plain['"'] = plain['\''] = plain[','] = false;
  return plain;
}();

// Where the next byte that is not plain lies from `from` on (a comma, the
// line end, or a byte for the full reader), or `size` if none. Sixteen bytes
// are looked at together while sixteen remain: a batch of millions of short
// lines spent a fifth of its time on this scan a byte at a time.
std::size_t nextNotPlain(const char* data, std::size_t from, std::size_t size) {
  using Bytes = signed char __attribute__((vector_size(16)));
  std::size_t i = from;
  for (; i + 16 <= size; i += 16) {
    Bytes b;
    std::memcpy(&b, data + i, sizeof b);
    // The bytes kPlainBytes says no to (a test holds every byte to the two
    // agreeing). Signed, the bytes from 0x80 up are below zero: with the
    // controls, below 0x20.
    const Bytes notPlain = (b < 0x20) | (b == 0x7F) | (b == '"') | (b == '\'') | (b == ',');
    std::array<std::uint64_t, 2> halves;
    std::memcpy(halves.data(), &notPlain, sizeof halves);
    for (std::size_t h = 0; h < 2; ++h) {
      if (halves[h] == 0) continue;
      const int bit = std::endian::native == std::endian::little ? std::countr_zero(halves[h])
                                                                 : std::countl_zero(halves[h]);
      return i + 8 * h + static_cast<std::size_t>(bit / 8);
    }
  }
  while (i < size && kPlainBytes[static_cast<unsigned char>(data[i])]) ++i;
  return i;
}

std::string problemAtLines(std::size_t line, std::size_t lastLine, std::string_view message) {
  std::string text = "line " + std::to_string(line) + ": ";
  text += message;
  if (lastLine > line) {
    text += " (the record spans lines " + std::to_string(line) + " to " + std::to_string(lastLine) +
            ")";
  }
  return text;
}

}  // namespace

std::string problemAt(const CsvRecord& record, std::string_view message) {
  return problemAtLines(record.line, record.lastLine, message);
}

std::string problemAt(const CsvRecordView& record, std::string_view message) {
  return problemAtLines(record.line, record.lastLine, message);
}

CsvParser::CsvParser(std::size_t maxRecordBytes) : maxRecordBytes_(maxRecordBytes) {}

void CsvParser::feed(std::string_view chunk) {
  pos_ = 0;
  if (headDone_) {
    input_ = chunk;
    return;
  }
  // The mark may arrive split over chunks: hold the first bytes until they
  // either are the whole mark or cannot become it.
  head_.append(chunk);
  const std::size_t n = std::min(head_.size(), kByteOrderMark.size());
  if (head_.size() < kByteOrderMark.size() &&
      head_.compare(0, n, kByteOrderMark.substr(0, n)) == 0) {
    input_ = {};
    return;
  }
  headDone_ = true;
  if (head_.starts_with(kByteOrderMark)) head_.erase(0, kByteOrderMark.size());
  input_ = head_;
}

void CsvParser::finish() {
  if (!headDone_) {
    headDone_ = true;
    input_ = head_;
    pos_ = 0;
  }
  finished_ = true;
}

bool CsvParser::next(CsvRecord& record) {
  if (!consume()) {
    if (!finished_ || !inRecord_) return false;
    // The input ended inside a record.
    if (state_ == State::Quoted) {
      fail("unterminated quoted field");
    } else if (lastByte_ == '\r' && state_ != State::FieldStart) {
      // A lone CR at the very end is the line break of a CRLF cut short.
      --bytes_;
      if (state_ == State::Unquoted && storing_) current_.fields.back().pop_back();
    }
    endRecord(lastByte_ == '\n' ? line_ - 1 : line_);
  }
  // Swapped, not copied: the two field lists trade their storage back and
  // forth, so steady reading allocates nothing.
  record.line = current_.line;
  record.lastLine = current_.lastLine;
  record.fields.swap(current_.fields);
  record.error.swap(current_.error);
  return true;
}

bool CsvParser::next(CsvRecordView& record) {
  if (plainLine(record)) return true;
  if (!next(viewed_)) return false;
  views_.assign(viewed_.fields.begin(), viewed_.fields.end());
  record.line = viewed_.line;
  record.lastLine = viewed_.lastLine;
  record.fields = views_;
  record.error = viewed_.error;
  return true;
}

// A plain line reads the same as the full reader would read it: no quote to
// take off, nothing to check for UTF-8 or NUL, no guard to remove, no CR to
// drop. Only a whole line inside the chunk qualifies, so no record is split
// between the two ways of reading.
bool CsvParser::plainLine(CsvRecordView& record) {
  if (inRecord_ || !headDone_) return false;
  const char* const data = input_.data();
  const std::size_t size = input_.size();
  views_.clear();
  std::size_t fieldStart = pos_;
  std::size_t i = pos_;
  for (; (i = nextNotPlain(data, i, size)) < size; ++i) {
    const char c = data[i];
    if (c == ',') {
      views_.emplace_back(data + fieldStart, i - fieldStart);
      fieldStart = i + 1;
      continue;
    }
    if (c == '\n') break;
    return false;
  }
  if (i == size || i - pos_ > maxRecordBytes_) return false;
  views_.emplace_back(data + fieldStart, i - fieldStart);
  record.line = record.lastLine = line_;
  record.fields = views_;
  record.error = {};
  ++line_;
  pos_ = i + 1;
  return true;
}

bool CsvParser::consume() {
  const char* const data = input_.data();
  const std::size_t size = input_.size();
  while (pos_ < size) {
    if (!inRecord_) beginRecord();
    // A record this long is rejected whatever follows; stop keeping it.
    // (+1: a CR that turns out to be a line break does not count.)
    if (storing_ && bytes_ > maxRecordBytes_ + 1) checkSize();
    switch (state_) {
      case State::FieldStart:
        if (data[pos_] == '"') {
          ++pos_;
          ++bytes_;
          lastByte_ = '"';
          state_ = State::Quoted;
        } else {
          state_ = State::Unquoted;
        }
        break;

      case State::Unquoted: {
        std::size_t end = pos_;
        while (end < size && data[end] != ',' && data[end] != '\n') ++end;
        if (end > pos_) {
          append(std::string_view(data + pos_, end - pos_));
          bytes_ += end - pos_;
          lastByte_ = data[end - 1];
          pos_ = end;
        }
        if (pos_ == size) return false;
        if (data[pos_] == ',') {
          ++pos_;
          ++bytes_;
          lastByte_ = ',';
          newField();
          state_ = State::FieldStart;
          break;
        }
        if (lastByte_ == '\r') {  // CRLF: the CR is the line break's, not the field's
          --bytes_;
          if (storing_) current_.fields.back().pop_back();
        }
        ++pos_;
        endRecord(line_);
        ++line_;
        return true;
      }

      case State::Quoted: {
        const auto* quote = static_cast<const char*>(std::memchr(data + pos_, '"', size - pos_));
        const std::size_t end = quote ? static_cast<std::size_t>(quote - data) : size;
        if (end > pos_) {
          const std::string_view text(data + pos_, end - pos_);
          line_ += static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
          append(text);
          bytes_ += text.size();
          lastByte_ = text.back();
          pos_ = end;
        }
        if (pos_ == size) return false;
        ++pos_;
        ++bytes_;
        lastByte_ = '"';
        state_ = State::QuoteInQuoted;
        break;
      }

      case State::QuoteInQuoted: {
        const char c = data[pos_];
        if (c == '"') {  // "" stands for one quote
          ++pos_;
          ++bytes_;
          append("\"");
          state_ = State::Quoted;
        } else if (c == ',') {
          ++pos_;
          ++bytes_;
          lastByte_ = ',';
          newField();
          state_ = State::FieldStart;
        } else if (c == '\n') {
          ++pos_;
          endRecord(line_);
          ++line_;
          return true;
        } else if (c == '\r') {
          ++pos_;
          ++bytes_;
          lastByte_ = '\r';
          state_ = State::CrAfterQuote;
        } else {
          // Read on as an unquoted field only to find where the record ends.
          fail("text after a closing quote");
          state_ = State::Unquoted;
        }
        break;
      }

      case State::CrAfterQuote:
        if (data[pos_] == '\n') {
          --bytes_;
          ++pos_;
          endRecord(line_);
          ++line_;
          return true;
        }
        fail("text after a closing quote");
        state_ = State::Unquoted;
        break;
    }
  }
  return false;
}

void CsvParser::beginRecord() {
  inRecord_ = true;
  storing_ = true;
  bytes_ = 0;
  lastByte_ = '\0';
  state_ = State::FieldStart;
  current_.line = line_;
  current_.lastLine = line_;
  current_.fields.clear();
  current_.fields.emplace_back();
  current_.error.clear();
}

void CsvParser::newField() {
  if (storing_) current_.fields.emplace_back();
}

void CsvParser::append(std::string_view bytes) {
  if (storing_) current_.fields.back().append(bytes);
}

void CsvParser::fail(std::string_view message) {
  if (current_.error.empty()) current_.error = message;
  storing_ = false;
  current_.fields.clear();
}

void CsvParser::checkSize() {
  if (bytes_ <= maxRecordBytes_) return;
  fail(maxRecordBytes_ == kMaxCsvRecordBytes
           ? "record is longer than " + std::string(kMaxCsvRecordText)
           : "record is longer than " + std::to_string(maxRecordBytes_) + " bytes");
}

void CsvParser::endRecord(std::size_t lastLine) {
  checkSize();
  current_.lastLine = std::max(lastLine, current_.line);
  if (storing_ && !std::all_of(current_.fields.begin(), current_.fields.end(), isPlainAscii)) {
    const auto hasNul = [](const std::string& f) { return f.find('\0') != std::string::npos; };
    const auto notUtf8 = [](const std::string& f) { return !isValidUtf8(f); };
    if (std::any_of(current_.fields.begin(), current_.fields.end(), hasNul)) {
      fail("line contains a NUL byte");
    } else if (std::any_of(current_.fields.begin(), current_.fields.end(), notUtf8)) {
      fail("line is not valid UTF-8");
    }
  }
  for (std::string& field : current_.fields) removeFormulaGuard(field);
  inRecord_ = false;
  state_ = State::FieldStart;
}

}  // namespace zentarile
