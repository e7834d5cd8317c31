#include "cli/Batch.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ChartText.h"
#include "cli/CsvInput.h"
#include "cli/DrawUp.h"
#include "cli/RecordLayout.h"
#include "core/ChartFields.h"
#include "core/ChartTexts.h"
#include "core/Csv.h"
#include "core/CsvParser.h"
#include "core/DateTimeText.h"
#include "core/TerminalText.h"

namespace zentarile::cli {
namespace {

// Output goes out a quarter of the 1 MiB pipe at a time: through a pipe,
// 64 KiB blocks woke the reader too often and whole-pipe blocks waited for
// it to empty the pipe (paired runs of all days: 0.48 s with 64 KiB, 0.41 s
// with 256 KiB, 0.44 s with 1 MiB).
constexpr std::size_t kBlockBytes = 1 << 18;
bool isBlank(std::span<const std::string_view> fields) {
  return fields.size() == 1 && fields[0].find_first_not_of(" \t\r") == std::string_view::npos;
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

// The place of birth as a CSV field. A batch gives one zone row after row,
// or a few: the last one's field answers without quoting it again.
class ZoneField {
 public:
  std::string_view of(std::string_view zone) {
    if (zone != zone_) [[unlikely]] {
      zone_.assign(zone);
      field_.clear();
      appendCsvField(field_, zone);
    }
    return field_;
  }

 private:
  std::string zone_;
  std::string field_;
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
  ZoneField& zoneField() { return zoneField_; }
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
  ZoneField zoneField_;
};

// What the chart was computed from follows the birth as typed: the mark of
// an old-style date, the place of birth and the summer time taken off there,
// then the date (and with zones the time) the chart is of.
struct OutputColumns {
  bool oldStyle = false;
  bool zones = false;
  bool any() const { return oldStyle || zones; }
};

void writeHeader(BlockWriter& w, OutputColumns columns, bool candidates) {
  std::string header = "date,time";
  if (columns.oldStyle) header += ",oldStyle";
  if (columns.zones) header += ",zone,summerTimeMinutes";
  if (columns.any()) header += ",chartDate";
  if (columns.zones) header += ",chartTime";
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
// copied with its whole slot (ChartTexts.h; the bytes past its end are
// overwritten next).
constexpr std::size_t kChartTextBytes = 11 * (1 + kChartTextSlot);

// The chart's texts, each after a comma. They are the program's own
// constants, none with a comma, a quote or a line break (a test holds every
// day's to that), so they go out as they are.
void putChart(BlockWriter& w, const Chart& chart) {
  char* to = w.end();
  for (std::string_view Chart::*field : kFieldTexts) {
    const std::string_view t = chart.*field;
    *to++ = ',';
    if (startsTextSlot(t)) [[likely]] {
      std::memcpy(to, t.data(), kChartTextSlot);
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

// The columns of what the chart was computed from: the old-style mark, the
// place of birth, the summer time taken off and the date and time the row's
// chart is of.
struct ShiftColumns {
  bool oldStyle;
  std::string_view zone;
  int summerTimeMinutes;
  Birth chart;
  bool chartAsTyped;  // the chart's date and time are the row's own, read from its texts
};

// Room for what the chart was computed from, besides the zone: ",1",
// the summer time's minutes, the chart's date and time, each after a comma.
constexpr std::size_t kShiftBytes =
    2 + 1 + std::numeric_limits<int>::digits10 + 2 + 1 + kDateTextBytes + 1 + kMaxTimeTextBytes;

// A row without its line end: the caller adds the column "near" if wanted.
// The date and time are texts that were read as a date and a time, so they
// hold nothing but digits, spaces, '.' and ':' and need no quoting either.
void appendRow(BlockWriter& w, std::string_view date, std::string_view time, OutputColumns columns,
               const ShiftColumns* shift, const Chart& chart) {
  if (shift && columns.any()) {
    const std::string_view zone = columns.zones ? w.zoneField().of(shift->zone) : "";
    w.room(date.size() + time.size() + 1 + zone.size() + kShiftBytes + kChartTextBytes);
    w.put(date);
    w.put(',');
    w.put(time);
    if (columns.oldStyle) w.put(shift->oldStyle ? std::string_view(",1") : std::string_view(",0"));
    if (columns.zones) {
      w.put(',');
      w.put(zone);
      w.put(',');
      char* to = w.end();
      w.advanceTo(std::to_chars(to, to + kShiftBytes, shift->summerTimeMinutes).ptr);
    }
    // A date or time as typed is written back as it was read, or formatted.
    w.put(',');
    if (shift->chartAsTyped && isWrittenDate(date))
      w.put(date);
    else
      w.advanceTo(writeDate(w.end(), shift->chart.date.date()));
    if (columns.zones) {
      w.put(',');
      if (shift->chartAsTyped && isWrittenTime(time))
        w.put(time);
      else
        w.advanceTo(writeTime(w.end(), shift->chart.time));
    }
  } else {
    w.room(date.size() + time.size() + 1 + kChartTextBytes);
    w.put(date);
    w.put(',');
    w.put(time);
  }
  putChart(w, chart);
}

// The record's row, then (with candidates) an empty "near" and one row per
// candidate: its own date and time, which are the chart's (new style, summer
// time taken off: oldStyle 0 and summer time 0), its zone that of the record.
void writeRows(BlockWriter& w, std::string_view date, std::string_view time,
               const BirthChart& birth, OutputColumns columns, const BatchOptions& options) {
  // The typed date of an old-style birth is not the chart's; any other birth
  // without summer time taken off is charted as typed.
  const bool asTyped = !birth.typed.oldStyle() && birth.chartBirth.date == birth.typed.birth.date &&
                       birth.chartBirth.time == birth.typed.birth.time;
  const ShiftColumns own{birth.typed.oldStyle(), birth.typed.zone, birth.summerTimeMinutes,
                         birth.chartBirth, asTyped};
  appendRow(w, date, time, columns, &own, birth.chart);
  if (!options.candidates) return w.endRow();
  w.room(1);
  w.put(',');
  w.endRow();
  for (const BirthCandidate& c : birth.candidates) {
    const ShiftColumns candidate{false, birth.typed.zone, 0, c.birth, false};
    appendRow(w, formatDate(c.birth.date), formatTime(c.birth.time), columns, &candidate, c.chart);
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
  // Each record's birth read into the same value, and drawn up into another.
  TypedBirth typed;
  BirthChart drawn;
  BirthParts parts;  // the same for a row without a place

  auto reject = [&](std::string_view message) {
    ++stats.rejected;
    err << problemAt(record, message) << '\n';
  };

  // The output's columns follow the first record: a header naming a zone
  // or an oldStyle column (or --zone, --old-style) adds their columns.
  RecordLayout layout;
  if (!zone.empty()) {
    layout.place[kZoneColumn] = 2;
    layout.fields = 3;
  }
  OutputColumns columns{options.oldStyle, !zone.empty()};
  bool started = false;
  bool header = false;  // the current record is the header
  auto start = [&] {
    if (started) return;
    started = true;
    writeHeader(writer, columns, options.candidates);
  };

  // Once output fails nothing more can reach it: the caller reports why.
  while (out && input.next(record)) {
    if (!record.ok()) {
      start();
      reject(record.error);
      continue;
    }
    const std::span<const std::string_view> fields = record.fields;
    header = false;
    if (!started) {
      if (const std::optional<RecordLayout> named = headerLayout(record, kBatchColumns)) {
        layout = *named;
        header = true;
        // --zone without a zone column named: records may add one after the named ones.
        if (!zone.empty() && !layout.has(kZoneColumn)) layout.place[kZoneColumn] = layout.fields++;
        columns.zones = columns.zones || layout.has(kZoneColumn);
        columns.oldStyle = columns.oldStyle || layout.has(kOldStyleColumn);
      }
    }
    start();
    if (isBlank(fields) || header) continue;
    if (fields.size() > layout.fields) {
      reject(expectedFields(layout) + " but found " + std::to_string(fields.size()) + " fields");
      continue;
    }
    const std::string_view date = layout.field(fields, kDateColumn);
    const std::string_view timeField = layout.field(fields, kTimeColumn);
    const std::string_view time =
        layout.has(kTimeColumn) && layout.place[kTimeColumn] < fields.size() ? timeField
                                                                             : kDefaultTimeText;
    // The common case, a birth without a place and no candidates: its chart
    // drawn up is the chart of the birth as typed, so the row comes straight
    // from it, without the road's value for every row of millions.
    if (!columns.any() && !options.candidates) {
      if (const std::optional<Error> problem = readBirthPartsInto(date, time, parts)) {
        reject(problem->message);
        continue;
      }
      appendRow(writer, date, time, columns, nullptr, computeChart(parts.date, parts.time));
      writer.endRow();
      ++stats.accepted;
      continue;
    }
    // A record's own zone and mark, else the ones for all.
    const std::string_view ownZone = layout.field(fields, kZoneColumn);
    const std::string_view recordZone = ownZone.empty() ? std::string_view(zone) : ownZone;
    const std::optional<bool> oldStyle =
        oldStyleMark(layout.field(fields, kOldStyleColumn), options.oldStyle);
    if (!oldStyle) {
      reject("oldStyle is " + std::string(kYesNoWords) + ", not '" +
             terminalText(layout.field(fields, kOldStyleColumn)) + "'");
      continue;
    }
    if (const std::optional<Error> problem =
            readTypedBirthInto(date, time, *oldStyle ? DateStyle::Old : DateStyle::New, typed)) {
      reject(problem->message);
      continue;
    }
    const std::string_view typedZone = columns.zones ? recordZone : std::string_view();
    if (typed.zone != typedZone) typed.zone = typedZone;
    if (const std::optional<Error> problem =
            drawUpInto(typed, {options.candidates ? options.nearMinutes : 0, false}, drawn)) {
      reject(problem->message);
      continue;
    }
    const BirthChart* birth = &drawn;
    if (birth->hourRepeated())
      err << problemAt(record, std::string(time) +
                                   " was shown twice (the clocks went back): the chart is of the "
                                   "first time, on summer time")
          << '\n';
    writeRows(writer, date, time, *birth, columns, options);
    ++stats.accepted;
  }
  start();
  writer.flush();
  return stats;
}

}  // namespace zentarile::cli
