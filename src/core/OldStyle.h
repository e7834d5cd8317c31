// Dates of old-style documents. Russia counted days by the Julian calendar
// (the old style) until 31.01.1918 and by the Gregorian one (the new style)
// from the next day, 14.02.1918. A birth record, a church book or a letter of
// those years gives the old-style date; the chart is of the new-style day.
// A birth marked as old style is read as a Julian date and converted here,
// the first step on the road from a typed birth to its chart
// (core/BirthChart.h), before summer time at the place of birth.
//
//   newStyleDate({1799, 5, 26})    // 06.06.1799: 11 days added
//   newStyleDate({1900, 2, 29})    // 13.03.1900: a Julian leap day
//   newStyleDate({1918, 1, 31})    // 13.02.1918: the last old-style day
//   newStyleDate({1918, 2, 1})     // error kOldStyleRangeMessage
//   oldStyleDaysAdded({1700, 2, 28})  // 10; 11 from 01.03.1700
//
// The old style applies from 05.10.1582 (the day the new style began as
// 15.10.1582) to 31.01.1918; outside that range the mark is refused. Dates
// before 1582 need no mark: the chart reads them as Julian already.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "core/DateValue.h"
#include "core/Expected.h"

namespace zentarile {

// The first and last old-style dates, as the documents give them.
inline constexpr CivilDate kFirstOldStyleDate{1582, 10, 5};
inline constexpr CivilDate kLastOldStyleDate{1918, 1, 31};

// Why an old-style date outside the range is refused.
inline constexpr std::string_view kOldStyleRangeMessage =
    "old style applies from 05.10.1582 to 31.01.1918: Russia used the new style from 14.02.1918";

// The day a Julian calendar date names, or nothing when the parts name no
// Julian date (30.02, 29.02 of a year not divisible by four). Years 1 to 9999.
std::optional<std::chrono::sys_days> julianDay(int year, unsigned month, unsigned day);

// The new-style date of an old-style one. Errors: a date the Julian calendar
// does not have ("'29.02.1901' is not a valid date") and a date outside the
// range (kOldStyleRangeMessage).
Expected<DateValue> newStyleDate(CivilDate oldStyle);

// How many days the new style is ahead on an old-style date of the range:
// 10 until 28.02.1700, 11, 12 from 01.03.1800, 13 from 01.03.1900.
int oldStyleDaysAdded(CivilDate oldStyle);

// Whether an old-style date lies in the range the mark applies to.
bool inOldStyleRange(CivilDate oldStyle);

}  // namespace zentarile
