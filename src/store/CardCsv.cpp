#include "store/CardCsv.h"

#include <algorithm>
#include <ostream>

#include "core/Chart.h"
#include "core/Csv.h"
#include "core/DateTimeText.h"
#include "core/TerminalText.h"
#include "zone/BirthRoad.h"

namespace zentarile::store {
namespace {

constexpr std::string_view kNoTimeText = "00:00";  // the preset: hour not given
constexpr std::string_view kImportHeaderExample = "date,time,name,family,comment,owner";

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

std::string fileText(const NatalCard& card, CardColumn column) {
  if (column == CardColumn::BirthDate) return displayBirthDate(card).toStdString();
  if (column == CardColumn::Owner) return card.owner ? "true" : "false";
  if (column == CardColumn::OldStyle) return card.oldStyle ? "true" : "false";
  return card.text(column).toStdString();
}

void writeCardsCsvHeader(std::ostream& out) {
  std::string line;
  for (const CardColumn column : kFileColumns) {
    if (!line.empty()) line += ',';
    line += columnInfo(column).key;
  }
  out << line << '\n';
}

void writeCardCsvRow(std::ostream& out, const NatalCard& card) {
  std::string line;
  for (const CardColumn column : kFileColumns) {
    if (column != kFileColumns.front()) line += ',';
    appendCsvField(line, fileText(card, column));
  }
  out << line << '\n';
}

void writeCardsCsv(std::ostream& out, const std::vector<NatalCard>& cards) {
  writeCardsCsvHeader(out);
  for (const NatalCard& card : cards) writeCardCsvRow(out, card);
}

Expected<std::vector<CardColumn>> readCardHeader(const std::vector<std::string>& fields) {
  std::vector<CardColumn> columns;
  for (const std::string& field : fields) {
    const std::string name = lower(field);
    const auto known = std::find_if(kCardColumnTable.begin(), kCardColumnTable.end(),
                                    [&](const CardColumnInfo& c) { return lower(c.key) == name; });
    if (known == kCardColumnTable.end()) {
      return Error{"the first line must be a header such as " + std::string(kImportHeaderExample) +
                   "; '" + terminalText(field) + "' is not a column"};
    }
    if (std::find(columns.begin(), columns.end(), known->column) != columns.end()) {
      return Error{"the header names the column '" + terminalText(field) + "' twice"};
    }
    columns.push_back(known->column);
  }
  if (std::find(columns.begin(), columns.end(), CardColumn::BirthDate) == columns.end()) {
    return Error{"the header has no 'date' column; expected a header such as " +
                 std::string(kImportHeaderExample)};
  }
  return columns;
}

Expected<NatalCard> readCard(const std::vector<CardColumn>& header,
                             const std::vector<std::string>& fields, const std::string& zone,
                             bool oldStyle) {
  if (fields.size() != header.size()) {
    return Error{"expected " + std::to_string(header.size()) + " fields but found " +
                 std::to_string(fields.size())};
  }
  const auto field = [&](CardColumn column) -> std::string {
    const auto at = std::find(header.begin(), header.end(), column);
    return at == header.end() ? std::string()
                              : fields[static_cast<std::size_t>(at - header.begin())];
  };
  const Expected<bool> owner = readYesNo("owner", field(CardColumn::Owner));
  if (!owner) return Error{owner.error()};
  const std::string ownStyle = field(CardColumn::OldStyle);
  const Expected<bool> marked = readYesNo("oldStyle", ownStyle, oldStyle);
  if (!marked) return Error{marked.error()};

  NatalCard card;
  const std::string date = field(CardColumn::BirthDate);
  const std::string time = field(CardColumn::BirthTime);
  const std::string ownZone = field(CardColumn::BirthZone);
  const std::string& birthZone = ownZone.empty() ? zone : ownZone;
  if (!date.empty()) {
    const Expected<TypedBirth> typed =
        readTypedBirth(date, time.empty() ? kNoTimeText : time, birthZone,
                       *marked ? DateStyle::Old : DateStyle::New);
    if (!typed) return typed.failure();
    const zone::BirthOutcome drawn = zone::drawUpBirth(*typed, {0, false});
    if (!drawn) return zone::problemError(drawn.problem);
    card = cardFromBirthChart(*drawn.chart);
  } else {
    // A card without birth data is taken as stored, if it has a chart at all.
    if (!time.empty()) return Error{"a time without a date"};
    if (!ownZone.empty()) return Error{"a zone without a date"};
    if (!ownStyle.empty() && *marked) return Error{"an old-style mark without a date"};
    bool anyChart = false;
    for (std::size_t i = 0; i < header.size(); ++i) {
      if (!isChartColumn(header[i])) continue;
      card.setText(header[i], QString::fromStdString(fields[i]));
      anyChart = anyChart || !fields[i].empty();
    }
    if (!anyChart) return Error{"the date is missing"};
  }
  for (const CardColumnInfo& c : kCardColumnTable) {
    if (isPersonalColumn(c.column) && field(c.column).starts_with(kByteOrderMark))
      return Error{"the " + std::string(c.key) + " " + std::string(kLeadingByteOrderMarkProblem)};
  }
  card.name = QString::fromStdString(field(CardColumn::Name));
  card.familyName = QString::fromStdString(field(CardColumn::FamilyName));
  card.comment = QString::fromStdString(field(CardColumn::Comment));
  card.owner = *owner;
  return card;
}

}  // namespace zentarile::store
