// The day sign: the birth day's place in a twelve-day cycle anchored at
// 2008-08-06 (sign 9, Обезъяна), running backwards through the sign numbers
// one day at a time. A day before 1582-10-21 is taken as a Julian date and
// its day count corrected for the drift between the calendars; the ten days
// 1582-10-22 to 1582-10-31 have no sign name and read "изъят".
//
//   daySign(2008-08-06)   // {Sign(9), "Обезъяна"}
//   daySign(2008-08-07)   // {Sign(8), "Коза"}
//   daySign(1582-10-31)   // {Sign(9), "изъят"}: the number still feeds the roles
//   daySign(0001-01-01)   // {Sign(10), "Петух"}: correction +2
#pragma once

#include <string_view>

#include "core/ChartTexts.h"
#include "core/ChartTrace.h"
#include "core/DateValue.h"
#include "core/Sign.h"

namespace zentarile {

inline constexpr std::string_view kRemovedDayText = slotText("изъят");

struct DaySignResult {
  Sign sign;
  std::string_view text;  // the sign's name, or kRemovedDayText
};

// Reads the whole-day part of birthDate (truncated toward zero).
DaySignResult daySign(DateValue birthDate);
// The same, recording in `steps` the numbers it used.
DaySignResult daySign(DateValue birthDate, DaySignSteps& steps);

}  // namespace zentarile
