#include "cli/Batch.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/BirthRoad.h"
#include "cli/ChartText.h"
#include "cli/CsvInput.h"
#include "core/ChartFields.h"
#include "core/Csv.h"

namespace zentarile::cli {
namespace {

constexpr std::size_t kBlockBytes = 1 << 16;
constexpr std::string_view kInputHeader[] = {"date", "time", "zone"};

bool isBlank(const std::vector<std::string>& fields) {
  return fields.size() == 1 && fields[0].find_first_not_of(" \t\r") == std::string::npos;
}

// "date,time", or "date,time,zone" for births with their places of birth.
bool isHeader(const CsvRecord& record) {
  const std::vector<std::string>& f = record.fields;
  return record.line == 1 && (f.size() == 2 || f.size() == 3) &&
         std::equal(f.begin(), f.end(), std::begin(kInputHeader));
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

// With zones, what the chart was computed from follows the birth as typed.
constexpr std::string_view kZoneColumns = ",zone,summerTimeMinutes,chartDate,chartTime";

void writeHeader(BlockWriter& w, bool zones, bool candidates) {
  std::string& b = w.buffer();
  b += "date,time";
  if (zones) b += kZoneColumns;
  for (const ChartField& f : kChartFields) {
    b += ',';
    b += f.key;
  }
  if (candidates) b += ",near";
  w.endRow();
}

// A row without its line end: the caller adds the column "near" if wanted.
// The zone columns: the place of birth, the summer time taken off and the
// date and time the row's chart is of.
struct ZoneColumns {
  std::string_view zone;
  int summerTimeMinutes;
  Birth chart;
};

void appendRow(BlockWriter& w, std::string_view date, std::string_view time,
               const ZoneColumns* zoned, const Chart& chart) {
  std::string& b = w.buffer();
  appendCsvField(b, date);
  b += ',';
  appendCsvField(b, time);
  if (zoned) {
    b += ',';
    appendCsvField(b, zoned->zone);
    b += ',';
    b += std::to_string(zoned->summerTimeMinutes);
    b += ',';
    b += formatDate(zoned->chart.date);
    b += ',';
    b += formatTime(zoned->chart.time);
  }
  // The chart's texts are the program's own constants, none with a comma, a
  // quote or a line break, so they go out as they are: checking each of
  // their bytes was most of the cost of a row.
  for (const ChartField& f : kChartFields) {
    b += ',';
    b += fieldText(chart, f.id);
  }
}

// The record's row, then (with candidates) an empty "near" and one row per
// candidate: its own date and time, its zone columns those of the record's
// with the candidate's time as the chart's.
void writeRows(BlockWriter& w, std::string_view date, std::string_view time,
               const BirthChart& birth, bool zones, const BatchOptions& options) {
  const ZoneColumns own{birth.typed.zone, birth.summerTimeMinutes, birth.chartBirth};
  appendRow(w, date, time, zones ? &own : nullptr, birth.chart);
  if (!options.candidates) return w.endRow();
  w.buffer() += ',';
  w.endRow();
  for (const BirthCandidate& c : birth.candidates) {
    const ZoneColumns candidate{birth.typed.zone, 0, c.birth};
    appendRow(w, formatDate(c.birth.date), formatTime(c.birth.time), zones ? &candidate : nullptr,
              c.chart);
    w.buffer() += ',';
    w.buffer() += candidateKindName(c.kind);
    w.endRow();
  }
}

}  // namespace

BatchStats runBatch(std::istream& in, std::ostream& out, std::ostream& err,
                    const BatchOptions& options) {
  const std::string& zone = options.zone;
  BatchStats stats;
  BlockWriter writer(out);
  CsvInput input(in);
  CsvRecord record;

  auto reject = [&](std::string_view message) {
    ++stats.rejected;
    err << problemAt(record, message) << '\n';
  };

  // The output's columns follow the first record: a header naming a zone
  // column (or --zone) adds the zone columns.
  bool zones = !zone.empty();
  bool started = false;
  auto start = [&] {
    if (started) return;
    started = true;
    writeHeader(writer, zones, options.candidates);
  };

  // Once output fails nothing more can reach it: the caller reports why.
  while (out && input.next(record)) {
    if (!record.ok()) {
      start();
      reject(record.error);
      continue;
    }
    const std::vector<std::string>& fields = record.fields;
    if (!started && isHeader(record) && fields.size() == 3) zones = true;
    start();
    if (isBlank(fields) || isHeader(record)) continue;
    if (fields.size() > (zones ? 3u : 2u)) {
      reject(zones ? "expected DATE, DATE,TIME or DATE,TIME,ZONE but found " +
                         std::to_string(fields.size()) + " fields"
                   : "expected DATE or DATE,TIME but found " + std::to_string(fields.size()) +
                         " fields");
      continue;
    }
    const std::string_view date = fields[0];
    const std::string_view time = fields.size() >= 2 ? fields[1] : kDefaultTimeText;
    // A record's own zone, else the one for all.
    const std::string& recordZone = fields.size() == 3 && !fields[2].empty() ? fields[2] : zone;
    const Expected<TypedBirth> typed = readTypedBirth(date, time, zones ? recordZone : "");
    if (!typed) {
      reject(typed.error());
      continue;
    }
    const Expected<BirthChart> birth =
        drawUp(*typed, {options.candidates ? options.nearMinutes : 0, false});
    if (!birth) {
      reject(birth.error());
      continue;
    }
    if (birth->hourRepeated())
      err << problemAt(record, std::string(time) +
                                   " was shown twice (the clocks went back): the chart is of the "
                                   "first time, on summer time")
          << '\n';
    writeRows(writer, date, time, *birth, zones, options);
    ++stats.accepted;
  }
  start();
  writer.flush();
  return stats;
}

}  // namespace zentarile::cli
