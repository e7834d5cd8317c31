// The program without Qt has no time-zone database; the option stays, so a
// script gets a plain answer instead of a usage error.
#include "cli/DrawUp.h"

namespace zentarile::cli {
namespace {

Error noZones() {
  return Error{"this build of zentarile-cli cannot read time zones", ErrorKind::NoZones};
}

}  // namespace

Expected<BirthChart> drawUp(const TypedBirth& typed, const BirthChartOptions& options) {
  if (!typed.zone.empty()) return noZones();
  return drawUpBirth(typed, noZoneReading(typed), options);
}

std::optional<Error> drawUpInto(const TypedBirth& typed, const BirthChartOptions& options,
                                BirthChart& into) {
  if (!typed.zone.empty()) return noZones();
  drawUpBirthInto(typed, noZoneReading(typed), options, into);
  return std::nullopt;
}

}  // namespace zentarile::cli
