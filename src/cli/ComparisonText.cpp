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
constexpr std::size_t kColumnGap = 2;

void printPerson(std::ostream& out, std::string_view letter, const ComparedPerson& p) {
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

nlohmann::ordered_json personJson(const ComparedPerson& p) {
  return birthJson(p.date, p.time, p.birth);
}

}  // namespace

ComparedPerson personFromArgument(std::string_view argument) {
  const std::size_t dateStart = std::min(argument.find_first_not_of(' '), argument.size());
  const std::size_t dateEnd = std::min(argument.find(' ', dateStart), argument.size());
  ComparedPerson person{
      std::string(argument.substr(0, dateEnd)), std::string(kDefaultTimeText), {}};
  if (dateEnd < argument.size()) {
    const std::string_view time = argument.substr(dateEnd + 1);
    if (time.find_first_not_of(' ') != std::string_view::npos) person.time = std::string(time);
  }
  return person;
}

void printComparisonText(std::ostream& out, const ComparedPerson& a, const ComparedPerson& b,
                         const Comparison& comparison) {
  printPerson(out, "A", a);
  printPerson(out, "B", b);
  out << '\n';
  std::array<std::array<std::string_view, 5>, 5> cells;
  cells[0] = kHeads;
  for (std::size_t r = 0; r < comparison.rows.size(); ++r) {
    const ComparedSign& row = comparison.rows[r];
    cells[r + 1] = {chartField(row.field).label, row.aText, row.bText, row.ab, row.ba};
  }
  std::array<std::size_t, 5> width{};
  for (const auto& line : cells) {
    for (std::size_t c = 0; c < line.size(); ++c)
      width[c] = std::max(width[c], codePoints(line[c]));
  }
  for (const auto& line : cells) {
    std::string text;
    for (std::size_t c = 0; c < line.size(); ++c) {
      text += line[c];
      if (c + 1 < line.size()) text.append(width[c] + kColumnGap - codePoints(line[c]), ' ');
    }
    text.erase(text.find_last_not_of(' ') + 1);  // no trailing blanks on a line
    out << text << '\n';
  }
}

void printComparisonJson(std::ostream& out, const ComparedPerson& a, const ComparedPerson& b,
                         const Comparison& comparison) {
  nlohmann::ordered_json j;
  j["a"] = personJson(a);
  j["b"] = personJson(b);
  nlohmann::ordered_json relations;
  for (const ComparedSign& row : comparison.rows) {
    relations[std::string(chartField(row.field).key)] = {{"ab", row.ab}, {"ba", row.ba}};
  }
  j["relations"] = relations;
  out << j.dump(2) << '\n';
}

}  // namespace zentarile::cli
