#include "zone/ZoneClock.h"

#include <unicode/basictz.h>
#include <unicode/timezone.h>
#include <unicode/tztrans.h>
#include <unicode/unistr.h>

#include <QDateTime>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace zentarile::zone {
namespace {

QDateTime utc(qint64 ms) {
  return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

// The first instant (ms since 1970) of a calendar year, UTC, in the
// proleptic Gregorian calendar: year 0 is the year before 1, as an instant
// two days before 01.01.0001 may ask about.
qint64 yearStartMs(int y) {
  const std::chrono::sys_days day{std::chrono::year{y} / 1 / 1};
  return qint64(day.time_since_epoch().count()) * kMsPerDay;
}

int yearOf(qint64 ms) {
  const auto day = std::chrono::floor<std::chrono::days>(
      std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(ms)));
  return int(std::chrono::year_month_day{day}.year());
}

}  // namespace

ZoneClock::ZoneClock(const QByteArray& zoneId)
    : system_(zoneId),
      valid_(system_.isValid()),
      rules_(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneId.toStdString()))),
      transitions_(dynamic_cast<const icu::BasicTimeZone*>(rules_.get())) {}

ZoneClock::~ZoneClock() = default;

const ZoneClock::Stretch& ZoneClock::stretchAt(const Year& year, qint64 ms) {
  // The first stretch starts at the year's start, so one is always at or before ms.
  auto after = std::upper_bound(year.stretches.begin() + 1, year.stretches.end(), ms,
                                [](qint64 t, const Stretch& s) { return t < s.atMs; });
  return *std::prev(after);
}

int ZoneClock::offsetAt(qint64 ms) {
  return stretchAt(year(ms), ms).offset;
}

void ZoneClock::offsetsAround(qint64 ms, int days, std::vector<int>& offsets) {
  const qint64 from = ms - days * kMsPerDay, to = ms + days * kMsPerDay;
  offsets.assign(1, offsetAt(from));
  for (qint64 t = from; t <= to;) {
    const Year& y = year(t);
    for (const Stretch& s : y.stretches) {
      if (s.atMs > from && s.atMs <= to && s.offset != offsets.back()) offsets.push_back(s.offset);
    }
    t = y.endMs;
  }
}

int ZoneClock::summerMinutesAt(qint64 ms) {
  if (transitions_ == nullptr) return readSummerMinutes(ms);
  return stretchAt(year(ms), ms).summerMinutes;
}

const ZoneClock::Steady* ZoneClock::steadyAround(qint64 readingMs, int days) {
  if (steadyFrom_ <= readingMs && readingMs < steadyTo_) return &steady_;
  // Without the rules' transitions the stretches do not hold summer time.
  if (transitions_ == nullptr) return nullptr;
  const Year& y = year(readingMs);
  auto after = std::upper_bound(y.stretches.begin() + 1, y.stretches.end(), readingMs,
                                [](qint64 t, const Stretch& s) { return t < s.atMs; });
  const Stretch& s = *std::prev(after);
  const qint64 end = after == y.stretches.end() ? y.endMs : after->atMs;
  // Every instant within `days` of the reading inside the one stretch: the
  // only offset there is its own, and the instant it gives (less than a day
  // away) is inside too.
  const qint64 margin = days * kMsPerDay;
  steadyFrom_ = s.atMs + margin;
  steadyTo_ = end - margin;
  steady_ = Steady{s.offset, s.summerMinutes};
  if (steadyFrom_ <= readingMs && readingMs < steadyTo_) return &steady_;
  return nullptr;
}

int ZoneClock::readSummerMinutes(qint64 ms) const {
  const QDateTime instant = utc(ms);
  const int offset = system_.offsetFromUtc(instant);  // seconds
  if (rules_) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t standard = 0, saved = 0;  // milliseconds
    rules_->getOffset(static_cast<UDate>(ms), false, standard, saved, status);
    // Both databases agree on where the clocks stood: the saved part is the rules'.
    if (U_SUCCESS(status) && standard + saved == offset * 1000) return std::max(0, saved / 60000);
  }
  // They disagree (a change of rules newer than ICU's copy): summer time
  // only where the system marks it, and as much as the clocks are ahead of
  // the standard time it names.
  if (!system_.isDaylightTime(instant)) return 0;
  return std::max(0, (offset - system_.standardTimeOffset(instant)) / 60);
}

const ZoneClock::Year& ZoneClock::year(qint64 ms) {
  // A birth asks about a few instants of one year: no calendar arithmetic then.
  if (last_ != nullptr && last_->startMs <= ms && ms < last_->endMs) return *last_;
  const int y = yearOf(ms);
  auto it = years_.find(y);
  if (it == years_.end()) it = years_.emplace(y, read(y)).first;
  last_ = &it->second;
  return *last_;
}

ZoneClock::Stretch ZoneClock::readAt(qint64 ms) const {
  return Stretch{ms, system_.offsetFromUtc(utc(ms)),
                 transitions_ != nullptr ? readSummerMinutes(ms) : 0};
}

ZoneClock::Year ZoneClock::read(int y) const {
  Year year;
  year.startMs = yearStartMs(y);
  year.endMs = yearStartMs(y + 1);
  // The system's transitions say where its offset changes; the rules'
  // where their standard or saved part does (and, as a second witness,
  // where the offset does: the system's list can miss one its own offsets
  // show, as Qt's does in the first year past a zone file's table).
  std::vector<qint64> cuts;
  for (const QTimeZone::OffsetData& t : system_.transitions(utc(year.startMs), utc(year.endMs - 1)))
    cuts.push_back(t.atUtc.toMSecsSinceEpoch());
  icu::TimeZoneTransition t;
  for (UDate base = static_cast<UDate>(year.startMs);
       transitions_ != nullptr && transitions_->getNextTransition(base, false, t) &&
       t.getTime() < static_cast<UDate>(year.endMs);
       base = t.getTime())
    cuts.push_back(static_cast<qint64>(std::ceil(t.getTime())));
  std::sort(cuts.begin(), cuts.end());
  year.stretches.push_back(readAt(year.startMs));
  for (const qint64 at : cuts) {
    if (at <= year.stretches.back().atMs || at >= year.endMs) continue;
    const Stretch s = readAt(at);
    const Stretch& last = year.stretches.back();
    if (s.offset != last.offset || s.summerMinutes != last.summerMinutes)
      year.stretches.push_back(s);
  }
  return year;
}

ZoneClock& zoneClock(const QByteArray& zoneId) {
  thread_local std::map<QByteArray, std::unique_ptr<ZoneClock>> clocks;
  std::unique_ptr<ZoneClock>& clock = clocks[zoneId];
  if (!clock) clock = std::make_unique<ZoneClock>(zoneId);
  return *clock;
}

}  // namespace zentarile::zone
