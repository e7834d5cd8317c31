#include "zone/BirthZone.h"

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <QCoreApplication>
#include <QTimeZone>
#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "core/TerminalText.h"
#include "zone/ZoneIds.h"

namespace zentarile::zone {
namespace {

constexpr qint64 kMsPerDay = 24 * 60 * 60 * 1000;

// One zone as both databases know it, made once per zone and thread: a
// batch of births in one place, or a window recomputing, asks again and
// again. The system's offsets are read a year at a time and kept, so that a
// birth costs a search in a short list, not a walk through the zone's file.
class ZoneClock {
 public:
  explicit ZoneClock(const QByteArray& zoneId)
      : system_(zoneId),
        rules_(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneId.toStdString()))) {}

  const QTimeZone& system() const { return system_; }
  const icu::TimeZone* rules() const { return rules_.get(); }

  // The system's offset from UTC (seconds) at an instant (ms since 1970).
  int offsetAt(qint64 ms) {
    const Year& y = year(ms);
    auto after = std::upper_bound(y.changes.begin(), y.changes.end(), ms,
                                  [](qint64 t, const Change& c) { return t < c.atMs; });
    return after == y.changes.begin() ? y.before : std::prev(after)->offset;
  }

  // Every offset in force within `days` days either side of an instant,
  // into `offsets` (cleared first; a birth reuses its buffer).
  void offsetsAround(qint64 ms, int days, std::vector<int>& offsets) {
    offsets.assign(1, offsetAt(ms - days * kMsPerDay));
    for (qint64 t = ms - days * kMsPerDay; t <= ms + days * kMsPerDay;) {
      const Year& y = year(t);
      for (const Change& c : y.changes) {
        if (c.atMs > ms - days * kMsPerDay && c.atMs <= ms + days * kMsPerDay)
          offsets.push_back(c.offset);
      }
      t = y.endMs;
    }
  }

 private:
  struct Change {
    qint64 atMs;
    int offset;
  };
  // The changes of one calendar year (UTC) and the offset before the first.
  struct Year {
    qint64 startMs = 0;
    qint64 endMs = 0;
    int before = 0;
    std::vector<Change> changes;
  };

  const Year& year(qint64 ms) {
    // A birth asks about a few instants of one year: no calendar arithmetic then.
    if (last_ != nullptr && last_->startMs <= ms && ms < last_->endMs) return *last_;
    const int y = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).date().year();
    auto it = years_.find(y);
    if (it == years_.end()) it = years_.emplace(y, read(y)).first;
    last_ = &it->second;
    return *last_;
  }

  Year read(int y) const {
    const QDateTime start(QDate(y, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime end(QDate(y + 1, 1, 1), QTime(0, 0), Qt::UTC);
    Year year;
    year.startMs = start.toMSecsSinceEpoch();
    year.endMs = end.toMSecsSinceEpoch();
    year.before = system_.offsetFromUtc(start.addMSecs(-1));
    for (const QTimeZone::OffsetData& t : system_.transitions(start.addMSecs(-1), end.addMSecs(-1)))
      year.changes.push_back({t.atUtc.toMSecsSinceEpoch(), t.offsetFromUtc});
    return year;
  }

  QTimeZone system_;
  std::unique_ptr<icu::TimeZone> rules_;
  std::map<int, Year> years_;  // nodes stay put, so last_ stays valid
  const Year* last_ = nullptr;
};

ZoneClock& zoneClock(const QByteArray& zoneId) {
  thread_local std::map<QByteArray, ZoneClock> clocks;
  auto it = clocks.find(zoneId);
  if (it == clocks.end()) it = clocks.try_emplace(zoneId, zoneId).first;
  return it->second;
}

// A clock reading is kept as milliseconds since 1970 on a clock without a
// zone: plain wall-clock arithmetic, no zone of the machine's own in the way.
qint64 clockReading(const Birth& typed) {
  const CivilDate d = typed.date.date();
  const TimeOfDay t = typed.time.timeOfDay();
  const std::chrono::sys_days day{std::chrono::year{d.year} / d.month / d.day};
  return qint64(day.time_since_epoch().count()) * kMsPerDay +
         ((qint64(t.hour) * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond;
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

// The minutes of summer time in the zone's offset at `instant` (ms since 1970).
int summerMinutes(ZoneClock& clock, qint64 ms) {
  const int offset = clock.offsetAt(ms);  // seconds
  if (clock.rules()) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t standard = 0, saved = 0;  // milliseconds
    clock.rules()->getOffset(static_cast<UDate>(ms), false, standard, saved, status);
    // Both databases agree on where the clocks stood: the saved part is the rules'.
    if (U_SUCCESS(status) && standard + saved == offset * 1000) return std::max(0, saved / 60000);
  }
  // They disagree (a change of rules newer than ICU's copy): summer time
  // only where the system marks it, and as much as the clocks are ahead of
  // the standard time it names.
  const QDateTime instant = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
  if (!clock.system().isDaylightTime(instant)) return 0;
  return std::max(0, (offset - clock.system().standardTimeOffset(instant)) / 60);
}

ShiftedBirth shiftedBirth(ZoneClock& clock, qint64 instantMs, qint64 readingMs,
                          const Birth& typed) {
  const int minutes = summerMinutes(clock, instantMs);
  if (minutes == 0) return ShiftedBirth{typed, 0};
  return ShiftedBirth{birthAt(readingMs - qint64(minutes) * 60000, typed), minutes};
}

// The clock of a zone of the database, or nothing. A batch asks about one
// zone row after row: the last one answers without a search.
ZoneClock* knownClock(const QByteArray& zoneId) {
  thread_local QByteArray lastId;
  thread_local ZoneClock* last = nullptr;
  if (last != nullptr && zoneId == lastId) return last;
  // Only an id of the database gets a clock: a typo never fills the cache.
  if (!isKnownZone(zoneId)) return nullptr;
  last = &zoneClock(zoneId);
  lastId = zoneId;
  return last;
}

// The jump of the clocks that skipped `reading`.
ZoneProblem skippedProblem(const QTimeZone& zone, const QDateTime& reading,
                           const QByteArray& zoneId) {
  ZoneProblem problem{
      ZoneProblem::Kind::SkippedTime, QString::fromUtf8(zoneId), {}, reading, {}, {}};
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

ZoneOutcome resolveBirth(const TypedBirth& typed, const QByteArray& zoneId) {
  ZoneClock* clock = knownClock(zoneId);
  if (clock == nullptr || !clock->system().isValid()) {
    ZoneProblem problem{ZoneProblem::Kind::UnknownZone,
                        QString::fromUtf8(zoneId),
                        suggestZone(QString::fromUtf8(zoneId)),
                        {},
                        {},
                        {}};
    return ZoneOutcome{std::nullopt, problem};
  }
  // "Time not given": nothing to correct.
  if (!typed.timeGiven) return ZoneOutcome{noZoneReading(typed), {}};
  const qint64 reading = clockReading(typed.birth);
  const std::vector<qint64>& instants = instantsShowing(*clock, reading);
  if (instants.empty())
    return ZoneOutcome{std::nullopt,
                       skippedProblem(clock->system(), readingAsDateTime(reading), zoneId)};
  ZoneReading result{shiftedBirth(*clock, instants.front(), reading, typed.birth), std::nullopt};
  if (instants.size() > 1)
    result.repeated = shiftedBirth(*clock, instants.back(), reading, typed.birth);
  return ZoneOutcome{result, {}};
}

QString problemText(const ZoneProblem& problem) {
  if (problem.kind == ZoneProblem::Kind::UnknownZone) {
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
  if (problem.kind == ZoneProblem::Kind::UnknownZone) {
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

}  // namespace zentarile::zone
