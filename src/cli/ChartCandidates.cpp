/*
 * Turns the candidate charts of a birth into a JSON array or headed text, in the order the birth
 * holds them. Both forms take date and time from the candidate, not from what was typed.
 */
#include "cli/ChartCandidates.h"

#include <ostream>

#include "cli/ChartJson.h"
#include "cli/ChartLanguage.h"
#include "cli/ChartText.h"
#include "core/ChartExplanation.h"

namespace zentarile::cli {

nlohmann::ordered_json candidatesJson(const BirthChart& birth) {
  // With no candidates this stays an empty array, not null.
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const BirthCandidate& c : birth.candidates)
    array.push_back(chartJson(formatDate(c.birth.date), formatTime(c.birth.time), c.chart));
  return array;
}

void writeCandidatesText(std::ostream& out, const BirthChart& birth) {
  for (const BirthCandidate& c : birth.candidates) {
    out << '\n' << candidateHeading(c.kind, explanationOutputLanguage()) << '\n';
    writeChartText(out, formatDate(c.birth.date), formatTime(c.birth.time), c.chart);
  }
}

}  // namespace zentarile::cli
