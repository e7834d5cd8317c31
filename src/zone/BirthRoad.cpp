#include "zone/BirthRoad.h"

#include <string>

#include "zone/ZoneIds.h"

namespace zentarile::zone {
namespace {

// The zone as the database spells it, or the text as given when it is none.
// A batch gives one zone row after row: the last text answers at once.
const QByteArray& databaseSpelling(const std::string& zone) {
  thread_local std::string lastText;
  thread_local QByteArray last;
  if (!lastText.empty() && zone == lastText) return last;
  const QString given = QString::fromStdString(zone);
  last = canonicalZoneId(given).value_or(given.toUtf8());
  lastText = zone;
  return last;
}

}  // namespace

BirthOutcome drawUpBirth(TypedBirth typed, const BirthChartOptions& options) {
  if (typed.zone.empty())
    return BirthOutcome{zentarile::drawUpBirth(typed, noZoneReading(typed), options), {}};
  // Any letter case is taken; the birth keeps the database's spelling.
  const QByteArray& id = databaseSpelling(typed.zone);
  const ZoneOutcome zoned = resolveBirth(typed, id);
  if (!zoned) return BirthOutcome{std::nullopt, zoned.problem};
  typed.zone = id.toStdString();
  return BirthOutcome{zentarile::drawUpBirth(typed, *zoned.reading, options), {}};
}

}  // namespace zentarile::zone
