// zentarile-cli-qt: places of birth through the zone room.
#include "cli/DrawUp.h"

#include "zone/BirthRoad.h"

namespace zentarile::cli {

Expected<BirthChart> drawUp(const TypedBirth& typed, const BirthChartOptions& options) {
  zone::BirthOutcome outcome = zone::drawUpBirth(typed, options);
  if (!outcome) return zone::problemError(outcome.problem);
  // The chart lives inside the local outcome, tested above, so it is moved out, not copied.
  return std::move(*outcome.chart);
}

std::optional<Error> drawUpInto(const TypedBirth& typed, const BirthChartOptions& options,
                                BirthChart& into) {
  // Here a value means failure, the reverse of drawUp(), whose outcome tests true on success.
  if (const std::optional<zone::ZoneProblem> problem = zone::drawUpBirthInto(typed, options, into))
    return zone::problemError(*problem);
  return std::nullopt;
}

}  // namespace zentarile::cli
