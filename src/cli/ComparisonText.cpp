/*
 * Splits a person argument into date and time, and prints two compared people as text or JSON. The
 * text starts with a line for each person, followed by a table measured in full before its first
 * row is written. The JSON joins both births with relationsJson(), which can also be limited to
 * chosen signs.
 */
#include "cli/ComparisonText.h"

#include <algorithm>
#include <array>
#include <ostream>

#include "cli/ChartJson.h"
#include "cli/ChartLanguage.h"
#include "cli/ChartText.h"
#include "core/ChartExplanation.h"
#include "core/TerminalText.h"

namespace zentarile::cli {
namespace {

// The column heads of the table; the first column holds the sign's label.
constexpr std::array<std::string_view, 5> kHeads = {"", "A", "B", "A → B", "B → A"};

}  // namespace

void printComparedPerson(std::ostream& out, std::string_view letter, const ComparedPerson& p) {
  out << letter << ": ";
  // Names come from the card file: shown escaped, never raw to the terminal.
  if (!p.who.empty()) out << terminalText(p.who) << ", ";
  // The birth as typed, in the words the chart and the sheets use.
  const ExplanationLanguage language = explanationOutputLanguage();
  out << p.date << ' ' << typedTimeText(p.birth.typed, language);
  if (p.birth.typed.oldStyle()) out << " (" << oldStyleLine(p.birth.typed, language) << ')';
  const ZoneFacts facts = zoneFacts(p.birth, language);
  if (!facts.zone.empty()) out << ", " << facts.zone;
  if (!facts.summerTime.empty()) out << "; " << summerTimeLine(p.birth, language);
  out << '\n';
}

ComparedPerson personFromArgument(std::string_view argument) {
  // A search that finds nothing gives npos, cut here to the argument's length, so an empty or
  // blank argument becomes the date as it stands. For " 06.08.2008 12:30" the date starts at 1 and
  // ends at 11, and keeps its leading space.
  const std::size_t dateStart = std::min(argument.find_first_not_of(' '), argument.size());
  const std::size_t dateEnd = std::min(argument.find(' ', dateStart), argument.size());
  ComparedPerson person{
      std::string(argument.substr(0, dateEnd)), std::string(kDefaultTimeText), {}};
  if (dateEnd < argument.size()) {
    const std::string_view time = argument.substr(dateEnd + 1);
    // Only the one space after the date is dropped; further ones stay in the time.
    if (time.find_first_not_of(' ') != std::string_view::npos) person.time = std::string(time);
  }
  return person;
}

void printComparisonText(std::ostream& out, const ComparedPerson& a, const ComparedPerson& b,
                         const Comparison& comparison) {
  printComparedPerson(out, "A", a);
  printComparedPerson(out, "B", b);
  out << '\n';
  // One row of heads and up to four signs. The cells are views, so the texts they show must
  // outlive the table.
  std::array<std::array<std::string_view, 5>, 5> cells;
  cells[0] = kHeads;
  for (std::size_t r = 0; r < comparison.rows.size(); ++r) {
    const ComparedSign& row = comparison.rows[r];
    cells[r + 1] = {chartField(row.field).label, row.aText, row.bText, row.ab, row.ba};
  }
  // Each column is as wide as its widest cell, heads included, which keeps the padding in
  // writeTableRow() from going below zero.
  std::array<std::size_t, 5> width{};
  for (const auto& line : cells) {
    for (std::size_t c = 0; c < line.size(); ++c) width[c] = std::max(width[c], textWidth(line[c]));
  }
  for (const auto& line : cells) writeTableRow(out, line, width);
}

void printComparisonJson(std::ostream& out, const ComparedPerson& a, const ComparedPerson& b,
                         const Comparison& comparison) {
  nlohmann::ordered_json j;
  j["a"] = birthJson(a.date, a.time, a.birth);
  j["b"] = birthJson(b.date, b.time, b.birth);
  j["relations"] = relationsJson(relationsOf(comparison));
  out << j.dump(2) << '\n';
}

nlohmann::ordered_json relationsJson(const std::array<Relations, 4>& relations,
                                     std::span<const FieldId> signs) {
  // Starts as an object so that no matching sign gives {} and not null.
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < kComparedSigns.size(); ++i) {
    // relations[i] belongs to kComparedSigns[i], so `signs` only filters: its order and repeats
    // change nothing.
    if (std::find(signs.begin(), signs.end(), kComparedSigns[i]) == signs.end()) continue;
    j[std::string(chartField(kComparedSigns[i]).key)] = {{"ab", relations[i].ab},
                                                         {"ba", relations[i].ba}};
  }
  return j;
}

}  // namespace zentarile::cli
