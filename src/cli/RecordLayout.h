// Where the columns of a file of births stand: `batch` and `group` read
// records "DATE,TIME" unless the first record names its columns, in any
// order, each once and "date" among them: "date,time,zone",
// "oldStyle,date", "name,date,time" (group only). Names are matched as
// written, quoted or not.
//
//   const RecordLayout layout = *headerLayout(record, kGroupColumns);  // "name,date"
//   layout.field(fields, kDateColumn);  // the date of a record read under it
//   expectedFields(layout);             // "expected NAME or NAME,DATE"
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/CsvParser.h"

namespace zentarile::cli {

// The columns a first record may name, and their places in the layout.
inline constexpr std::array<std::string_view, 5> kRecordColumns = {"date", "time", "zone",
                                                                   "oldStyle", "name"};
inline constexpr std::size_t kDateColumn = 0, kTimeColumn = 1, kZoneColumn = 2, kOldStyleColumn = 3,
                             kNameColumn = 4;
inline constexpr std::size_t kNoColumn = SIZE_MAX;

// What each command reads.
inline constexpr std::array<std::size_t, 4> kBatchColumns = {kDateColumn, kTimeColumn, kZoneColumn,
                                                             kOldStyleColumn};
inline constexpr std::array<std::size_t, 5> kGroupColumns = {kDateColumn, kTimeColumn, kZoneColumn,
                                                             kOldStyleColumn, kNameColumn};

// Where each column stands in a record; without a header, date then time.
struct RecordLayout {
  std::array<std::size_t, kRecordColumns.size()> place = {0, 1, kNoColumn, kNoColumn, kNoColumn};
  std::size_t fields = 2;  // the most a record may have

  bool has(std::size_t column) const { return place[column] != kNoColumn; }
  std::string_view field(std::span<const std::string_view> f, std::size_t column) const {
    return place[column] < f.size() ? f[place[column]] : std::string_view();
  }
};

// The layout the first record names, when it names columns of `allowed`
// and nothing else; nothing when it is a record (or not the first).
std::optional<RecordLayout> headerLayout(const CsvRecordView& record,
                                         std::span<const std::size_t> allowed);
// The same of a first line as read (a byte order mark, the line end).
std::optional<RecordLayout> firstLineLayout(std::string_view firstLine,
                                            std::span<const std::size_t> allowed);

// The records a layout takes, for the message on a record with too many:
// "expected DATE, DATE,TIME or DATE,TIME,ZONE".
std::string expectedFields(const RecordLayout& layout);

// A record's old-style mark: 1 or 0, true or false (as export writes it),
// yes or no; empty for the mark for all. Nothing for any other text.
std::optional<bool> oldStyleMark(std::string_view field, bool forAll);

}  // namespace zentarile::cli
