#include "zone/BirthRoad.h"

#include <string>

#include "zone/ZoneIds.h"

namespace zentarile::zone {
namespace {

// The zone as the database spells it, or the text as given when it is none,
// and whether the text was spelled so already. A batch gives one zone row
// after row: the last text answers at once.
struct Spelling {
  QByteArray id;
  bool asGiven = false;
};

const Spelling& databaseSpelling(const std::string& zone) {
  thread_local std::string lastText;
  thread_local Spelling last;
  if (!lastText.empty() && zone == lastText) return last;
  const QString given = QString::fromStdString(zone);
  last.id = canonicalZoneId(given).value_or(given.toUtf8());
  last.asGiven = last.id == QByteArray::fromStdString(zone);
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
  const Spelling& spelling = databaseSpelling(typed.zone);
  std::optional<ZoneProblem> problem;
  const std::optional<ZoneReading> reading = resolveBirth(typed, spelling.id, problem);
  if (!reading) return problem;
  zentarile::drawUpBirthInto(typed, *reading, options, into);
  if (!spelling.asGiven)
    into.typed.zone.assign(spelling.id.constData(), static_cast<std::size_t>(spelling.id.size()));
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
