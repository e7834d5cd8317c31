// The program without Qt has no time-zone database; the option stays, so a
// script gets a plain answer instead of a usage error.
#include "cli/BirthRoad.h"

namespace zentarile::cli {

Expected<BirthChart> drawUp(const TypedBirth& typed, const BirthChartOptions& options) {
  if (!typed.zone.empty()) return Error{"this build of zentarile-cli cannot read time zones"};
  return drawUpBirth(typed, noZoneReading(typed), options);
}

}  // namespace zentarile::cli
