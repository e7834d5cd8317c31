// The other charts `chart` shows beside the one typed in: the chart a minute
// before and a minute after a band boundary near the birth time
// (core/Candidates.h), and the second time of an hour the clocks showed
// twice (ZonedBirth.h), in JSON and as text.
//
//   const std::vector<Candidate> list = chartCandidates(birth, 15);   // 06.08.2008 15:50
//   candidatesJson(list);
//   // [{"date": "06.08.2008", "time": "15:59", "day": "Обезъяна", ..., "hour": "Змея", ...},
//   //  {"date": "06.08.2008", "time": "16:01", ..., "hour": "Дракон", ...}]
//   writeCandidatesText(out, list);
//   //
//   // За минуту до границы часа
//   // Дата рождения:      06.08.2008
//   // Время:              15:59
//   // ... the whole chart, as `chart` prints it
//
// Each candidate is the full chart object, built by the same chartJson() as
// the chart itself, with its own date and time as dd.mm.yyyy and hh:mm.
#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "cli/ZonedBirth.h"
#include "core/Candidates.h"
#include "core/DateTimeText.h"

namespace zentarile::cli {

// Every candidate of a birth, in the order they are shown: the boundary's
// (within nearMinutes of the chart's time, 0 for none), then the second time
// of a repeated hour.
std::vector<Candidate> chartCandidates(const ZonedBirth& birth, int nearMinutes);

// The candidates as an array of chart objects, one per candidate.
nlohmann::ordered_json candidatesJson(const std::vector<Candidate>& candidates);

// Each candidate after a blank line: a line that says which it is, then its
// chart as writeChartText() prints one. Nothing for an empty list.
void writeCandidatesText(std::ostream& out, const std::vector<Candidate>& candidates);

// The line that introduces a candidate in the text, in Russian (translate it
// with chartOutputText()): "За минуту до границы часа".
std::string_view candidateHeading(CandidateKind kind);

}  // namespace zentarile::cli
