#include <gtest/gtest.h>
#include <unicode/basictz.h>
#include <unicode/timezone.h>
#include <unicode/tztrans.h>
#include <unicode/unistr.h>

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "zone/ZoneClock.h"

namespace zentarile::zone {
namespace {

qint64 yearStart(int year) {
  return QDateTime(QDate(year, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
}

// Every instant (ms since 1970) in [from, to) at which either database
// says the clocks changed: the system's offset, or the rules' standard or
// saved part.
std::vector<qint64> changesOf(const QByteArray& zone, qint64 from, qint64 to) {
  std::vector<qint64> changes;
  const QTimeZone system(zone);
  for (const QTimeZone::OffsetData& t :
       system.transitions(QDateTime::fromMSecsSinceEpoch(from, Qt::UTC),
                          QDateTime::fromMSecsSinceEpoch(to - 1, Qt::UTC)))
    changes.push_back(t.atUtc.toMSecsSinceEpoch());
  const std::unique_ptr<icu::TimeZone> rules(
      icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.toStdString())));
  const auto* basic = dynamic_cast<const icu::BasicTimeZone*>(rules.get());
  icu::TimeZoneTransition t;
  for (UDate base = static_cast<UDate>(from);
       basic != nullptr && basic->getNextTransition(base, false, t) &&
       t.getTime() < static_cast<UDate>(to);
       base = t.getTime())
    changes.push_back(static_cast<qint64>(std::ceil(t.getTime())));
  std::sort(changes.begin(), changes.end());
  changes.erase(std::unique(changes.begin(), changes.end()), changes.end());
  return changes;
}

// The instants worth asking about: either side of every change, a little
// after it, halfway to the next, and a coarse sweep of the whole stretch.
std::vector<qint64> instantsToAsk(const QByteArray& zone, qint64 from, qint64 to) {
  const std::vector<qint64> changes = changesOf(zone, from, to);
  std::vector<qint64> instants;
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const qint64 t = changes[i];
    for (const qint64 d : {-3600000LL, -1LL, 0LL, 1LL, 1800000LL}) instants.push_back(t + d);
    if (i + 1 < changes.size()) instants.push_back(t + (changes[i + 1] - t) / 2);
  }
  // Three days and seven hours: over the years, every hour of the day and every month.
  for (qint64 t = from; t < to; t += 3 * kMsPerDay + 7 * 3600000LL) instants.push_back(t);
  return instants;
}

// The kept stretches answer as both databases do at the instant itself.
TEST(ZoneClock, KeptAnswersAreTheDatabasesOwnAtEveryChange) {
  const struct {
    const char* zone;
    int fromYear;
    int toYear;
  } kCases[] = {
      // Summer time from 1917 on and off; 1991: summer time on what was
      // standard time, the same offset; 2011: a year-round "summer" offset
      // that the rules call standard; 2014 back an hour.
      {"Europe/Moscow", 1900, 2030},
      // Gaps in spring, overlaps in autumn; war time 1942-45.
      {"America/New_York", 1880, 2050},
      // Double summer time in the war; 1968-71 British Standard Time, an
      // hour ahead all year, on the same offset as summer time before it.
      {"Europe/London", 1900, 2030},
      // Summer time the system writes as standard time with a negative
      // saving in winter, and the rules with a positive one in summer.
      {"Europe/Dublin", 1900, 2030},
      // Half an hour saved.
      {"Australia/Lord_Howe", 1970, 2050},
      // Two hours saved.
      {"Antarctica/Troll", 2000, 2050},
      // A whole day skipped (30.12.2011).
      {"Pacific/Apia", 2000, 2030},
      // Summer time suspended in Ramadan, and written as a negative saving
      // by newer system databases: where ICU's copy differs, the system wins.
      {"Africa/Casablanca", 2000, 2060},
      // Southern summer across the new year, abolished in 2019.
      {"America/Sao_Paulo", 1980, 2030},
      // Never any summer time.
      {"UTC", 1900, 1910},
      // The far past before the first transition, and the rules' last
      // cycle repeated into the far future, to the ends of the calendar.
      {"Europe/Berlin", 1, 3},
      {"Europe/Berlin", 9997, 10000},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.zone);
    const QByteArray zone(c.zone);
    ZoneClock kept(zone);
    const ZoneClock asked(zone);
    // Two days either side: a birth looks that far for the instants it stands for.
    const qint64 from = yearStart(c.fromYear) - 2 * kMsPerDay;
    const qint64 to = yearStart(c.toYear) + 2 * kMsPerDay;
    int failures = 0;
    for (const qint64 t : instantsToAsk(zone, from, to)) {
      const QDateTime instant = QDateTime::fromMSecsSinceEpoch(t, Qt::UTC);
      const int offset = asked.system().offsetFromUtc(instant);
      const int minutes = asked.readSummerMinutes(t);
      if (kept.offsetAt(t) != offset || kept.summerMinutesAt(t) != minutes) {
        ADD_FAILURE() << instant.toString(Qt::ISODateWithMs).toStdString() << ": kept offset "
                      << kept.offsetAt(t) << " summer " << kept.summerMinutesAt(t)
                      << ", the databases' " << offset << " and " << minutes;
        if (++failures == 5) break;
      }
    }
  }
}

// A steady reading is one the clocks showed once, as the offsets around it
// and the kept answers at its instant say.
TEST(ZoneClock, ASteadyReadingIsOneInstantWithItsStretchsSummerTime) {
  for (const char* name : {"Europe/Moscow", "America/New_York", "Europe/London",
                           "Australia/Lord_Howe", "Pacific/Apia", "Africa/Casablanca"}) {
    SCOPED_TRACE(name);
    const QByteArray zone(name);
    ZoneClock clock(zone);
    ZoneClock reference(zone);
    std::vector<int> offsets;
    int steady = 0, failures = 0;
    // Readings on either side of every change, a day and two days away
    // (where a steady stretch must end), and on the sweep between.
    for (const qint64 r : instantsToAsk(zone, yearStart(1900), yearStart(2040))) {
      for (const qint64 reading : {r, r - kMsPerDay, r + 2 * kMsPerDay, r - 2 * kMsPerDay - 1}) {
        const ZoneClock::Steady* s = clock.steadyAround(reading, 2);
        if (!s) continue;
        ++steady;
        reference.offsetsAround(reading, 2, offsets);
        const qint64 instant = reading - qint64(s->offset) * 1000;
        if (offsets != std::vector<int>{s->offset} || reference.offsetAt(instant) != s->offset ||
            reference.summerMinutesAt(instant) != s->summerMinutes) {
          ADD_FAILURE() << QDateTime::fromMSecsSinceEpoch(reading, Qt::UTC)
                               .toString(Qt::ISODateWithMs)
                               .toStdString()
                        << ": steady at " << s->offset << " with " << s->summerMinutes;
          if (++failures == 5) break;
        }
      }
    }
    EXPECT_GT(steady, 1000);  // most readings are far from a change
  }
}

// The offsets around an instant are those the databases give there.
TEST(ZoneClock, OffsetsAroundAnInstantAreEveryOffsetInForceNearIt) {
  const struct {
    const char* zone;
    int year, month, day;
    std::vector<int> offsets;  // hours, in the order they came into force
  } kCases[] = {
      {"Europe/Moscow", 1985, 9, 29, {4, 3}},       // summer time ends
      {"Europe/Moscow", 1985, 7, 1, {4}},           // nothing changes near
      {"America/New_York", 2021, 3, 14, {-5, -4}},  // summer time starts
      // Across a new year: the changes of two years.
      {"Europe/Moscow", 2011, 1, 1, {3}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.zone);
    ZoneClock clock{QByteArray(c.zone)};
    const qint64 noon =
        QDateTime(QDate(c.year, c.month, c.day), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
    std::vector<int> offsets;
    clock.offsetsAround(noon, 2, offsets);
    std::vector<int> hours;
    for (const int seconds : offsets) hours.push_back(seconds / 3600);
    EXPECT_EQ(hours, c.offsets);
  }
}

}  // namespace
}  // namespace zentarile::zone
