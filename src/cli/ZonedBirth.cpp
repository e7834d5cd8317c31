// Time zones through zone/BirthZone.h (Qt's time-zone database access).
#include "cli/ZonedBirth.h"

#include "zone/BirthZone.h"

namespace zentarile::cli {

// An empty zone returns the typed birth with a shift of 0 and never consults the zone database; a
// failed lookup becomes an Error with its message.
Expected<ZonedBirth> zonedBirth(const Birth& typed, const std::string& zone) {
  if (zone.empty()) return ZonedBirth{zone, ZoneShift{typed, 0}, std::nullopt};
  const zone::ZoneOutcome outcome = zone::resolveBirth(typed, QByteArray::fromStdString(zone));
  if (!outcome) return Error{zone::problemMessage(outcome.problem).toStdString()};
  const zone::ZoneBirth& birth = *outcome.birth;
  // The birth is already shifted: 12:30 with 60 minutes of summer time arrives as 11:30, so the
  // minutes must not be subtracted again.
  ZonedBirth zoned{zone, ZoneShift{birth.chart.birth, birth.chart.summerTimeMinutes}, std::nullopt};
  if (birth.repeated)
    zoned.repeated = ZoneShift{birth.repeated->birth, birth.repeated->summerTimeMinutes};
  return zoned;
}

}  // namespace zentarile::cli
