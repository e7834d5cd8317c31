#include "cli/ChartCandidates.h"

#include <ostream>
#include <string>

#include "cli/ChartJson.h"
#include "cli/ChartLanguage.h"
#include "cli/ChartText.h"
#include "core/Chart.h"

namespace zentarile::cli {

std::vector<Candidate> chartCandidates(const Birth& chartBirth, int nearMinutes) {
  std::vector<Candidate> list;
  addBoundaryCandidates(chartBirth, nearMinutes, list);
  // Other reasons for a second chart of the same birth append theirs here.
  return list;
}

nlohmann::ordered_json candidatesJson(const std::vector<Candidate>& candidates) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const Candidate& c : candidates) {
    array.push_back(chartJson(formatDate(c.birth.date), formatTime(c.birth.time),
                              computeChart(c.birth.date, c.birth.time)));
  }
  return array;
}

void writeCandidatesText(std::ostream& out, const std::vector<Candidate>& candidates) {
  for (const Candidate& c : candidates) {
    out << '\n' << chartOutputText(candidateHeading(c.kind)) << '\n';
    writeChartText(out, formatDate(c.birth.date), formatTime(c.birth.time),
                   computeChart(c.birth.date, c.birth.time));
  }
}

std::string_view candidateHeading(CandidateKind kind) {
  switch (kind) {
    case CandidateKind::BeforeBoundary:
      return "За минуту до границы часа";
    case CandidateKind::AfterBoundary:
      return "Через минуту после границы часа";
  }
  return {};
}

}  // namespace zentarile::cli
