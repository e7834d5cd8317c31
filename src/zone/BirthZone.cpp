#include "zone/BirthZone.h"

#include <QCoreApplication>
#include <QTimeZone>
#include <algorithm>
#include <chrono>
#include <vector>

#include "core/TerminalText.h"
#include "zone/ZoneClock.h"
#include "zone/ZoneIds.h"

namespace zentarile::zone {
namespace {

// A clock reading is kept as milliseconds since 1970 on a clock without a
// zone: plain wall-clock arithmetic, no zone of the machine's own in the way.
qint64 clockReading(const Birth& typed) {
  // The day as date() takes it, the time of day as timeOfDay() does,
  // without taking either apart.
  const qint64 day = typed.date.milliseconds() / kMsPerDay - DateValue::kEpochOffset;
  const qint64 inDay = typed.time.milliseconds() % kMsPerDay;  // (-kMsPerDay, kMsPerDay)
  return day * kMsPerDay + (inDay < 0 ? -inDay : inDay);
}

QDateTime readingAsDateTime(qint64 readingMs) {
  return QDateTime::fromMSecsSinceEpoch(readingMs, Qt::UTC);
}

Birth birthAt(qint64 readingMs, const Birth& fallback) {
  const auto day = std::chrono::floor<std::chrono::days>(
      std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(readingMs)));
  const std::chrono::year_month_day civil{day};
  const auto inDay = readingMs - qint64(day.time_since_epoch().count()) * kMsPerDay;
  const auto date =
      DateValue::fromCivil(int(civil.year()), unsigned(civil.month()), unsigned(civil.day()));
  const auto time = DateValue::fromTime(
      static_cast<unsigned>(inDay / 3600000), static_cast<unsigned>(inDay / 60000 % 60),
      static_cast<unsigned>(inDay / 1000 % 60), static_cast<unsigned>(inDay % 1000));
  // Only an hour before 0001-01-01 has no date value; that birth stays as typed.
  if (!date || !time) return fallback;
  return Birth{*date, *time};
}

// Transitions are searched this far either side of a reading: no zone's
// offset is a day or more, and a skipped day (Pacific/Apia) is one day, so
// every instant the reading can stand for is inside.
constexpr int kSearchDays = 2;

// Every instant (ms since 1970, UTC) at which the zone's clocks showed
// `reading`, earliest first: none in a skipped hour, two in a repeated one.
// The result lives in a buffer of the thread's, until the next call.
const std::vector<qint64>& instantsShowing(ZoneClock& clock, qint64 readingMs) {
  thread_local std::vector<int> offsets;
  thread_local std::vector<qint64> instants;
  clock.offsetsAround(readingMs, kSearchDays, offsets);
  instants.clear();
  for (const int offset : offsets) {
    const qint64 instant = readingMs - qint64(offset) * 1000;
    if (clock.offsetAt(instant) == offset &&
        std::find(instants.begin(), instants.end(), instant) == instants.end())
      instants.push_back(instant);
  }
  std::sort(instants.begin(), instants.end());
  return instants;
}

ShiftedBirth shiftedBy(int minutes, qint64 readingMs, const Birth& typed) {
  if (minutes == 0) return ShiftedBirth{typed, 0};
  return ShiftedBirth{birthAt(readingMs - qint64(minutes) * 60000, typed), minutes};
}

ShiftedBirth shiftedBirth(ZoneClock& clock, qint64 instantMs, qint64 readingMs,
                          const Birth& typed) {
  return shiftedBy(clock.summerMinutesAt(instantMs), readingMs, typed);
}

// The clock of a zone of the database, or nothing. A batch asks about one
// zone row after row: the last one answers without a search.
ZoneClock* knownClock(const QByteArray& zoneId) {
  thread_local QByteArray lastId;
  thread_local ZoneClock* last = nullptr;
  // The same id again is mostly the very same bytes (BirthRoad.cpp keeps the last one).
  if (last != nullptr &&
      ((zoneId.constData() == lastId.constData() && zoneId.size() == lastId.size()) ||
       zoneId == lastId))
    return last;
  // Only an id of the database gets a clock: a typo never fills the cache.
  if (!isKnownZone(zoneId)) return nullptr;
  last = &zoneClock(zoneId);
  lastId = zoneId;
  return last;
}

// The jump of the clocks that skipped `reading`.
ZoneProblem skippedProblem(const QTimeZone& zone, const QDateTime& reading,
                           const QByteArray& zoneId) {
  ZoneProblem problem{ErrorKind::SkippedTime, QString::fromUtf8(zoneId), {}, reading, {}, {}};
  for (const QTimeZone::OffsetData& t :
       zone.transitions(reading.addDays(-kSearchDays), reading.addDays(kSearchDays))) {
    const int before = zone.offsetFromUtc(t.atUtc.addSecs(-1));
    const QDateTime from = t.atUtc.toUTC().addSecs(before);
    const QDateTime to = t.atUtc.toUTC().addSecs(t.offsetFromUtc);
    if (from <= reading && reading < to) {
      problem.clocksFrom = from;
      problem.clocksTo = to;
      break;
    }
  }
  return problem;
}

QString clockText(const QTime& time) {
  return time.toString(time.second() == 0 ? QStringLiteral("hh:mm") : QStringLiteral("hh:mm:ss"));
}

QString dateText(const QDate& date) {
  return QString::fromStdString(formatDate(*DateValue::fromCivil(
      date.year(), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()))));
}

// The jump's ends: their clock times, with their dates when a day or more
// was skipped.
QString jumpEnd(const ZoneProblem& problem, const QDateTime& end) {
  if (problem.clocksFrom.date() == problem.clocksTo.date()) return clockText(end.time());
  return dateText(end.date()) + QLatin1Char(' ') + clockText(end.time());
}

bool skippedWholeDay(const ZoneProblem& problem) {
  return problem.clocksFrom.daysTo(problem.clocksTo) >= 1 &&
         problem.clocksFrom.time() == problem.clocksTo.time();
}

QString shownZone(const QString& zoneId) {
  return QString::fromStdString(terminalText(zoneId.toUtf8().toStdString()));
}

}  // namespace

bool isKnownZone(const QByteArray& zoneId) {
  return std::binary_search(databaseZoneIds().begin(), databaseZoneIds().end(), zoneId);
}

std::optional<ZoneReading> resolveBirth(const TypedBirth& typed, const QByteArray& zoneId,
                                        std::optional<ZoneProblem>& problem) {
  ZoneClock* clock = knownClock(zoneId);
  if (clock == nullptr || !clock->valid()) {
    problem = ZoneProblem{ErrorKind::UnknownZone,
                          QString::fromUtf8(zoneId),
                          suggestZone(QString::fromUtf8(zoneId)),
                          {},
                          {},
                          {}};
    return std::nullopt;
  }
  // "Time not given": nothing to correct.
  if (!typed.timeGiven) return noZoneReading(typed);
  const qint64 reading = clockReading(typed.birth);
  // Far from any change of the clocks, as most births are: one instant.
  if (const ZoneClock::Steady* steady = clock->steadyAround(reading, kSearchDays))
    return ZoneReading{shiftedBy(steady->summerMinutes, reading, typed.birth), std::nullopt};
  const std::vector<qint64>& instants = instantsShowing(*clock, reading);
  if (instants.empty()) {
    problem = skippedProblem(clock->system(), readingAsDateTime(reading), zoneId);
    return std::nullopt;
  }
  ZoneReading result{shiftedBirth(*clock, instants.front(), reading, typed.birth), std::nullopt};
  if (instants.size() > 1)
    result.repeated = shiftedBirth(*clock, instants.back(), reading, typed.birth);
  return result;
}

ZoneOutcome resolveBirth(const TypedBirth& typed, const QByteArray& zoneId) {
  std::optional<ZoneProblem> problem;
  ZoneOutcome outcome;
  outcome.reading = resolveBirth(typed, zoneId, problem);
  if (problem) outcome.problem = std::move(*problem);
  return outcome;
}

QString problemText(const ZoneProblem& problem) {
  if (problem.kind == ErrorKind::UnknownZone) {
    const QString unknown =
        QCoreApplication::translate("zentarile::zone::BirthZone", "Часовой пояс «%1» неизвестен")
            .arg(problem.zoneId);
    if (problem.suggestion.isEmpty()) return unknown;
    return QCoreApplication::translate("zentarile::zone::BirthZone", "%1 (может быть, «%2»)")
        .arg(unknown, QString::fromUtf8(problem.suggestion));
  }
  const QString text =
      QCoreApplication::translate("zentarile::zone::BirthZone",
                                  "Времени %1 %2 в %3 не было: часы перевели с %4 на %5")
          .arg(clockText(problem.reading.time()), dateText(problem.reading.date()), problem.zoneId,
               jumpEnd(problem, problem.clocksFrom), jumpEnd(problem, problem.clocksTo));
  if (!skippedWholeDay(problem)) return text;
  return QCoreApplication::translate("zentarile::zone::BirthZone", "%1 — день %2 пропущен")
      .arg(text, dateText(problem.reading.date()));
}

QString problemMessage(const ZoneProblem& problem) {
  const QString zoneId = shownZone(problem.zoneId);
  if (problem.kind == ErrorKind::UnknownZone) {
    const QString unknown = QStringLiteral("unknown time zone '%1'").arg(zoneId);
    if (problem.suggestion.isEmpty()) return unknown;
    return QStringLiteral("%1; did you mean '%2'?")
        .arg(unknown, QString::fromUtf8(problem.suggestion));
  }
  const QString text =
      QStringLiteral("%1 did not exist on %2 in %3: the clocks went from %4 to %5")
          .arg(clockText(problem.reading.time()), dateText(problem.reading.date()), zoneId,
               jumpEnd(problem, problem.clocksFrom), jumpEnd(problem, problem.clocksTo));
  if (!skippedWholeDay(problem)) return text;
  return QStringLiteral("%1 (the whole day %2 was skipped)")
      .arg(text, dateText(problem.reading.date()));
}

Error problemError(const ZoneProblem& problem) {
  return Error{problemMessage(problem).toStdString(), problem.kind};
}

}  // namespace zentarile::zone
