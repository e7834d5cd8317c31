/*
 * Maps column names in a first record to field positions, and turns such a layout back into the
 * text of an error message. A single unknown, disallowed or repeated name makes the whole record
 * count as data, not as a header.
 */
#include "cli/RecordLayout.h"

#include <algorithm>
#include <vector>

#include "core/Csv.h"

namespace zentarile::cli {

std::optional<RecordLayout> headerLayout(const CsvRecordView& record,
                                         std::span<const std::size_t> allowed) {
  if (record.line != 1 || !record.ok()) return std::nullopt;
  RecordLayout layout;
  layout.place.fill(kNoColumn);
  layout.fields = record.fields.size();
  for (std::size_t i = 0; i < record.fields.size(); ++i) {
    const auto* name = std::find(kRecordColumns.begin(), kRecordColumns.end(), record.fields[i]);
    // An unknown name yields kRecordColumns.size(), an index that neither kBatchColumns nor
    // kGroupColumns contains, so the next test rejects it.
    const auto column = static_cast<std::size_t>(name - kRecordColumns.begin());
    if (std::find(allowed.begin(), allowed.end(), column) == allowed.end()) return std::nullopt;
    std::size_t& place = layout.place[column];
    if (place != kNoColumn) return std::nullopt;
    // For "time,date" this leaves place[1] = 0 and place[0] = 1.
    place = i;
  }
  if (!layout.has(kDateColumn)) return std::nullopt;
  return layout;
}

std::optional<RecordLayout> firstLineLayout(std::string_view firstLine,
                                            std::span<const std::size_t> allowed) {
  CsvParser parser;
  parser.feed(firstLine);
  parser.finish();
  CsvRecordView record;
  if (!parser.next(record)) return std::nullopt;
  return headerLayout(record, allowed);
}

std::string expectedFields(const RecordLayout& layout) {
  std::vector<std::string_view> names(layout.fields);
  for (std::size_t c = 0; c < kRecordColumns.size(); ++c) {
    // Inverts place into file order. Each slot gets a name because headerLayout() accepts no
    // unnamed or repeated column.
    if (layout.has(c)) names[layout.place[c]] = kRecordColumns[c];
  }
  std::string text = "expected ";
  std::string upper;
  for (std::size_t n = 1; n <= names.size(); ++n) {
    if (n > 1) text += n == names.size() ? " or " : ", ";
    upper.clear();
    // Each alternative is the first n names, so a record may leave out trailing columns only.
    for (std::size_t i = 0; i < n; ++i) {
      if (i > 0) upper += ',';
      for (char ch : names[i]) upper += static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
    }
    text += upper;
  }
  return text;
}

std::optional<bool> oldStyleMark(std::string_view field, bool forAll) {
  if (field.empty()) return forAll;
  return readYesNo(field);
}

}  // namespace zentarile::cli
