#include "zone/BirthZone.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <vector>

#include "core/TerminalText.h"

namespace zentarile::zone {
namespace {

// A clock reading is kept as a QDateTime in UTC: plain wall-clock arithmetic,
// no zone of the machine's own in the way.
QDateTime clockReading(const Birth& typed) {
  const CivilDate d = typed.date.date();
  const TimeOfDay t = typed.time.timeOfDay();
  return QDateTime(QDate(d.year, d.month, d.day), QTime(t.hour, t.minute, t.second, t.millisecond),
                   Qt::UTC);
}

Birth birthAt(const QDateTime& reading, const Birth& fallback) {
  const QDate d = reading.date();
  const QTime t = reading.time();
  const auto date = DateValue::fromCivil(d.year(), static_cast<unsigned>(d.month()),
                                         static_cast<unsigned>(d.day()));
  const auto time =
      DateValue::fromTime(static_cast<unsigned>(t.hour()), static_cast<unsigned>(t.minute()),
                          static_cast<unsigned>(t.second()), static_cast<unsigned>(t.msec()));
  // Only an hour before 0001-01-01 has no date value; that birth stays as typed.
  if (!date || !time) return fallback;
  return Birth{*date, *time};
}

// Transitions are searched this far either side of a reading: no zone's
// offset is a day or more, so every instant the reading can stand for is
// inside.
constexpr int kSearchDays = 2;

// Every instant (UTC) at which the zone's clocks showed `reading`, earliest
// first: none in a skipped hour, two in a repeated one.
std::vector<QDateTime> instantsShowing(const QTimeZone& zone, const QDateTime& reading) {
  std::vector<int> offsets{zone.offsetFromUtc(reading.addDays(-kSearchDays))};
  for (const QTimeZone::OffsetData& t :
       zone.transitions(reading.addDays(-kSearchDays), reading.addDays(kSearchDays)))
    offsets.push_back(t.offsetFromUtc);
  std::vector<QDateTime> instants;
  for (const int offset : offsets) {
    const QDateTime instant = reading.addSecs(-offset);
    if (zone.offsetFromUtc(instant) == offset &&
        std::find(instants.begin(), instants.end(), instant) == instants.end())
      instants.push_back(instant);
  }
  std::sort(instants.begin(), instants.end());
  return instants;
}

ChartBirth chartBirthAt(const QTimeZone& zone, const QDateTime& instant, const QDateTime& reading,
                        const Birth& typed) {
  // Only summer time that put the clocks ahead is taken off; a zone whose
  // winter time is marked as the "daylight" one (negative offset) keeps its readings.
  const int minutes =
      zone.isDaylightTime(instant) ? std::max(0, zone.daylightTimeOffset(instant) / 60) : 0;
  if (minutes == 0) return ChartBirth{typed, 0};
  return ChartBirth{birthAt(reading.addSecs(-60 * minutes), typed), minutes};
}

// The jump of the clocks that skipped `reading`.
ZoneProblem skippedProblem(const QTimeZone& zone, const QDateTime& reading,
                           const QByteArray& zoneId) {
  ZoneProblem problem{ZoneProblem::Kind::SkippedTime,
                      QString::fromUtf8(zoneId),
                      reading.date(),
                      reading.time(),
                      {},
                      {}};
  for (const QTimeZone::OffsetData& t :
       zone.transitions(reading.addDays(-kSearchDays), reading.addDays(kSearchDays))) {
    const int before = zone.offsetFromUtc(t.atUtc.addSecs(-1));
    const QDateTime from = t.atUtc.toUTC().addSecs(before);
    const QDateTime to = t.atUtc.toUTC().addSecs(t.offsetFromUtc);
    if (from <= reading && reading < to) {
      problem.clocksFrom = from.time();
      problem.clocksTo = to.time();
      break;
    }
  }
  return problem;
}

QString clockText(const QTime& time) {
  return time.toString(time.second() == 0 ? QStringLiteral("hh:mm") : QStringLiteral("hh:mm:ss"));
}

QString dateText(const QDate& date) {
  return QStringLiteral("%1.%2.%3")
      .arg(date.day(), 2, 10, QLatin1Char('0'))
      .arg(date.month(), 2, 10, QLatin1Char('0'))
      .arg(date.year(), 4, 10, QLatin1Char('0'));
}

}  // namespace

bool isKnownZone(const QByteArray& zoneId) {
  // Not isTimeZoneIdAvailable(): that lists the database's zones by country
  // and misses the old names it keeps as links (Europe/Kiev for Europe/Kyiv).
  return !zoneId.isEmpty() && QTimeZone(zoneId).isValid();
}

ZoneOutcome resolveBirth(const Birth& typed, const QByteArray& zoneId) {
  if (!isKnownZone(zoneId))
    return ZoneOutcome{
        std::nullopt,
        ZoneProblem{ZoneProblem::Kind::UnknownZone, QString::fromUtf8(zoneId), {}, {}, {}, {}}};
  // "Time not given": nothing to correct.
  if (typed.time.days() == 0) return ZoneOutcome{ZoneBirth{ChartBirth{typed, 0}, {}}, {}};
  const QTimeZone zone(zoneId);
  const QDateTime reading = clockReading(typed);
  const std::vector<QDateTime> instants = instantsShowing(zone, reading);
  if (instants.empty()) return ZoneOutcome{std::nullopt, skippedProblem(zone, reading, zoneId)};
  ZoneBirth birth{chartBirthAt(zone, instants.front(), reading, typed), {}};
  if (instants.size() > 1) birth.repeated = chartBirthAt(zone, instants.back(), reading, typed);
  return ZoneOutcome{birth, {}};
}

QString problemText(const ZoneProblem& problem) {
  if (problem.kind == ZoneProblem::Kind::UnknownZone)
    return QCoreApplication::translate("zentarile::zone::BirthZone", "Часовой пояс «%1» неизвестен")
        .arg(problem.zoneId);
  return QCoreApplication::translate("zentarile::zone::BirthZone",
                                     "Времени %1 %2 в %3 не было: часы перевели с %4 на %5")
      .arg(clockText(problem.time), dateText(problem.date), problem.zoneId,
           clockText(problem.clocksFrom), clockText(problem.clocksTo));
}

QString problemMessage(const ZoneProblem& problem) {
  const QString zoneId =
      QString::fromStdString(terminalText(problem.zoneId.toUtf8().toStdString()));
  if (problem.kind == ZoneProblem::Kind::UnknownZone)
    return QStringLiteral("unknown time zone '%1'").arg(zoneId);
  return QStringLiteral("%1 did not exist on %2 in %3: the clocks went from %4 to %5")
      .arg(clockText(problem.time), dateText(problem.date), zoneId, clockText(problem.clocksFrom),
           clockText(problem.clocksTo));
}

}  // namespace zentarile::zone
