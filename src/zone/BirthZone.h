// A birth's clock reading in its place of birth, a time zone of the system's
// database ("Europe/Moscow"), turned into the date and time the chart is
// computed from: the summer time taken off when summer time was in force
// there and then. A chart reads the sun's hours; a clock on summer time runs
// ahead of them by the time the zone's rules save.
//
//   resolveBirth(typed 01.07.1985 12:30, "Europe/Moscow")
//   // first {01.07.1985 11:30, 60}
//   resolveBirth(typed 01.07.2012 12:30, "Europe/Moscow")
//   // first {01.07.2012 12:30, 0}: no summer time there since 2011
//   resolveBirth(typed 01.07.1985 00:30, "Europe/Moscow")
//   // first {30.06.1985 23:30, 60}: back past midnight, the day before
//   resolveBirth(typed 29.09.1985 02:30, "Europe/Moscow")
//   // the clocks went back at 03:00, so 02:30 happened twice:
//   // first {01:30, 60}, repeated {02:30, 0}
//   resolveBirth(typed 15.06.1941 12:00, "Europe/London")
//   // first {10:00, 120}: double summer time
//   resolveBirth(typed 01.07.2020 12:00, "Europe/Dublin")
//   // first {11:00, 60}: Irish summer time, which the database writes as
//   // standard time with a negative saving in winter
//   resolveBirth(typed 27.03.2005 03:30, "Europe/Kiev")
//   // problem SkippedTime: the clocks went from 03:00 to 04:00
//   resolveBirth(typed 30.12.2011 12:00, "Pacific/Apia")
//   // problem SkippedTime: the whole day 30.12.2011 was skipped
//   resolveBirth(typed ..., "Moscow")
//   // problem UnknownZone, suggestion "Europe/Moscow"
//
// A birth without a time ("time not given") is never moved, since an hour
// taken off a time nobody gave would only change the day.
//
// Where the clocks stood (which instants a reading stands for) is the
// system's database (Debian's tzdata, compiled). How much of an offset is
// summer time is what the database's rules save at that instant: the
// compiled files do not keep that, so it is read from ICU's copy of the same
// rules, which keeps a zone's standard and saved parts apart (and writes the
// Irish rules with a positive saving in summer). Where ICU's copy is older
// than the system's and the two disagree on the offset, the system's word
// wins: no summer time unless it marks the instant as daylight time.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

#include "core/BirthChart.h"

namespace zentarile::zone {

// Why a clock reading in a zone gives no chart.
struct ZoneProblem {
  ErrorKind kind = ErrorKind::UnknownZone;  // UnknownZone or SkippedTime
  QString zoneId;                           // as given
  QByteArray suggestion;                    // UnknownZone: a zone that is close; empty for none
  QDateTime reading;     // SkippedTime: the clock reading (a plain date and time)
  QDateTime clocksFrom;  // SkippedTime: the clocks jumped from this reading
  QDateTime clocksTo;    // ... to this one
};

// What a clock reading in a zone comes to, or the problem.
struct ZoneOutcome {
  std::optional<ZoneReading> reading;
  ZoneProblem problem;  // meaningful when reading is empty
  explicit operator bool() const { return reading.has_value(); }
};

// True for a zone id of the system's database ("Europe/Moscow", "UTC"),
// spelled as the database spells it.
bool isKnownZone(const QByteArray& zoneId);

// The clock reading `typed` in zone `zoneId`, an id of the database as it
// spells it (ZoneIds.h); anything else is UnknownZone.
ZoneOutcome resolveBirth(const TypedBirth& typed, const QByteArray& zoneId);
// The same without an outcome to carry, for births drawn up row after row:
// the reading, or nothing and the problem put in `problem`.
std::optional<ZoneReading> resolveBirth(const TypedBirth& typed, const QByteArray& zoneId,
                                        std::optional<ZoneProblem>& problem);

// The problem in words, through Qt's translation (Russian source):
//   "Времени 03:30 27.03.2005 в Europe/Kiev не было: часы перевели с 03:00 на 04:00"
//   "Часовой пояс «Moscow» неизвестен (может быть, «Europe/Moscow»)"
QString problemText(const ZoneProblem& problem);

// The same in English whatever the language, for the command line, whose
// messages are English: "03:30 did not exist on 27.03.2005 in Europe/Kiev:
// the clocks went from 03:00 to 04:00", "unknown time zone 'Moscow'; did you
// mean 'Europe/Moscow'?".
QString problemMessage(const ZoneProblem& problem);
// That message with the problem's kind, for a caller that hands errors on.
Error problemError(const ZoneProblem& problem);

}  // namespace zentarile::zone
