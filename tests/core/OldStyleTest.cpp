// The old-style date: a Julian date of a Russian document before 1918,
// converted to the new style the chart is computed in.
#include <gtest/gtest.h>

#include "core/BirthChart.h"
#include "core/DateTimeText.h"
#include "core/OldStyle.h"

namespace zentarile {
namespace {

// Julian day numbers counted from the textbook formulas (Richards, as the
// Explanatory Supplement gives them), with C's division: independent of the
// program's own count of days.
long julianCalendarJdn(long y, long m, long d) {
  return 367 * y - (7 * (y + 5001 + (m - 9) / 7)) / 4 + (275 * m) / 9 + d + 1729777;
}

// Fliegel and Van Flandern's count for the Gregorian calendar.
long gregorianCalendarJdn(long y, long m, long d) {
  return (1461 * (y + 4800 + (m - 14) / 12)) / 4 + (367 * (m - 2 - 12 * ((m - 14) / 12))) / 12 -
         (3 * ((y + 4900 + (m - 14) / 12) / 100)) / 4 + d - 32075;
}

// The next Julian calendar day, by the calendar's rules alone.
CivilDate nextJulianDay(CivilDate d) {
  static constexpr unsigned kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const unsigned length = d.month == 2 && d.year % 4 == 0 ? 29 : kLengths[d.month - 1];
  if (d.day < length) return {d.year, d.month, static_cast<std::uint16_t>(d.day + 1)};
  if (d.month < 12) return {d.year, static_cast<std::uint16_t>(d.month + 1), 1};
  return {static_cast<std::uint16_t>(d.year + 1), 1, 1};
}

TEST(OldStyle, EveryDayOfTheRangeMatchesAnIndependentDayCount) {
  // 05.10.1582 (Julian) was the day after 04.10.1582, day number 2299160.
  EXPECT_EQ(julianCalendarJdn(1582, 10, 4), 2299160);
  EXPECT_EQ(gregorianCalendarJdn(1582, 10, 15), 2299161);
  int checked = 0;
  CivilDate previous{};
  for (CivilDate d = kFirstOldStyleDate;; d = nextJulianDay(d)) {
    const Expected<DateValue> newStyle = newStyleDate(d);
    ASSERT_TRUE(newStyle) << formatDate(d) << ": " << newStyle.error();
    const CivilDate g = newStyle->date();
    ASSERT_EQ(gregorianCalendarJdn(g.year, g.month, g.day),
              julianCalendarJdn(d.year, d.month, d.day))
        << formatDate(d) << " -> " << formatDate(g);
    // The difference in days, stated to the user, agrees with the dates.
    ASSERT_EQ(oldStyleDaysAdded(d), gregorianCalendarJdn(g.year, g.month, g.day) -
                                        gregorianCalendarJdn(d.year, d.month, 1) - (d.day - 1))
        << formatDate(d);
    previous = d;
    ++checked;
    if (d == kLastOldStyleDate) break;
  }
  EXPECT_EQ(previous, kLastOldStyleDate);
  // 05.10.1582 to 31.01.1918 in the Julian count, both ends included.
  EXPECT_EQ(checked, julianCalendarJdn(1918, 1, 31) - julianCalendarJdn(1582, 10, 5) + 1);
}

TEST(OldStyle, DaysAddedChangeAtTheCenturiesTheNewStyleSkips) {
  const struct {
    CivilDate oldStyle;
    int added;
  } kCases[] = {
      {{1582, 10, 5}, 10},  // the first day of the range
      {{1700, 2, 28}, 10},  // the day before the Julian leap day 1700
      {{1700, 2, 29}, 10},  // the leap day itself: still ten
      {{1700, 3, 1}, 11},   // from here the new style is a day further ahead
      {{1800, 3, 1}, 12},   // likewise after 29.02.1800
      {{1900, 2, 29}, 12},  // 13.03.1900
      {{1900, 3, 1}, 13},   // likewise after 29.02.1900
      {{1918, 1, 31}, 13},  // the last day of the range
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(formatDate(c.oldStyle));
    EXPECT_EQ(oldStyleDaysAdded(c.oldStyle), c.added);
  }
}

TEST(OldStyle, RefusesWhatIsNoOldStyleDateOfTheRange) {
  const std::string range(kOldStyleRangeMessage);
  const struct {
    CivilDate oldStyle;
    std::string error;
  } kCases[] = {
      {{1582, 10, 4}, range},                               // the day before: Julian anyway
      {{1918, 2, 1}, range},                                // the new style had begun (14.02.1918)
      {{1918, 2, 14}, range},                               // a new-style date
      {{1, 1, 1}, range},                                   // far before
      {{1901, 2, 29}, "'29.02.1901' is not a valid date"},  // no leap year in either calendar
      {{1900, 2, 30}, "'30.02.1900' is not a valid date"},  // no month has it
      {{1900, 13, 1}, "'01.13.1900' is not a valid date"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(formatDate(c.oldStyle));
    const Expected<DateValue> d = newStyleDate(c.oldStyle);
    ASSERT_FALSE(d);
    EXPECT_EQ(d.error(), c.error);
  }
}

TEST(OldStyle, ATypedBirthKeepsTheDateAsTypedAndIsDrawnUpOnTheNewStyleDay) {
  const Expected<TypedBirth> typed = readTypedBirth("29.02.1900", "12:30", {}, DateStyle::Old);
  ASSERT_TRUE(typed) << typed.error();
  ASSERT_TRUE(typed->oldStyle());
  EXPECT_EQ(formatDate(typed->typedDate()), "29.02.1900");
  EXPECT_EQ(formatDate(typed->birth.date), "13.03.1900");
  EXPECT_EQ(typed->oldStyleDays(), 12);
  const BirthChart b = drawUpBirth(*typed, noZoneReading(*typed));
  const BirthChart same = drawUpBirth(*readTypedBirth("13.03.1900", "12:30"),
                                      noZoneReading(*readTypedBirth("13.03.1900", "12:30")));
  EXPECT_EQ(formatDate(b.chartBirth.date), "13.03.1900");
  EXPECT_EQ(b.chart.dayText, same.chart.dayText);
  EXPECT_EQ(b.chart.hourText, same.chart.hourText);

  // Without the mark the date is the new style's, and 29.02.1900 is none.
  const Expected<TypedBirth> plain = readTypedBirth("26.05.1799", "");
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->oldStyle());
  EXPECT_EQ(formatDate(plain->birth.date), "26.05.1799");
  EXPECT_EQ(readTypedBirth("29.02.1900", "").error(), "'29.02.1900' is not a valid date");
}

TEST(OldStyle, ATypedBirthRefusedShowsTheDateErrorFirst) {
  const struct {
    const char* date;
    const char* time;
    std::string error;
  } kCases[] = {
      {"01.02.1918", "25:00", std::string(kOldStyleRangeMessage)},  // the date's error first
      {"1.2.1918x", "", "'1.2.1918x' is not a valid date"},         // no date at all
      {"29.02.1901", "", "'29.02.1901' is not a valid date"},       // no Julian date
      {"30.2.1900", "", "'30.2.1900' is not a valid date"},         // quoted as typed
      {"01.02.1900", "25:00", "'25:00' is not a valid time"},       // a good date, a bad time
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.date);
    const Expected<TypedBirth> typed = readTypedBirth(c.date, c.time, {}, DateStyle::Old);
    ASSERT_FALSE(typed);
    EXPECT_EQ(typed.error(), c.error);
  }
}

}  // namespace
}  // namespace zentarile
