#include "cli/Batch.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>
#include <span>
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

bool isBlank(std::span<const std::string_view> fields) {
  return fields.size() == 1 && fields[0].find_first_not_of(" \t\r") == std::string_view::npos;
}

// "date,time", or "date,time,zone" for births with their places of birth.
bool isHeader(const CsvRecordView& record) {
  const std::span<const std::string_view> f = record.fields;
  return record.line == 1 && (f.size() == 2 || f.size() == 3) &&
         std::equal(f.begin(), f.end(), std::begin(kInputHeader));
}

// Copies n bytes. Nearly every piece of a row is a text of 2 to 32 bytes; two
// overlapping fixed-size copies move one without a call into the library,
// which would cost more than the copy itself.
inline void copyShort(char* to, const char* from, std::size_t n) {
  if (n >= 8 && n <= 16) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n > 16 && n <= 32) {
    std::memcpy(to, from, 16);
    std::memcpy(to + n - 16, from + n - 16, 16);
  } else if (n >= 4 && n < 8) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else if (n < 4) {
    for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
  } else {
    std::memcpy(to, from, n);
  }
}

// The chart's texts as copies padded to a fixed width, with their lengths:
// a text is then put with one fixed-size copy whatever its length, where
// copying by length mispredicts a branch on most of the eleven texts of a
// row. The texts are the program's constants, a few dozen, so a small table
// found by the text's address holds all of them after the first rows.
class PaddedTexts {
 public:
  static constexpr std::size_t kWidth = 32;  // longer texts are copied by length

  struct Text {
    const char* data = nullptr;
    std::size_t size = 0;
    alignas(16) char bytes[kWidth] = {};
  };

  const Text& of(std::string_view text) {
    const auto address = reinterpret_cast<std::uintptr_t>(text.data());
    Text& slot = slots_[(address * 0x9E3779B97F4A7C15u) >> (64 - kSlotBits)];
    if (slot.data != text.data() || slot.size != text.size()) [[unlikely]] {
      slot.data = text.data();
      slot.size = text.size();
      std::memcpy(slot.bytes, text.data(), std::min(text.size(), kWidth));
    }
    return slot;
  }

 private:
  static constexpr int kSlotBits = 8;
  std::array<Text, std::size_t{1} << kSlotBits> slots_{};
};

// Collects output and hands it to the stream in large blocks. A row is
// formatted straight into the block: room() makes space for its longest
// form, put() copies without a check per piece.
class BlockWriter {
 public:
  explicit BlockWriter(std::ostream& out) : out_(out), block_(2 * kBlockBytes, '\0') {}
  ~BlockWriter() { flush(); }

  // At least n bytes free at end().
  void room(std::size_t n) {
    if (used_ + n <= block_.size()) return;
    flush();
    if (n > block_.size()) block_.resize(n);
  }
  void put(std::string_view text) {
    copyShort(block_.data() + used_, text.data(), text.size());
    used_ += text.size();
  }
  void put(char c) { block_[used_++] = c; }
  // For writing in place: where the next byte goes, and where the last went.
  char* end() { return block_.data() + used_; }
  void advanceTo(const char* to) { used_ = static_cast<std::size_t>(to - block_.data()); }
  PaddedTexts& texts() { return texts_; }
  // Appends through a string for the rare pieces that need CSV quoting.
  void putField(std::string_view field) {
    scratch_.clear();
    appendCsvField(scratch_, field);
    room(scratch_.size());
    put(scratch_);
  }
  void endRow() {
    room(1);
    put('\n');
    if (used_ >= kBlockBytes) flush();
  }
  void flush() {
    out_.write(block_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
  }

 private:
  std::ostream& out_;
  std::string block_;
  std::size_t used_ = 0;
  std::string scratch_;
  PaddedTexts texts_;
};

// With zones, what the chart was computed from follows the birth as typed.
constexpr std::string_view kZoneColumns = ",zone,summerTimeMinutes,chartDate,chartTime";

void writeHeader(BlockWriter& w, bool zones, bool candidates) {
  std::string header = "date,time";
  if (zones) header += kZoneColumns;
  for (const ChartField& f : kChartFields) {
    header += ',';
    header += f.key;
  }
  if (candidates) header += ",near";
  w.room(header.size());
  w.put(header);
  w.endRow();
}

// Room for the chart's part of a row: eleven commas and texts, each text
// copied at the padded width (the bytes past its end are overwritten next).
constexpr std::size_t kChartTextBytes = 11 * (1 + PaddedTexts::kWidth);

// The chart's texts, each after a comma. They are the program's own
// constants, none with a comma, a quote or a line break (a test holds every
// day's to that), so they go out as they are.
void putChart(BlockWriter& w, const Chart& chart) {
  PaddedTexts& texts = w.texts();
  char* to = w.end();
  for (std::string_view Chart::*field : kFieldTexts) {
    const std::string_view t = chart.*field;
    *to++ = ',';
    if (t.size() <= PaddedTexts::kWidth) [[likely]] {
      std::memcpy(to, texts.of(t).bytes, PaddedTexts::kWidth);
    } else {
      w.advanceTo(to);
      w.room(t.size() + kChartTextBytes);
      to = w.end();
      std::memcpy(to, t.data(), t.size());
    }
    to += t.size();
  }
  w.advanceTo(to);
}

// The zone columns: the place of birth, the summer time taken off and the
// date and time the row's chart is of.
struct ZoneColumns {
  std::string_view zone;
  int summerTimeMinutes;
  Birth chart;
};

// A row without its line end: the caller adds the column "near" if wanted.
// The date and time are texts that were read as a date and a time, so they
// hold nothing but digits, spaces, '.' and ':' and need no quoting either.
void appendRow(BlockWriter& w, std::string_view date, std::string_view time,
               const ZoneColumns* zoned, const Chart& chart) {
  if (zoned) {
    w.room(date.size() + time.size() + 2);
    w.put(date);
    w.put(',');
    w.put(time);
    w.put(',');
    w.putField(zoned->zone);
    std::string shift = ',' + std::to_string(zoned->summerTimeMinutes) + ',' +
                        formatDate(zoned->chart.date) + ',' + formatTime(zoned->chart.time);
    w.room(shift.size() + kChartTextBytes);
    w.put(shift);
  } else {
    w.room(date.size() + time.size() + 1 + kChartTextBytes);
    w.put(date);
    w.put(',');
    w.put(time);
  }
  putChart(w, chart);
}

// The record's row, then (with candidates) an empty "near" and one row per
// candidate: its own date and time, its zone columns those of the record's
// with the candidate's time as the chart's.
void writeRows(BlockWriter& w, std::string_view date, std::string_view time,
               const BirthChart& birth, bool zones, const BatchOptions& options) {
  const ZoneColumns own{birth.typed.zone, birth.summerTimeMinutes, birth.chartBirth};
  appendRow(w, date, time, zones ? &own : nullptr, birth.chart);
  if (!options.candidates) return w.endRow();
  w.room(1);
  w.put(',');
  w.endRow();
  for (const BirthCandidate& c : birth.candidates) {
    const ZoneColumns candidate{birth.typed.zone, 0, c.birth};
    appendRow(w, formatDate(c.birth.date), formatTime(c.birth.time), zones ? &candidate : nullptr,
              c.chart);
    const std::string_view kind = candidateKindName(c.kind);
    w.room(kind.size() + 1);
    w.put(',');
    w.put(kind);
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
  CsvRecordView record;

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
    const std::span<const std::string_view> fields = record.fields;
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
    // The common case, a birth without a place and no candidates: its chart
    // drawn up is the chart of the birth as typed, so the row comes straight
    // from it, without the road's value for every row of millions.
    if (!zones && !options.candidates) {
      const Expected<Birth> birth = readBirth(date, time);
      if (!birth) {
        reject(birth.error());
        continue;
      }
      appendRow(writer, date, time, nullptr, computeChart(birth->date, birth->time));
      writer.endRow();
      ++stats.accepted;
      continue;
    }
    // A record's own zone, else the one for all.
    const std::string recordZone =
        fields.size() == 3 && !fields[2].empty() ? std::string(fields[2]) : zone;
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
