// A birth's clock reading in its place of birth, a time zone of the system's
// database ("Europe/Moscow"), turned into the date and time the chart is
// computed from: the summer-time hour taken off when summer time was in force
// there and then. A chart reads the sun's hours; a clock on summer time runs
// ahead of them by its daylight offset.
//
//   resolveBirth({1985-07-01, 12:30}, "Europe/Moscow")
//   // chart 1985-07-01 11:30, summerTimeMinutes 60
//   resolveBirth({2012-07-01, 12:30}, "Europe/Moscow")
//   // chart 2012-07-01 12:30, summerTimeMinutes 0 (no summer time since 2011)
//   resolveBirth({1985-07-01, 00:30}, "Europe/Moscow")
//   // chart 1985-06-30 23:30: back past midnight, the day before
//   resolveBirth({1985-09-29, 02:30}, "Europe/Moscow")
//   // the clocks went back at 03:00, so 02:30 happened twice:
//   // chart 01:30 (summer time, 60) and repeated 02:30 (winter time, 0)
//   resolveBirth({2005-03-27, 03:30}, "Europe/Kiev")
//   // problem SkippedTime: the clocks went from 03:00 to 04:00
//   resolveBirth({...}, "Mars/Olympus")
//   // problem UnknownZone
//
// A time of 00:00 is the time field's "time not given": it is never moved,
// since an hour taken off a time nobody gave would only change the day.
// The zone's history is the system's (Debian's tzdata); the program keeps no
// table of its own.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

#include "core/DateTimeText.h"

namespace zentarile::zone {

// One instant the clock reading stood for.
struct ChartBirth {
  Birth birth;                // the date and time the chart is computed from
  int summerTimeMinutes = 0;  // taken off the clock reading; 0 without summer time
};

// What a clock reading in a zone comes to.
struct ZoneBirth {
  ChartBirth chart;  // the first (or only) time the clocks showed the reading
  // The second time they showed it, in an hour the clocks were turned back:
  // both are real births, the chart alone cannot tell which.
  std::optional<ChartBirth> repeated;
};

// Why a clock reading in a zone gives no chart.
struct ZoneProblem {
  enum class Kind { UnknownZone, SkippedTime };
  Kind kind = Kind::UnknownZone;
  QString zoneId;
  QDate date;  // SkippedTime: the reading's date and time
  QTime time;
  QTime clocksFrom;  // SkippedTime: the clocks jumped from this reading
  QTime clocksTo;    // ... to this one
};

// A ZoneBirth, or the problem.
struct ZoneOutcome {
  std::optional<ZoneBirth> birth;
  ZoneProblem problem;  // meaningful when birth is empty
  explicit operator bool() const { return birth.has_value(); }
};

// True for a zone id of the system's database ("Europe/Moscow", "UTC").
bool isKnownZone(const QByteArray& zoneId);

// The clock reading `typed` (date and time as the user gave them) in zone
// `zoneId`. The zone id is taken as given, without trimming.
ZoneOutcome resolveBirth(const Birth& typed, const QByteArray& zoneId);

// The problem in words, through Qt's translation (Russian source):
//   "03:30 не было 27.03.2005 в Europe/Kiev: часы перевели с 03:00 на 04:00"
//   "Часовой пояс «Mars/Olympus» неизвестен"
QString problemText(const ZoneProblem& problem);

// The same in English whatever the language, for the command line, whose
// messages are English: "03:30 did not exist on 27.03.2005 in Europe/Kiev:
// the clocks went from 03:00 to 04:00", "unknown time zone 'Mars/Olympus'".
QString problemMessage(const ZoneProblem& problem);

}  // namespace zentarile::zone
