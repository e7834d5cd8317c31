#include "core/DateValue.h"

#include <cmath>
#include <cstdint>

namespace zentarile {
namespace {

namespace chr = std::chrono;

constexpr std::int64_t kMsPerDay = DateValue::kMsPerDay;

// Whole milliseconds of a value, saturated to the supported years so that
// NaN, infinities and far-away values cannot overflow the conversions.
std::int64_t roundedMilliseconds(double days) {
  constexpr double kLow = static_cast<double>(DateValue::kFirstDay) * kMsPerDay;
  constexpr double kHigh = (static_cast<double>(DateValue::kLastDay) + 1) * kMsPerDay - 1;
  double ms = days * static_cast<double>(kMsPerDay);
  // Marked unlikely: without it GCC takes the whole conversion for a cold
  // path and divides (by a day's milliseconds, by 146097, ...) with div
  // instructions instead of multiplications, several times slower.
  if (!(ms >= kLow && ms <= kHigh)) [[unlikely]]
    ms = std::isnan(ms) ? 0 : (ms < kLow ? kLow : kHigh);
  // Round half to even, as the classic routines do, without a library call:
  // adding and taking away 1.5 * 2^52 leaves the nearest integer for every
  // |ms| < 2^51, and the largest millisecond count here is below 2^48.
  constexpr double kRoundingShift = 6755399441055744.0;  // 1.5 * 2^52
  // (Strict IEEE arithmetic is assumed: no -ffast-math, which would fold it.)
  return static_cast<std::int64_t>((ms + kRoundingShift) - kRoundingShift);
}

}  // namespace

bool DateValue::isCivil(int year, unsigned month, unsigned day) {
  return year >= 1 && year <= 9999 &&
         chr::year_month_day{chr::year{year}, chr::month{month}, chr::day{day}}.ok();
}

DateValue DateValue::fromCheckedCivil(CivilDate date) {
  return fromDays(
      chr::sys_days{chr::year{date.year} / chr::month{date.month} / chr::day{date.day}});
}

std::optional<DateValue> DateValue::fromCivil(int year, unsigned month, unsigned day) {
  if (!isCivil(year, month, day)) return std::nullopt;
  return fromCheckedCivil(CivilDate{static_cast<std::uint16_t>(year),
                                    static_cast<std::uint16_t>(month),
                                    static_cast<std::uint16_t>(day)});
}

std::optional<DateValue> DateValue::fromTime(unsigned hour, unsigned minute, unsigned second,
                                             unsigned millisecond) {
  if (!isTimeOfDay(hour, minute, second, millisecond)) return std::nullopt;
  const std::int64_t ms = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
  return DateValue(static_cast<double>(ms) / static_cast<double>(kMsPerDay));
}

CivilDate DateValue::date() const {
  // A whole day, as nearly every date value is, is its own day number: no
  // rounding to milliseconds and dividing back. Otherwise integer division
  // truncates toward zero: -0.5 still belongs to day 0.
  const int whole = static_cast<int>(days_);  // |days_| < kLastDay + 1
  const int day = static_cast<double>(whole) == days_
                      ? whole
                      : static_cast<int>(roundedMilliseconds(days_) / kMsPerDay);
  const chr::year_month_day ymd{chr::sys_days{chr::days{day - kEpochOffset}}};
  return CivilDate{static_cast<std::uint16_t>(static_cast<int>(ymd.year())),
                   static_cast<std::uint16_t>(static_cast<unsigned>(ymd.month())),
                   static_cast<std::uint16_t>(static_cast<unsigned>(ymd.day()))};
}

std::int64_t DateValue::milliseconds() const {
  return roundedMilliseconds(days_);
}

TimeOfDay DateValue::timeOfDay() const {
  const std::int64_t signedMs = roundedMilliseconds(days_) % kMsPerDay;  // (-kMsPerDay, kMsPerDay)
  // Within a day the milliseconds fit 32 bits, whose divisions are cheaper.
  const auto ms = static_cast<std::uint32_t>(signedMs < 0 ? -signedMs : signedMs);
  return TimeOfDay{
      static_cast<std::uint16_t>(ms / 3'600'000), static_cast<std::uint16_t>(ms / 60'000 % 60),
      static_cast<std::uint16_t>(ms / 1000 % 60), static_cast<std::uint16_t>(ms % 1000)};
}

}  // namespace zentarile
