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
//   newStyleDate({1918, 2, 1})     // error OldStyleTooLate, kOldStyleRangeMessage
//   newStyleDate({1582, 10, 4})    // error OldStyleTooEarly, kOldStyleTooEarlyMessage
//   oldStyleDaysAdded({1700, 2, 28})  // 10; 11 from 01.03.1700
//
// The old style applies from 05.10.1582 (the day the new style began as
// 15.10.1582) to 31.01.1918; outside that range the mark is refused. Dates
// before 05.10.1582 need no mark: the chart reads them as Julian already.
//
// The chart (core/DaySign.h) reads every date up to 20.10.1582 as Julian
// itself and counts its day sign with the calendars' difference, and calls
// the days 22.10.1582 to 31.10.1582 removed. So an old-style date is charted
// on oldStyleChartDay(): up to 20.10.1582 the date as typed, converted by
// the chart itself (converting it here too would shift it twice); from
// 21.10.1582 its new-style day, which for 21.10.1582 itself is 31.10.1582, a
// real day of the old style that the chart then names (BirthChart.h):
//
//   oldStyleChartDay({1582, 10, 12})   // 12.10.1582, read as Julian by the chart
//   oldStyleChartDay({1582, 10, 21})   // 31.10.1582 (the new style's day)
//   oldStyleChartDay({1582, 10, 22})   // 01.11.1582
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
// The first date of the new style in Russia, the day after the last old-style one.
inline constexpr CivilDate kFirstNewStyleDate{1918, 2, 14};

// The last old-style date the chart reads as Julian as it stands.
inline constexpr CivilDate kLastDateChartedAsTyped{1582, 10, 20};

// Why an old-style date after the range is refused.
inline constexpr std::string_view kOldStyleRangeMessage =
    "old style applies from 05.10.1582 to 31.01.1918: Russia used the new style from 14.02.1918";
// Why an old-style date before the range is refused.
inline constexpr std::string_view kOldStyleTooEarlyMessage =
    "old style applies from 05.10.1582: a date before 05.10.1582 needs no mark, the chart reads "
    "it as Julian already";

// The day a Julian calendar date names, or nothing when the parts name no
// Julian date (30.02, 29.02 of a year not divisible by four). Years 1 to 9999.
std::optional<std::chrono::sys_days> julianDay(int year, unsigned month, unsigned day);

// The new-style date of an old-style one. Errors: a date the Julian calendar
// does not have (InvalidDate, "'29.02.1901' is not a valid date"), a date
// before the range (OldStyleTooEarly, kOldStyleTooEarlyMessage) and one after
// it (OldStyleTooLate, kOldStyleRangeMessage).
Expected<DateValue> newStyleDate(CivilDate oldStyle);

// The day the chart of an old-style date is computed from (see above); the
// errors are newStyleDate()'s.
Expected<DateValue> oldStyleChartDay(CivilDate oldStyle);

// The chart day of the old-style day next to an old-style birth's chart day
// `from`, for `to`, the whole day before or after `from` in the chart's own
// count: `to` itself, except across 20.10.1582 and 21.10.1582 of the old
// style, which are charted on 20.10.1582 and 31.10.1582.
//
//   oldStyleNeighbourDay(20.10.1582, 21.10.1582)   // 31.10.1582
//   oldStyleNeighbourDay(31.10.1582, 30.10.1582)   // 20.10.1582
DateValue oldStyleNeighbourDay(DateValue from, DateValue to);

// How many days the new style is ahead on an old-style date of the range:
// 10 until 28.02.1700, 11, 12 from 01.03.1800, 13 from 01.03.1900.
int oldStyleDaysAdded(CivilDate oldStyle);

// Whether an old-style date lies in the range the mark applies to.
bool inOldStyleRange(CivilDate oldStyle);

}  // namespace zentarile
