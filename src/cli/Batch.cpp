#include "Batch.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ChartFields.h"
#include "ChartText.h"
#include "Csv.h"

namespace zentarile::cli {
namespace {

constexpr std::size_t kBlockBytes = 1 << 16;
constexpr std::string_view kInputHeader = "date,time";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Splits a stream into lines without ever holding more than one block and
// one (bounded) line; an over-long line is drained and flagged, not stored.
class LineReader {
 public:
  explicit LineReader(std::istream& in) : in_(in), block_(kBlockBytes, '\0') {}

  struct Line {
    std::string_view text;
    bool tooLong = false;
  };

  bool next(Line& line) {
    pending_.clear();
    bool tooLong = false;
    while (true) {
      if (pos_ == end_ && !refill()) {
        if (pending_.empty() && !tooLong && !partial_) return false;
        partial_ = false;
        line = {pending_, tooLong};
        return true;
      }
      const char* start = block_.data() + pos_;
      const auto* nl = static_cast<const char*>(std::memchr(start, '\n', end_ - pos_));
      const std::size_t len = nl ? static_cast<std::size_t>(nl - start) : end_ - pos_;
      if (!tooLong) {
        if (pending_.empty() && nl && len <= kMaxLineBytes + 1) {
          // The common case: the whole line lies in the block, no copy.
          pos_ += len + 1;
          partial_ = false;
          line = {std::string_view(start, len), false};
          return true;
        }
        if (pending_.size() + len > kMaxLineBytes + 1) {  // +1: room for a CR
          tooLong = true;
          pending_.clear();
        } else {
          pending_.append(start, len);
        }
      }
      pos_ += len;
      partial_ = true;
      if (nl) {
        ++pos_;
        partial_ = false;
        line = {pending_, tooLong};
        return true;
      }
    }
  }

 private:
  bool refill() {
    if (!in_) return false;
    in_.read(block_.data(), static_cast<std::streamsize>(block_.size()));
    end_ = static_cast<std::size_t>(in_.gcount());
    pos_ = 0;
    return end_ > 0;
  }

  std::istream& in_;
  std::string block_;
  std::string pending_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool partial_ = false;  // a line has begun but not ended
};

bool isBlank(std::string_view s) {
  return s.find_first_not_of(" \t\r") == std::string_view::npos;
}

// Collects output and hands it to the stream in large blocks.
class BlockWriter {
 public:
  explicit BlockWriter(std::ostream& out) : out_(out) { buffer_.reserve(2 * kBlockBytes); }
  ~BlockWriter() { flush(); }
  std::string& buffer() { return buffer_; }
  void endRow() {
    buffer_ += '\n';
    if (buffer_.size() >= kBlockBytes) flush();
  }
  void flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
  }

 private:
  std::ostream& out_;
  std::string buffer_;
};

// DATE or DATE,TIME. Unquoted lines are split in place; quoted ones go through
// the full CSV reader and keep their fields in `quoted`.
bool splitFields(std::string_view text, std::vector<std::string>& quoted, std::string_view& date,
                 std::string_view& time, std::string& problem) {
  std::size_t count;
  if (text.find('"') == std::string_view::npos) {
    const std::size_t comma = text.find(',');
    count = 1;
    date = text.substr(0, comma);
    if (comma != std::string_view::npos) {
      time = text.substr(comma + 1);
      count = 2 + static_cast<std::size_t>(std::count(time.begin(), time.end(), ','));
    }
  } else {
    auto fields = splitCsvRecord(text);
    if (!fields) {
      problem = fields.error();
      return false;
    }
    quoted = std::move(fields.value());
    count = quoted.size();
    date = quoted[0];
    if (count >= 2) time = quoted[1];
  }
  if (count > 2) {
    problem = "expected DATE or DATE,TIME but found " + std::to_string(count) + " fields";
    return false;
  }
  return true;
}

void writeHeader(BlockWriter& w) {
  std::string& b = w.buffer();
  b += "date,time";
  for (const ChartField& f : kChartFields) {
    b += ',';
    b += f.key;
  }
  w.endRow();
}

void writeRow(BlockWriter& w, std::string_view date, std::string_view time, const Chart& chart) {
  std::string& b = w.buffer();
  appendCsvField(b, date);
  b += ',';
  appendCsvField(b, time);
  // The chart's texts are the program's own constants, none with a comma, a
  // quote or a line break, so they go out as they are: checking each of
  // their bytes was most of the cost of a row.
  for (const ChartField& f : kChartFields) {
    b += ',';
    b += fieldText(chart, f.id);
  }
  w.endRow();
}

}  // namespace

BatchStats runBatch(std::istream& in, std::ostream& out, std::ostream& err) {
  BatchStats stats;
  BlockWriter writer(out);
  writeHeader(writer);
  LineReader reader(in);
  LineReader::Line line;
  std::size_t number = 0;
  std::vector<std::string> quoted;
  std::string problem;

  auto reject = [&](std::string_view message) {
    ++stats.rejected;
    err << "line " << number << ": " << message << '\n';
  };

  while (reader.next(line)) {
    ++number;
    if (line.tooLong) {
      reject("line is longer than 4096 bytes");
      continue;
    }
    std::string_view text = line.text;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    // Spreadsheets often open a UTF-8 file with a byte order mark.
    if (number == 1 && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (text.size() > kMaxLineBytes) {
      reject("line is longer than 4096 bytes");
      continue;
    }
    if (isBlank(text) || (number == 1 && text == kInputHeader)) continue;
    if (text.find('\0') != std::string_view::npos) {
      reject("line contains a NUL byte");
      continue;
    }
    if (!isValidUtf8(text)) {
      reject("line is not valid UTF-8");
      continue;
    }
    std::string_view date;
    std::string_view time = kDefaultTimeText;
    if (!splitFields(text, quoted, date, time, problem)) {
      reject(problem);
      continue;
    }
    const Expected<Birth> birth = readBirth(date, time);
    if (!birth) {
      reject(birth.error());
      continue;
    }
    writeRow(writer, date, time, computeChart(birth->date, birth->time));
    ++stats.accepted;
  }
  writer.flush();
  return stats;
}

}  // namespace zentarile::cli
