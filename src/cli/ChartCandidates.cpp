#include "cli/ChartCandidates.h"

#include <ostream>
#include <string>

#include "cli/ChartJson.h"
#include "cli/ChartLanguage.h"
#include "cli/ChartText.h"
#include "core/Chart.h"

namespace zentarile::cli {

std::vector<Candidate> chartCandidates(const ZonedBirth& birth, int nearMinutes) {
  std::vector<Candidate> list;
  addBoundaryCandidates(birth.first.chart, nearMinutes, list);
  if (birth.repeated) list.push_back({CandidateKind::RepeatedHour, birth.repeated->chart});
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
    case CandidateKind::RepeatedHour:
      return "Часы показали это время дважды; второй раз:";
  }
  return {};
}

}  // namespace zentarile::cli
