// The other charts `chart` shows beside the one typed in (core/BirthChart.h:
// a minute before and a minute after a band boundary near the chart's time,
// and the second time of an hour the clocks showed twice), in JSON and as
// text.
//
//   const BirthChart b = *drawUp(*readTypedBirth("06.08.2008", "15:50"));
//   candidatesJson(b);
//   // [{"date": "06.08.2008", "time": "15:59", "day": "Обезъяна", ..., "hour": "Змея", ...},
//   //  {"date": "06.08.2008", "time": "16:01", ..., "hour": "Дракон", ...}]
//   writeCandidatesText(out, b);
//   //
//   // За минуту до границы часа
//   // Дата рождения:      06.08.2008
//   // Время:              15:59
//   // ... the whole chart, as `chart` prints it
//
// Each candidate is the full chart object, built by the same chartJson() as
// the chart itself, with its own date and time as dd.mm.yyyy and hh:mm.
// Headings are the explanation's (core/ChartExplanation.h), in the language
// chosen: the window words them the same.
#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>

#include "core/BirthChart.h"

namespace zentarile::cli {

// The candidates as an array of chart objects, one per candidate.
nlohmann::ordered_json candidatesJson(const BirthChart& birth);

// Each candidate after a blank line: its heading, then its chart as
// writeChartText() prints one. Nothing when there are none.
void writeCandidatesText(std::ostream& out, const BirthChart& birth);

}  // namespace zentarile::cli
