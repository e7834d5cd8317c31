#include "zone/BirthRoad.h"

#include <string>
#include <string_view>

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

std::optional<ZoneProblem> drawUpBirthInto(const TypedBirth& typed,
                                           const BirthChartOptions& options, BirthChart& into) {
  if (typed.zone.empty()) {
    zentarile::drawUpBirthInto(typed, noZoneReading(typed), options, into);
    return std::nullopt;
  }
  // Any letter case is taken; the birth keeps the database's spelling.
  const QByteArray& id = databaseSpelling(typed.zone);
  std::optional<ZoneProblem> problem;
  const std::optional<ZoneReading> reading = resolveBirth(typed, id, problem);
  if (!reading) return problem;
  zentarile::drawUpBirthInto(typed, *reading, options, into);
  const std::string_view spelled(id.constData(), static_cast<std::size_t>(id.size()));
  if (into.typed.zone != spelled) into.typed.zone = spelled;
  return std::nullopt;
}

BirthOutcome drawUpBirth(TypedBirth typed, const BirthChartOptions& options) {
  BirthOutcome outcome;
  outcome.chart.emplace();
  if (std::optional<ZoneProblem> problem = drawUpBirthInto(typed, options, *outcome.chart)) {
    outcome.chart.reset();
    outcome.problem = std::move(*problem);
  }
  return outcome;
}

}  // namespace zentarile::zone
