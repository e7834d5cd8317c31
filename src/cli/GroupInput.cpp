/*
 * Reads CSV records one at a time and turns each into a person with a drawn-up birth, handed to
 * the caller's function at once, so nothing accumulates here. The layout decides which field is
 * which: it starts from the default order, and a header in the first record replaces it. Each
 * record then passes a chain of checks, and the first to fail reports it, counts it as rejected
 * and moves on to the next.
 */
#include "cli/GroupInput.h"

#include <istream>
#include <ostream>
#include <span>
#include <string_view>

#include "cli/DrawUp.h"
#include "cli/ChartText.h"
#include "cli/CsvInput.h"
#include "cli/RecordLayout.h"
#include "core/Csv.h"
#include "core/TerminalText.h"

namespace zentarile::cli {

GroupInputStats readGroupPeople(std::istream& in, std::ostream& err,
                                const GroupInputOptions& options,
                                const std::function<bool(ComparedPerson&&)>& take) {
  GroupInputStats stats;
  CsvInput input(in);
  CsvRecordView record;
  const auto reject = [&](std::string_view message) {
    ++stats.rejected;
    err << problemAt(record, message) << '\n';
  };
  // With --zone, a record without a header may bring its own zone as third field: in
  // "29.09.1985,02:30,Europe/Moscow" the zone has place 2 of 3 fields.
  RecordLayout layout;
  if (!options.zone.empty()) {
    layout.place[kZoneColumn] = 2;
    layout.fields = 3;
  }
  // Only the first record can be a header. One that failed to parse uses up that turn, and later
  // column names are read as a person.
  bool first = true;
  while (input.next(record)) {
    if (!record.ok()) {
      first = false;
      reject(record.error);
      continue;
    }
    const std::span<const std::string_view> fields = record.fields;
    if (std::exchange(first, false)) {
      if (const std::optional<RecordLayout> named = headerLayout(record, kGroupColumns)) {
        // After "name,date,time" the zone takes place 3 and the record may have 4 fields.
        layout = *named;
        // --zone without a zone column named: records may add one after the named ones.
        if (!options.zone.empty() && !layout.has(kZoneColumn))
          layout.place[kZoneColumn] = layout.fields++;
        continue;
      }
    }
    // A lone field of spaces, tabs or carriage returns is a blank line, counted neither as
    // accepted nor as rejected.
    if (fields.size() == 1 && fields[0].find_first_not_of(" \t\r") == std::string_view::npos)
      continue;
    // Only a surplus is refused; a record of just a date passes and takes the preset time.
    if (fields.size() > layout.fields) {
      reject(expectedFields(layout) + " but found " + std::to_string(fields.size()) + " fields");
      continue;
    }
    const std::string_view date = layout.field(fields, kDateColumn);
    // No time, or an empty one, is the preset: the hour not given.
    const std::string_view timeField = layout.field(fields, kTimeColumn);
    const std::string_view time = timeField.empty() ? kDefaultTimeText : timeField;
    const std::string_view zone = layout.field(fields, kZoneColumn);
    const std::string_view mark = layout.field(fields, kOldStyleColumn);
    const std::optional<bool> oldStyle = oldStyleMark(mark, options.oldStyle);
    if (!oldStyle) {
      reject("oldStyle is " + std::string(kYesNoWords) + ", not '" + terminalText(mark) + "'");
      continue;
    }
    const std::string_view name = layout.field(fields, kNameColumn);
    if (name.starts_with(kByteOrderMark)) {
      reject("the name " + std::string(kLeadingByteOrderMarkProblem));
      continue;
    }
    // The record's own zone wins over --zone.
    const Expected<TypedBirth> typed =
        readTypedBirth(date, time, std::string(zone.empty() ? options.zone : zone),
                       *oldStyle ? DateStyle::Old : DateStyle::New);
    if (!typed) {
      reject(typed.error());
      continue;
    }
    // Related is the chart itself: no boundary candidates are asked for.
    Expected<BirthChart> birth = drawUp(*typed, {0, false});
    if (!birth) {
      reject(birth.error());
      continue;
    }
    if (birth->hourRepeated())
      err << problemAt(record, std::string(time) +
                                   " was shown twice (the clocks went back): the chart is of the "
                                   "first time, on summer time")
          << '\n';
    ++stats.accepted;
    // The fields are views into the record, which the next round refills, so the person gets
    // copies.
    ComparedPerson person{std::string(date), std::string(time),
                          showsNothing(name) ? std::string() : std::string(name),
                          std::move(*birth)};
    if (!take(std::move(person))) break;
  }
  return stats;
}

}  // namespace zentarile::cli
