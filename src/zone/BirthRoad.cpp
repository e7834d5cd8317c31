#include "zone/BirthRoad.h"

#include <utility>

#include "zone/ZoneIds.h"

namespace zentarile::zone {

BirthOutcome drawUpBirth(TypedBirth typed, const BirthChartOptions& options) {
  if (typed.zone.empty())
    return BirthOutcome{zentarile::drawUpBirth(typed, noZoneReading(typed), options), {}};
  // Any letter case is taken; the birth keeps the database's spelling.
  const QString given = QString::fromStdString(typed.zone);
  const std::optional<QByteArray> id = canonicalZoneId(given);
  const ZoneOutcome zoned = resolveBirth(typed, id ? *id : given.toUtf8());
  if (!zoned) return BirthOutcome{std::nullopt, zoned.problem};
  typed.zone = id->toStdString();
  return BirthOutcome{zentarile::drawUpBirth(typed, *zoned.reading, options), {}};
}

}  // namespace zentarile::zone
