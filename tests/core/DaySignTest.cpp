/*
 * Checks the sign, 1 to 12, that a day takes in a twelve-day cycle running backwards through the
 * calendar. Worked examples fix signs and texts around the historical corrections, and two walks
 * over the whole range check the steps between days and the number of removed days. Number and
 * text are compared separately, since a removed day keeps its number but loses its name.
 */
#include <gtest/gtest.h>

#include "TestDates.h"
#include "core/DaySign.h"

namespace zentarile {
namespace {

using test::day;

// Day 0 lies 39666 days before the reference date. That leaves 6 after whole cycles of twelve, and
// going back raises the sign, so 9 + 6 = 15 wraps to 3.
TEST(DaySign, Examples) {
  const struct {
    DateValue birth;
    int sign;
    const char* text;
  } kCases[] = {
      {day(2008, 8, 6), 9, "Обезъяна"},  // the reference date
      {day(2008, 8, 5), 10, "Петух"},
      {day(2008, 8, 7), 8, "Коза"},
      {day(2008, 7, 25), 9, "Обезъяна"},  // twelve days either side
      {day(2008, 8, 18), 9, "Обезъяна"},
      {day(2000, 1, 1), 5, "Дракон"},
      {DateValue(0), 3, "Тигр"},
      {day(9999, 12, 31), 6, "Змея"},
      {day(1582, 11, 1), 8, "Коза"},
      {day(1582, 10, 31), 9, "изъят"},  // the removed days keep their number
      {day(1582, 10, 22), 6, "изъят"},
      {day(1582, 10, 21), 7, "Лошадь"},  // neither corrected nor removed
      {day(1582, 10, 20), 10, "Петух"},  // count reduced by 10
      {day(1582, 10, 15), 3, "Тигр"},
      {day(1582, 10, 4), 2, "Бык"},
      {day(1500, 2, 28), 2, "Бык"},  // correction -10
      {day(1500, 2, 27), 4, "Кот"},  // correction -9
      {day(1, 1, 1), 10, "Петух"},   // correction +2
  };
  for (const auto& c : kCases) {
    const DaySignResult r = daySign(c.birth);
    const CivilDate d = c.birth.date();
    EXPECT_EQ(r.sign.number(), c.sign) << d.year << '-' << d.month << '-' << d.day;
    EXPECT_EQ(r.text, c.text) << d.year << '-' << d.month << '-' << d.day;
  }
}

TEST(DaySign, StepsBackOneSignPerDayExceptAtTheCorrections) {
  // Going forward a day lowers the sign by one (1 is followed by 12); the net
  // offset changes only at the twelve correction dates and at 1582-10-21.
  const DateValue jumps[] = {day(100, 2, 28),  day(200, 2, 28),  day(300, 2, 28),  day(500, 2, 28),
                             day(600, 2, 28),  day(700, 2, 28),  day(900, 2, 28),  day(1000, 2, 28),
                             day(1100, 2, 28), day(1300, 2, 28), day(1400, 2, 28), day(1500, 2, 28),
                             day(1582, 10, 21)};
  int previous = daySign(DateValue(DateValue::kFirstDay)).sign.number();
  for (int n = DateValue::kFirstDay + 1; n <= DateValue::kLastDay; ++n) {
    const int sign = daySign(DateValue(n)).sign.number();
    const int expected = previous == 1 ? 12 : previous - 1;
    const bool jump =
        std::find(std::begin(jumps), std::end(jumps), DateValue(n)) != std::end(jumps);
    // Only the step is exempt at a correction: 27 February 1500 has sign 4, so 3 is expected next,
    // but the 28th reads 2. The sign must still be valid, and previous must still move on, or the
    // following day would be compared with the wrong one.
    if (!jump) {
      ASSERT_EQ(sign, expected) << "day " << n;
    }
    ASSERT_TRUE(daySign(DateValue(n)).sign.ok());
    previous = sign;
  }
}

TEST(DaySign, OnlyTheTenRemovedDaysReadIzyat) {
  int removed = 0;
  for (int n = DateValue::kFirstDay; n <= DateValue::kLastDay; ++n) {
    if (daySign(DateValue(n)).text == kRemovedDayText) ++removed;
  }
  // The ten are 22 to 31 October 1582; the two checks below hold the days on either side.
  EXPECT_EQ(removed, 10);
  EXPECT_EQ(daySign(day(1582, 10, 21)).text, "Лошадь");
  EXPECT_EQ(daySign(day(1582, 11, 1)).text, "Коза");
}

}  // namespace
}  // namespace zentarile
