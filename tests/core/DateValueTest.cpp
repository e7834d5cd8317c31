/*
 * Checks a date value held as one double: whole days from 30 December 1899, with the time of day
 * as a fraction. Values are built from a calendar date, a time or a raw number, then split back
 * and compared with what went in. The factories refuse bad input with a result that tests false,
 * while the constructor takes any double and saturates it. The tests share no state and can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/DateValue.h"
#include "core/DaySign.h"

namespace zentarile {
namespace {

// 31 December 1899 is 1, January adds 31 and February 28, so 28 February 1900 is 60 and 1 March is
// 61. The last two rows tie the range constants to the calendar dates they stand for.
TEST(DateValue, CountsDaysFrom18991230) {
  const struct {
    int y;
    unsigned m, d;
    double days;
  } kCases[] = {
      {1899, 12, 30, 0},
      {1899, 12, 31, 1},
      {1899, 12, 29, -1},
      {1900, 3, 1, 61},  // no phantom 29 Feb 1900
      {2008, 8, 6, 39666},
      {1985, 3, 15, 31121},
      {1, 1, 1, DateValue::kFirstDay},
      {9999, 12, 31, DateValue::kLastDay},
  };
  for (const auto& c : kCases) {
    auto v = DateValue::fromCivil(c.y, c.m, c.d);
    ASSERT_TRUE(v) << c.y << '-' << c.m << '-' << c.d;
    EXPECT_EQ(v->days(), c.days) << c.y << '-' << c.m << '-' << c.d;
  }
}

// A date outside the calendar is refused, not rolled over: 30 February does not become 1 March.
// Years run from 1 to 9999, so the days next to either end of the range fail too.
TEST(DateValue, RefusesDaysThatDoNotExist) {
  const struct {
    int y;
    unsigned m, d;
  } kCases[] = {{2000, 2, 30}, {2001, 2, 29}, {1900, 2, 29}, {2000, 13, 1}, {2000, 0, 1},
                {2000, 1, 0},  {0, 12, 31},   {10000, 1, 1}, {-5, 1, 1}};
  for (const auto& c : kCases) {
    EXPECT_FALSE(DateValue::fromCivil(c.y, c.m, c.d)) << c.y << '-' << c.m << '-' << c.d;
  }
  EXPECT_TRUE(DateValue::fromCivil(2000, 2, 29));  // 400-year leap
}

TEST(DateValue, EveryDayOfTheRangeSplitsBackToItself) {
  for (int n = DateValue::kFirstDay; n <= DateValue::kLastDay; ++n) {
    const CivilDate c = DateValue(n).date();
    const auto back = DateValue::fromCivil(c.year, c.month, c.day);
    // The test on back comes first because a refused date has no value to read.
    ASSERT_TRUE(back && back->days() == n) << n;
  }
}

TEST(DateValue, TimeOfDayIsAFractionOfADay) {
  EXPECT_EQ(DateValue::fromTime(14, 30)->days(), 14.5 / 24);
  EXPECT_EQ(DateValue::fromTime(0, 0)->days(), 0);
  EXPECT_EQ(DateValue::fromTime(9, 5)->timeOfDay(), (TimeOfDay{9, 5, 0, 0}));
  EXPECT_EQ(DateValue::fromTime(23, 59, 59, 999)->timeOfDay(), (TimeOfDay{23, 59, 59, 999}));
  EXPECT_FALSE(DateValue::fromTime(24, 0));
  EXPECT_FALSE(DateValue::fromTime(0, 60));
  EXPECT_FALSE(DateValue::fromTime(0, 0, 60));
}

// Most minutes have no exact binary fraction (09:05 is 545/1440), so a split that cut off instead
// of rounding could read 09:04:59.999.
TEST(DateValue, EveryMinuteSurvivesTheRoundTrip) {
  for (unsigned h = 0; h < 24; ++h) {
    for (unsigned m = 0; m < 60; ++m) {
      EXPECT_EQ(DateValue::fromTime(h, m)->timeOfDay(),
                (TimeOfDay{static_cast<std::uint16_t>(h), static_cast<std::uint16_t>(m), 0, 0}));
    }
  }
}

TEST(DateValue, SplitsNegativeValuesTowardZero) {
  // The day part truncates toward zero and the time comes from the magnitude.
  const DateValue v(-1.25);
  // -1.25 gives day -1 and a quarter day, 06:00. Rounding down instead would give day -2 and
  // 18:00.
  EXPECT_EQ(v.date(), (CivilDate{1899, 12, 29}));
  EXPECT_EQ(v.timeOfDay(), (TimeOfDay{6, 0, 0, 0}));
}

// A value is rounded to whole milliseconds before it is split: a hair short
// of a whole day is that day, on either side of zero; whole days split as
// they are.
TEST(DateValue, SplitsAfterRoundingToMilliseconds) {
  // 1e-10 of a day is under a hundredth of a millisecond, so it rounds away. Without the rounding,
  // -1.0 + 1e-10 would truncate to day 0 and read 30 December at 23:59:59.999.
  const struct {
    double days;
    CivilDate date;
    TimeOfDay time;
  } kCases[] = {
      {1.0, {1899, 12, 31}, {0, 0, 0, 0}},          {1.0 - 1e-10, {1899, 12, 31}, {0, 0, 0, 0}},
      {-1.0, {1899, 12, 29}, {0, 0, 0, 0}},         {-1.0 + 1e-10, {1899, 12, 29}, {0, 0, 0, 0}},
      {0.5 - 1e-10, {1899, 12, 30}, {12, 0, 0, 0}}, {39666.5, {2008, 8, 6}, {12, 0, 0, 0}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(DateValue(c.days).date(), c.date) << c.days;
    EXPECT_EQ(DateValue(c.days).timeOfDay(), c.time) << c.days;
  }
}

// NaN needs its own rule, becoming day 0, because it compares false with both limits and a plain
// clamp would let it through.
TEST(DateValue, EveryValueIsFiniteAndInRange) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    double given;
    double kept;
  } kCases[] = {
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {-std::numeric_limits<double>::quiet_NaN(), 0},
      {kInf, DateValue::kLastDay},
      {-kInf, DateValue::kFirstDay},
      {1e300, DateValue::kLastDay},
      {-1e300, DateValue::kFirstDay},
      {std::numeric_limits<double>::max(), DateValue::kLastDay},
      {DateValue::kLastDay + 1.0, DateValue::kLastDay},    // the first day after the range
      {DateValue::kFirstDay - 1.0, DateValue::kFirstDay},  // the last day before it
      {4e9, DateValue::kLastDay},  // beyond int: the day sign's count once overflowed here
  };
  for (const auto& c : kCases) {
    EXPECT_FALSE(DateValue::fromValue(c.given)) << c.given;
    const DateValue saturated(c.given);
    EXPECT_EQ(saturated.days(), c.kept) << c.given;
    EXPECT_TRUE(daySign(saturated).sign.ok()) << c.given;
  }
}

// Both limits are open and lie one day beyond the first and last day: kFirstDay - 0.5 still
// truncates to kFirstDay, while kFirstDay - 1.0 is refused.
TEST(DateValue, TakesEveryValueOfTheRangeAsItIs) {
  const double kCases[] = {
      0,
      -1.25,                        // 1899-12-29 06:00
      DateValue::kFirstDay - 0.5,   // 0001-01-01 12:00: the day part truncates toward zero
      DateValue::kLastDay + 0.999,  // 9999-12-31 23:58
      39666.5,
  };
  for (double days : kCases) {
    const auto v = DateValue::fromValue(days);
    ASSERT_TRUE(v) << days;
    EXPECT_EQ(v->days(), days);
    EXPECT_EQ(DateValue(days).days(), days);
  }
}

TEST(DateValue, ValuesOutsideTheRangeSaturateInsteadOfMisbehaving) {
  EXPECT_EQ(DateValue(1e300).date(), (CivilDate{9999, 12, 31}));
  EXPECT_EQ(DateValue(-1e300).date(), (CivilDate{1, 1, 1}));
  EXPECT_EQ(DateValue(std::numeric_limits<double>::quiet_NaN()).date(), (CivilDate{1899, 12, 30}));
}

}  // namespace
}  // namespace zentarile
