// zentarile-cli-qt: places of birth through the zone room.
#include "cli/BirthRoad.h"

#include "zone/BirthRoad.h"

namespace zentarile::cli {

Expected<BirthChart> drawUp(const TypedBirth& typed, const BirthChartOptions& options) {
  zone::BirthOutcome outcome = zone::drawUpBirth(typed, options);
  if (!outcome) return Error{zone::problemMessage(outcome.problem).toStdString()};
  return std::move(*outcome.chart);
}

}  // namespace zentarile::cli
