// The program without Qt has no time-zone database; the option stays, so a
// script gets a plain answer instead of a usage error.
#include "cli/ZonedBirth.h"

namespace zentarile::cli {

Expected<ZonedBirth> zonedBirth(const Birth& typed, const std::string& zone) {
  if (zone.empty()) return ZonedBirth{zone, ZoneShift{typed, 0}, std::nullopt};
  return Error{"this build of zentarile-cli cannot read time zones"};
}

}  // namespace zentarile::cli
