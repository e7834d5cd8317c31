#include "core/DaySign.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>

namespace zentarile {
namespace {

using namespace std::chrono_literals;
namespace chr = std::chrono;

constexpr double dateValue(chr::year_month_day ymd) {
  return DateValue::fromDays(chr::sys_days{ymd}).days();
}

constexpr double kReference = dateValue(2008y / chr::August / 6);

// 28 February of the century years before 1582 that are not leap years in
// the Gregorian calendar: at each, the Julian calendar gains a day on it.
constexpr std::array<double, 12> kCorrectionDates = {
    dateValue(chr::year{100} / chr::February / 28),
    dateValue(chr::year{200} / chr::February / 28),
    dateValue(chr::year{300} / chr::February / 28),
    dateValue(chr::year{500} / chr::February / 28),
    dateValue(chr::year{600} / chr::February / 28),
    dateValue(chr::year{700} / chr::February / 28),
    dateValue(chr::year{900} / chr::February / 28),
    dateValue(chr::year{1000} / chr::February / 28),
    dateValue(chr::year{1100} / chr::February / 28),
    dateValue(chr::year{1300} / chr::February / 28),
    dateValue(chr::year{1400} / chr::February / 28),
    dateValue(chr::year{1500} / chr::February / 28),
};
// Their years, for the record of which corrections a date got. Apart from
// the dates so that the plain count scans nothing but doubles.
constexpr std::array<std::uint16_t, 12> kCorrectionYears = {100, 200,  300,  500,  600,  700,
                                                            900, 1000, 1100, 1300, 1400, 1500};

// The change is anchored at 21 and 31 October 1582, not at the historical
// 5 and 14 October: the day signs of the whole period depend on it.
constexpr double kChangeStart = dateValue(1582y / chr::October / 21);
constexpr double kChangeEnd = dateValue(1582y / chr::October / 31);

// Date values compared by day look only at the whole day, truncated toward
// zero. Against a whole-day reference c that is the sign of (day - c): for
// day != c, birth < c exactly when day < c, on either side of zero.
int compareDays(std::int64_t day, double reference) {
  const auto c = static_cast<std::int64_t>(reference);
  return day == c ? 0 : (day < c ? -1 : 1);
}

// Both entry points in one body; kRecord chooses at compile time whether the
// steps are written, so the plain path carries no trace of the record.
template <bool kRecord>
DaySignResult daySignOf(DateValue birthDate, [[maybe_unused]] DaySignSteps* steps) {
  // Every DateValue is finite and within (kFirstDay - 1, kLastDay + 1), so
  // both conversions below are defined.
  const double birth = birthDate.days();
  const auto day = static_cast<std::int64_t>(std::trunc(birth));  // [kFirstDay, kLastDay]
  // |birth - reference| < 39666 + 693594 = 733260 on the early side and
  // < 2958466 - 39666 = 2918800 on the late one.
  int count = static_cast<int>(std::trunc(std::fabs(birth - kReference)));  // [0, 2918800)

  if constexpr (kRecord) {
    *steps = DaySignSteps{};
    steps->day = day;
    steps->reference = static_cast<std::int64_t>(kReference);
    steps->wholeDays = count;
  }

  if (compareDays(day, kReference) < 0) {
    if (compareDays(day, kCorrectionDates.back()) < 0) {
      for (std::size_t i = 0; i < kCorrectionDates.size(); ++i) {
        if (compareDays(day, kCorrectionDates[i]) < 0) {
          ++count;
          if constexpr (kRecord)
            steps->julianYears[static_cast<std::size_t>(steps->julianDays++)] = kCorrectionYears[i];
        }
      }
    }
    // [0, 733272): at most 12 corrections on the early side
    const bool beforeChange = compareDays(day, kChangeStart) < 0;
    if (beforeChange) count -= 10;
    // [0, 733262): a day before the change is over 150,000 days back
    const int r = count % 12;             // [0, 11]: count stays positive
    const Sign sign(((r + 8) % 12) + 1);  // r = 0 gives 9, r = 1 gives 10, ...
    const bool removed = (compareDays(day, kChangeStart) > 0 && compareDays(day, kChangeEnd) < 0) ||
                         compareDays(day, kChangeEnd) == 0;
    if constexpr (kRecord) {
      steps->earlier = true;
      steps->beforeChange = beforeChange;
      steps->count = count;
      steps->remainder = r;
      steps->sign = sign;
      steps->removed = removed;
    }
    return {sign, removed ? kRemovedDayText : sign.name()};
  }

  const int r = count % 12;                  // [0, 11]
  const Sign sign(((8 - r + 12) % 12) + 1);  // r = 0 gives 9, r = 1 gives 8, ...
  if constexpr (kRecord) {
    steps->count = count;
    steps->remainder = r;
    steps->sign = sign;
  }
  return {sign, sign.name()};
}

}  // namespace

DaySignResult daySign(DateValue birthDate) {
  return daySignOf<false>(birthDate, nullptr);
}

DaySignResult daySign(DateValue birthDate, DaySignSteps& steps) {
  return daySignOf<true>(birthDate, &steps);
}

}  // namespace zentarile
