// The one road from a typed birth to everything every face shows of it: the
// place of birth checked against the database and spelled as it spells it,
// summer time there taken off (BirthZone.h), then the chart, its candidates
// and, when asked for, its steps (core/BirthChart.h). The windows, the
// sheets, the comparisons, the card file and zentarile-cli-qt all come here.
//
//   const BirthOutcome b = drawUpBirth(*readTypedBirth("29.09.1985", "02:30", "europe/moscow"));
//   b.chart->typed.zone;         // "Europe/Moscow"
//   b.chart->summerTimeMinutes;  // 60
//   b.chart->chartBirth;         // 29.09.1985 01:30
//   b.chart->candidates;         // {RepeatedHour, 29.09.1985 02:30}
//
//   drawUpBirth(*readTypedBirth("01.07.1985", "12:30", "Moscow"));
//   // problem UnknownZone "Moscow", suggestion "Europe/Moscow"
#pragma once

#include <optional>

#include "core/BirthChart.h"
#include "zone/BirthZone.h"

namespace zentarile::zone {

struct BirthOutcome {
  std::optional<BirthChart> chart;
  ZoneProblem problem;  // meaningful when chart is empty
  explicit operator bool() const { return chart.has_value(); }
};

BirthOutcome drawUpBirth(TypedBirth typed, const BirthChartOptions& options = {});

// The same into a value the caller keeps (core's drawUpBirthInto), for a
// batch drawing up row after row: the problem, or nothing when `into` holds
// the birth drawn up.
std::optional<ZoneProblem> drawUpBirthInto(const TypedBirth& typed,
                                           const BirthChartOptions& options, BirthChart& into);

}  // namespace zentarile::zone
