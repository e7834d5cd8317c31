// One time zone as both databases the zone room reads know it (BirthZone.h):
// the system's (tzdata through QTimeZone), which says where the clocks
// stood, and ICU's copy of the rules, which says how much of that was summer
// time. Made once per zone and thread, and asked again and again: a batch
// of births in one place, or a window recomputing.
//
// Both answers are kept a UTC year at a time, as stretches over which they
// do not change: the system's transitions and ICU's (where the offset or
// its saved part changes) cut a year into a few stretches, each asked about
// once at its start. A birth then costs a search in a short list, not a walk
// through the zone's file nor a call into ICU.
//
//   ZoneClock clock("Europe/Moscow");
//   clock.offsetAt(ms of 01.07.1985 08:30 UTC);         // 14400: UTC+4
//   clock.summerMinutesAt(ms of 01.07.1985 08:30 UTC);  // 60
//   clock.summerMinutesAt(ms of 01.07.2012 08:30 UTC);  // 0: UTC+4 was standard time
//
// readSummerMinutes() asks both databases at the instant itself, as the
// kept stretches were made: the reference they are held to.
#pragma once

#include <unicode/uversion.h>

#include <QByteArray>
#include <QTimeZone>
#include <map>
#include <memory>
#include <vector>

U_NAMESPACE_BEGIN
class TimeZone;
class BasicTimeZone;
U_NAMESPACE_END

namespace zentarile::zone {

constexpr qint64 kMsPerDay = 24 * 60 * 60 * 1000;

class ZoneClock {
 public:
  // zoneId: an id of the system's database as it spells it.
  explicit ZoneClock(const QByteArray& zoneId);
  ~ZoneClock();
  ZoneClock(const ZoneClock&) = delete;
  ZoneClock& operator=(const ZoneClock&) = delete;

  const QTimeZone& system() const { return system_; }
  bool valid() const { return valid_; }  // the system knows the zone

  // The system's offset from UTC (seconds) at an instant (ms since 1970).
  int offsetAt(qint64 ms);

  // Every offset in force within `days` days either side of an instant,
  // into `offsets` (cleared first; a birth reuses its buffer).
  void offsetsAround(qint64 ms, int days, std::vector<int>& offsets);

  // The minutes of summer time in the offset at an instant (ms since 1970),
  // from the kept stretches.
  int summerMinutesAt(qint64 ms);

  // The same, read from both databases at that very instant.
  int readSummerMinutes(qint64 ms) const;

  // Where the clocks stood still for `days` days either side of a clock
  // reading (ms on a clock without a zone): they showed it once, at the
  // reading less `offset`, with that much summer time. Nothing where the
  // offset or the summer time changes within those days. Most births are
  // far from any change; the last steady stretch answers them at once. The
  // answer holds until the next call. (A pointer, not an optional: GCC
  // wrote an optional's flag and read it back wider, a stall per row.)
  struct Steady {
    int offset;  // seconds
    int summerMinutes;
  };
  const Steady* steadyAround(qint64 readingMs, int days);

 private:
  // From atMs on, to the next stretch: the offset (seconds) and the
  // minutes of summer time in it.
  struct Stretch {
    qint64 atMs;
    int offset;
    int summerMinutes;
  };
  // One calendar year (UTC), cut where either database has a transition:
  // the first stretch starts at the year's start.
  struct Year {
    qint64 startMs = 0;
    qint64 endMs = 0;
    std::vector<Stretch> stretches;
  };

  const Year& year(qint64 ms);
  Year read(int y) const;
  static const Stretch& stretchAt(const Year& year, qint64 ms);
  Stretch readAt(qint64 ms) const;

  QTimeZone system_;
  bool valid_;
  std::unique_ptr<icu::TimeZone> rules_;
  // The rules' transitions, when the rules can list them; without them every
  // instant is read afresh.
  const icu::BasicTimeZone* transitions_ = nullptr;
  std::map<int, Year> years_;  // nodes stay put, so last_ stays valid
  const Year* last_ = nullptr;
  // The readings [steadyFrom_, steadyTo_) of the last steady stretch.
  qint64 steadyFrom_ = 0;
  qint64 steadyTo_ = 0;
  Steady steady_{};
};

// The clock of a zone of the database, kept for the thread.
ZoneClock& zoneClock(const QByteArray& zoneId);

}  // namespace zentarile::zone
