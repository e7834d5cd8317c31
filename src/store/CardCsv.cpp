/*
 * Turns cards into CSV lines and CSV records back into cards. Writing goes through one fixed
 * column list for the header and the rows, with the groups added last. Reading takes two steps:
 * readCardHeader() works out which column each field holds, and readCard() uses that result for
 * every record, so the columns may come in any order. Throughout, an empty column value stands for
 * the groups, which are not a CardColumn.
 */
#include "store/CardCsv.h"

#include <algorithm>
#include <ostream>

#include "core/Chart.h"
#include "core/Csv.h"
#include "core/DateTimeText.h"
#include "core/TerminalText.h"
#include "store/CardGroups.h"
#include "zone/BirthRoad.h"

namespace zentarile::store {
namespace {

constexpr std::string_view kNoTimeText = "00:00";  // the preset: hour not given
constexpr std::string_view kImportHeaderExample = "date,time,name,family,comment,owner";
// The last column of the files, after the card's own.
constexpr std::string_view kGroupsKey = "groups";

// Works byte by byte. The lambda takes unsigned char because std::tolower is undefined for
// negative values, which the bytes of UTF-8 letters can be as plain char.
std::string lower(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return result;
}

// A yes-or-no column: owner, oldStyle. Empty is `empty`.
Expected<bool> readYesNo(std::string_view key, const std::string& text, bool empty = false) {
  const std::string word = lower(text);
  if (word.empty()) return empty;
  if (word == "0" || word == "false" || word == "no") return false;
  if (word == "1" || word == "true" || word == "yes") return true;
  return Error{std::string(key) + " must be true or false, not '" + terminalText(text) + "'"};
}

}  // namespace

// The words written for the two yes-or-no columns are ones that readYesNo() accepts.
std::string fileText(const NatalCard& card, CardColumn column) {
  if (column == CardColumn::BirthDate) return displayBirthDate(card).toStdString();
  if (column == CardColumn::Owner) return card.owner ? "true" : "false";
  if (column == CardColumn::OldStyle) return card.oldStyle ? "true" : "false";
  return card.text(column).toStdString();
}

void writeCardsCsvHeader(std::ostream& out) {
  std::string line;
  for (const CardColumn column : kFileColumns) {
    line += columnInfo(column).key;
    line += ',';
  }
  // Each key before this one left a comma behind it, so the groups key closes the line without
  // one.
  line += kGroupsKey;
  out << line << '\n';
}

void writeCardCsvRow(std::ostream& out, const NatalCard& card) {
  std::string line;
  // Must run through the same list as the header, or cells would land under the wrong names.
  for (const CardColumn column : kFileColumns) {
    appendCsvField(line, fileText(card, column));
    line += ',';
  }
  appendCsvField(line, groupsCell(card.groups).toStdString());
  out << line << '\n';
}

void writeCardsCsv(std::ostream& out, const std::vector<NatalCard>& cards) {
  writeCardsCsvHeader(out);
  for (const NatalCard& card : cards) writeCardCsvRow(out, card);
}

std::optional<std::size_t> CardHeader::place(std::optional<CardColumn> column) const {
  // Two empty optionals compare equal, so asking for none finds the groups' field. With the fields
  // {BirthDate, none, Name}, Name gives 1 + 1 = 2, none gives 1 and Comment gives no place.
  const auto at = std::find(fields.begin(), fields.end(), column);
  if (at == fields.end()) return std::nullopt;
  return static_cast<std::size_t>(at - fields.begin());
}

Expected<CardHeader> readCardHeader(const std::vector<std::string>& fields) {
  CardHeader header;
  for (const std::string& field : fields) {
    const std::string name = lower(field);
    const auto known = std::find_if(kCardColumnTable.begin(), kCardColumnTable.end(),
                                    [&](const CardColumnInfo& c) { return lower(c.key) == name; });
    if (known == kCardColumnTable.end() && name != kGroupsKey) {
      return Error{"the first line must be a header such as " + std::string(kImportHeaderExample) +
                   "; '" + terminalText(field) + "' is not a column"};
    }
    const std::optional<CardColumn> column =
        known == kCardColumnTable.end() ? std::nullopt : std::optional(known->column);
    // Checked before the column is added, and by column instead of spelling: "date,DATE" is
    // refused as a repeat, and so is a second "groups".
    if (header.place(column)) {
      return Error{"the header names the column '" + terminalText(field) + "' twice"};
    }
    header.fields.push_back(column);
  }
  if (!header.place(CardColumn::BirthDate)) {
    return Error{"the header has no 'date' column; expected a header such as " +
                 std::string(kImportHeaderExample)};
  }
  return header;
}

Expected<NatalCard> readCard(const CardHeader& header, const std::vector<std::string>& fields,
                             const std::string& zone, bool oldStyle) {
  // Equal counts are what make an index from the header valid in `fields` further down.
  if (fields.size() != header.fields.size()) {
    return Error{"expected " + std::to_string(header.fields.size()) + " fields but found " +
                 std::to_string(fields.size())};
  }
  // A column the header lacks reads just like an empty cell, so the optional columns need no
  // checks of their own.
  const auto field = [&](std::optional<CardColumn> column) -> std::string {
    const std::optional<std::size_t> at = header.place(column);
    return at ? fields[*at] : std::string();
  };
  const Expected<bool> owner = readYesNo("owner", field(CardColumn::Owner));
  if (!owner) return Error{owner.error()};
  // The record's own text is kept beside the resolved mark: `oldStyle` fills in for an empty cell,
  // but only a mark in the record itself may clash with a missing date.
  const std::string ownStyle = field(CardColumn::OldStyle);
  const Expected<bool> marked = readYesNo("oldStyle", ownStyle, oldStyle);
  if (!marked) return Error{marked.error()};

  NatalCard card;
  const std::string date = field(CardColumn::BirthDate);
  const std::string time = field(CardColumn::BirthTime);
  const std::string ownZone = field(CardColumn::BirthZone);
  const std::string& birthZone = ownZone.empty() ? zone : ownZone;
  if (!date.empty()) {
    // An empty time is read as 00:00. For a dated record the chart cells are not looked at,
    // whatever they hold.
    const Expected<TypedBirth> typed =
        readTypedBirth(date, time.empty() ? kNoTimeText : time, birthZone,
                       *marked ? DateStyle::Old : DateStyle::New);
    if (!typed) return typed.failure();
    const zone::BirthOutcome drawn = zone::drawUpBirth(*typed, {0, false});
    if (!drawn) return zone::problemError(drawn.problem);
    // Replaces the whole card, so the name, comment, owner and groups have to be set after it.
    card = cardFromBirthChart(*drawn.chart);
  } else {
    // A card without birth data is taken as stored, if it has a chart at all.
    if (!time.empty()) return Error{"a time without a date"};
    // Tests the record's own zone, not `zone`: a default meant for the whole file must not turn
    // away cards stored without a date.
    if (!ownZone.empty()) return Error{"a zone without a date"};
    if (!ownStyle.empty() && *marked) return Error{"an old-style mark without a date"};
    bool anyChart = false;
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
      // The groups' field has no column, so that is tested before the value is used.
      if (!header.fields[i] || !isChartColumn(*header.fields[i])) continue;
      card.setText(*header.fields[i], QString::fromStdString(fields[i]));
      // One filled chart cell is enough; a record with neither a date nor any chart text is
      // refused below.
      anyChart = anyChart || !fields[i].empty();
    }
    if (!anyChart) return Error{"the date is missing"};
  }
  for (const CardColumnInfo& c : kCardColumnTable) {
    // A leading byte order mark in a personal text fails the record instead of being stored with
    // it.
    if (isPersonalColumn(c.column) && field(c.column).starts_with(kByteOrderMark))
      return Error{"the " + std::string(c.key) + " " + std::string(kLeadingByteOrderMarkProblem)};
  }
  card.name = QString::fromStdString(field(CardColumn::Name));
  card.familyName = QString::fromStdString(field(CardColumn::FamilyName));
  card.comment = QString::fromStdString(field(CardColumn::Comment));
  card.owner = *owner;
  // Asking for no column fetches the groups' cell; without such a column, readGroupsCell() gets an
  // empty text.
  const Expected<QStringList> groups = readGroupsCell(QString::fromStdString(field(std::nullopt)));
  if (!groups) return Error{groups.error()};
  card.groups = *groups;
  return card;
}

}  // namespace zentarile::store
