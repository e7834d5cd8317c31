#include "cli/Batch.h"

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ChartCandidates.h"
#include "cli/ChartText.h"
#include "cli/CsvInput.h"
#include "core/ChartFields.h"
#include "core/Csv.h"

namespace zentarile::cli {
namespace {

constexpr std::size_t kBlockBytes = 1 << 16;
constexpr std::string_view kInputHeader[] = {"date", "time"};

bool isBlank(const std::vector<std::string>& fields) {
  return fields.size() == 1 && fields[0].find_first_not_of(" \t\r") == std::string::npos;
}

bool isHeader(const CsvRecord& record) {
  return record.line == 1 && record.fields.size() == 2 && record.fields[0] == kInputHeader[0] &&
         record.fields[1] == kInputHeader[1];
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

void writeHeader(BlockWriter& w, const BatchOptions& options) {
  std::string& b = w.buffer();
  b += "date,time";
  for (const ChartField& f : kChartFields) {
    b += ',';
    b += f.key;
  }
  if (options.candidates) b += ",near";
  w.endRow();
}

// A row without its line end: the caller adds the column "near" if wanted.
void appendRow(BlockWriter& w, std::string_view date, std::string_view time, const Chart& chart) {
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
}

void writeRow(BlockWriter& w, std::string_view date, std::string_view time, const Chart& chart) {
  appendRow(w, date, time, chart);
  w.endRow();
}

// The record's row with an empty "near", then one row per candidate.
void writeRowWithCandidates(BlockWriter& w, std::string_view date, std::string_view time,
                            const Birth& birth, int nearMinutes) {
  appendRow(w, date, time, computeChart(birth.date, birth.time));
  w.buffer() += ',';
  w.endRow();
  for (const Candidate& c : chartCandidates(birth, nearMinutes)) {
    appendRow(w, formatDate(c.birth.date), formatTime(c.birth.time),
              computeChart(c.birth.date, c.birth.time));
    w.buffer() += ',';
    w.buffer() += candidateKindName(c.kind);
    w.endRow();
  }
}

}  // namespace

BatchStats runBatch(std::istream& in, std::ostream& out, std::ostream& err,
                    const BatchOptions& options) {
  BatchStats stats;
  BlockWriter writer(out);
  writeHeader(writer, options);
  CsvInput input(in);
  CsvRecord record;

  auto reject = [&](std::string_view message) {
    ++stats.rejected;
    err << problemAt(record, message) << '\n';
  };

  // Once output fails nothing more can reach it: the caller reports why.
  while (out && input.next(record)) {
    if (!record.ok()) {
      reject(record.error);
      continue;
    }
    const std::vector<std::string>& fields = record.fields;
    if (isBlank(fields) || isHeader(record)) continue;
    if (fields.size() > 2) {
      reject("expected DATE or DATE,TIME but found " + std::to_string(fields.size()) + " fields");
      continue;
    }
    const std::string_view date = fields[0];
    const std::string_view time = fields.size() == 2 ? fields[1] : kDefaultTimeText;
    const Expected<Birth> birth = readBirth(date, time);
    if (!birth) {
      reject(birth.error());
      continue;
    }
    if (options.candidates) {
      writeRowWithCandidates(writer, date, time, *birth, options.nearMinutes);
    } else {
      writeRow(writer, date, time, computeChart(birth->date, birth->time));
    }
    ++stats.accepted;
  }
  writer.flush();
  return stats;
}

}  // namespace zentarile::cli
