// A date value: days since 1899-12-30 in the proleptic Gregorian calendar,
// the fraction being the time of day. It is the currency in which birth data
// travels from the text fields to the chart.
//
//   DateValue::fromCivil(1899, 12, 30)->days();   // 0
//   DateValue::fromCivil(1899, 12, 29)->days();   // -1
//   DateValue::fromCivil(2008, 8, 6)->days();     // 39666
//   DateValue::fromTime(14, 30)->days();          // 14.5 / 24
//
// Supported years are 1 to 9999. fromCivil() and fromTime() refuse anything
// that is not a real date or time of day, and fromValue() any number that is
// not a value of those years. Every DateValue is finite and in range: the
// plain constructor, for values the program computes itself, saturates
// instead (NaN is day 0, anything beyond an end is that end's day), so no
// computation downstream ever meets a NaN, an infinity or an overflow.
//
//   DateValue::fromValue(39666.5)      // 2008-08-06 12:00
//   DateValue::fromValue(NAN)          // nothing
//   DateValue(1e300).days()            // 2958465: 9999-12-31
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace zentarile {

// The calendar parts of a date value, as the chart uses them.
struct CivilDate {
  std::uint16_t year = 1;   // [1, 9999]
  std::uint16_t month = 1;  // [1, 12]
  std::uint16_t day = 1;    // [1, 31]
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// The time-of-day parts of a date value, rounded to whole milliseconds.
struct TimeOfDay {
  std::uint16_t hour = 0;         // [0, 23]
  std::uint16_t minute = 0;       // [0, 59]
  std::uint16_t second = 0;       // [0, 59]
  std::uint16_t millisecond = 0;  // [0, 999]
  friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

class DateValue {
 public:
  // Day number of 1899-12-30 counted from the Unix epoch, 1970-01-01.
  static constexpr int kEpochOffset = 25569;
  static constexpr int kFirstDay = -693593;  // 0001-01-01
  static constexpr int kLastDay = 2958465;   // 9999-12-31

  constexpr DateValue() = default;
  constexpr explicit DateValue(double days) : days_(inRange(days) ? days : saturate(days)) {}

  // The value as it is, or nothing when it is NaN, infinite or outside the
  // years 1 to 9999: day parts kFirstDay to kLastDay, of either sign's time.
  static constexpr std::optional<DateValue> fromValue(double days) {
    if (!inRange(days)) return std::nullopt;
    return DateValue(days);
  }

  // The value of a calendar day at 00:00, or nothing when the parts do not
  // name a day of the years 1 to 9999.
  static std::optional<DateValue> fromCivil(int year, unsigned month, unsigned day);
  // Whether the parts name a day of the years 1 to 9999: what fromCivil()
  // asks, for a caller that keeps the date as its parts.
  static bool isCivil(int year, unsigned month, unsigned day);
  // The value of parts isCivil() accepts, without asking again.
  static DateValue fromCheckedCivil(CivilDate date);
  static constexpr DateValue fromDays(std::chrono::sys_days day) {
    return DateValue(static_cast<double>(day.time_since_epoch().count() + kEpochOffset));
  }

  // A time of day with day part 0, or nothing when a part is out of range.
  static std::optional<DateValue> fromTime(unsigned hour, unsigned minute, unsigned second = 0,
                                           unsigned millisecond = 0);
  // Whether the parts are a time of day: what fromTime() asks.
  static constexpr bool isTimeOfDay(unsigned hour, unsigned minute, unsigned second = 0,
                                    unsigned millisecond = 0) {
    return hour <= 23 && minute <= 59 && second <= 59 && millisecond <= 999;
  }

  constexpr double days() const { return days_; }

  // The calendar date and the time of day. Like the classic date routines,
  // the value is first rounded to whole milliseconds; the day part is then
  // truncated toward zero and the time of day taken from the magnitude.
  CivilDate date() const;
  TimeOfDay timeOfDay() const;
  // The value in whole milliseconds, rounded as date() and timeOfDay()
  // round it: the day part is this over kMsPerDay (truncated toward zero),
  // the time of day the remainder's magnitude. For arithmetic on instants
  // that need not take the date apart.
  static constexpr std::int64_t kMsPerDay = 86'400'000;
  std::int64_t milliseconds() const;

  friend constexpr bool operator==(DateValue, DateValue) = default;

 private:
  // The day part truncates toward zero, so a value whose day part is an
  // end day may lie up to a day beyond it. NaN compares false: out of range.
  static constexpr bool inRange(double days) {
    return days > kFirstDay - 1.0 && days < kLastDay + 1.0;
  }
  static constexpr double saturate(double days) {
    if (days != days) return 0;  // NaN
    return days < 0 ? kFirstDay : kLastDay;
  }

  double days_ = 0;
};

}  // namespace zentarile
