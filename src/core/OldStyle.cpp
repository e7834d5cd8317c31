#include "core/OldStyle.h"

#include <string>

#include "core/DateTimeText.h"

namespace zentarile {
namespace {

using std::chrono::days;
using std::chrono::sys_days;

constexpr bool before(CivilDate a, CivilDate b) {
  if (a.year != b.year) return a.year < b.year;
  if (a.month != b.month) return a.month < b.month;
  return a.day < b.day;
}

constexpr unsigned julianMonthLength(int year, unsigned month) {
  constexpr unsigned kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Every fourth year is a leap year, the centuries included.
  if (month == 2 && year % 4 == 0) return 29;
  return kLengths[month - 1];
}

}  // namespace

std::optional<sys_days> julianDay(int year, unsigned month, unsigned day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > julianMonthLength(year, month))
    return std::nullopt;
  // The Julian calendar repeats every four years (1461 days). Counting the
  // year from March puts the leap day last, as the Gregorian count of
  // <chrono>'s design does with its 400-year eras.
  const int y = year - (month <= 2 ? 1 : 0);                       // [0, 9999]
  const int era = y / 4;                                           // [0, 2499]
  const int yoe = y - era * 4;                                     // [0, 3]
  const unsigned mp = month > 2 ? month - 3 : month + 9;           // [0, 11], March first
  const int doy = static_cast<int>((153 * mp + 2) / 5 + day - 1);  // [0, 365]
  const int doe = yoe * 365 + doy;                                 // [0, 1460]
  // Julian 01.03 of the year 0 is the Gregorian 28.02 of that year: 719470
  // days before 1970-01-01.
  return sys_days{days{era * 1461 + doe - 719470}};
}

bool inOldStyleRange(CivilDate oldStyle) {
  return !before(oldStyle, kFirstOldStyleDate) && !before(kLastOldStyleDate, oldStyle);
}

Expected<DateValue> newStyleDate(CivilDate oldStyle) {
  const std::optional<sys_days> day = julianDay(oldStyle.year, oldStyle.month, oldStyle.day);
  if (!day) return Error{invalidDateMessage(formatDate(oldStyle)), ErrorKind::InvalidDate};
  if (before(oldStyle, kFirstOldStyleDate))
    return Error{std::string(kOldStyleTooEarlyMessage), ErrorKind::OldStyleTooEarly};
  if (before(kLastOldStyleDate, oldStyle))
    return Error{std::string(kOldStyleRangeMessage), ErrorKind::OldStyleTooLate};
  return DateValue::fromDays(*day);
}

Expected<DateValue> oldStyleChartDay(CivilDate oldStyle) {
  const Expected<DateValue> newStyle = newStyleDate(oldStyle);
  if (!newStyle || before(kLastDateChartedAsTyped, oldStyle)) return newStyle;
  // 05.10.1582 to 20.10.1582: a day of every calendar, as the chart reads it.
  return DateValue::fromCheckedCivil(oldStyle);
}

DateValue oldStyleNeighbourDay(DateValue from, DateValue to) {
  // The chart days of 20.10.1582 and 21.10.1582 of the old style: the day
  // after the one is the other, and back.
  constexpr CivilDate kLastAsTyped = kLastDateChartedAsTyped;
  constexpr CivilDate kFirstConverted{1582, 10, 31};
  const CivilDate a = from.date(), b = to.date();
  if (a == kLastAsTyped && b == CivilDate{1582, 10, 21})
    return DateValue::fromCheckedCivil(kFirstConverted);
  if (a == kFirstConverted && b == CivilDate{1582, 10, 30})
    return DateValue::fromCheckedCivil(kLastAsTyped);
  return to;
}

int oldStyleDaysAdded(CivilDate oldStyle) {
  using namespace std::chrono;
  const std::optional<sys_days> day = julianDay(oldStyle.year, oldStyle.month, oldStyle.day);
  if (!day) return 0;
  // The first of the month exists in both calendars; the days after it are
  // the same count in both.
  const sys_days firstNewStyle = year{oldStyle.year} / month{oldStyle.month} / std::chrono::day{1};
  return static_cast<int>((*day - firstNewStyle).count()) - (oldStyle.day - 1);  // [10, 13]
}

}  // namespace zentarile
