/*
 * Checks that zodiacMonth turns a date into a zodiac name and a month sign by day and month alone.
 * A table pins days on both sides of several boundaries, and a sweep over the days checks that
 * each name keeps to one sign number.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/ZodiacMonth.h"

namespace zentarile {
namespace {

TEST(ZodiacMonth, BoundaryDays) {
  const struct {
    std::uint16_t month, day;
    const char* zodiac;
    int sign;
  } kCases[] = {
      {1, 1, "Козерог", 10},  {1, 19, "Козерог", 10},  {1, 20, "Водолей", 11},
      {2, 19, "Водолей", 11}, {2, 20, "Рыбы", 12},     {2, 29, "Рыбы", 12},
      {3, 19, "Рыбы", 12},    {3, 20, "Овен", 1},  // 20 March, not 21
      {6, 20, "Близнецы", 3}, {6, 21, "Рак", 4},       {7, 21, "Рак", 4},
      {7, 22, "Лев", 5},  // 22 July, not 23
      {8, 6, "Лев", 5},       {8, 23, "Дева", 6},      {11, 22, "Скорпион", 8},
      {11, 23, "Стрелец", 9},  // 23 November, not 22
      {12, 21, "Стрелец", 9}, {12, 22, "Козерог", 10}, {12, 31, "Козерог", 10},
  };
  for (const auto& c : kCases) {
    // 2001 is not a leap year, yet the table includes 29 February: the day is looked up without
    // regard to the year.
    const ZodiacMonthResult r = zodiacMonth({2001, c.month, c.day});
    EXPECT_EQ(r.zodiac, c.zodiac) << c.day << '.' << c.month;
    EXPECT_EQ(r.monthSign.number(), c.sign) << c.day << '.' << c.month;
  }
}

TEST(ZodiacMonth, YearPlaysNoPart) {
  EXPECT_EQ(zodiacMonth({1582, 3, 20}).zodiac, "Овен");
  EXPECT_EQ(zodiacMonth({2020, 3, 20}).zodiac, "Овен");
  EXPECT_EQ(zodiacMonth({1, 1, 1}).monthSign, Sign(10));
}

TEST(ZodiacMonth, ZodiacDeterminesMonthSignOneToOne) {
  std::map<std::string_view, int> seen;
  for (std::uint16_t m = 1; m <= 12; ++m) {
    // Every month runs to 31, so days such as 31 February are passed too and must still give one
    // of the twelve names.
    for (std::uint16_t d = 1; d <= 31; ++d) {
      const ZodiacMonthResult r = zodiacMonth({2000, m, d});
      // emplace leaves an existing entry alone, so each later day is compared with the number
      // first seen for its zodiac.
      auto [it, inserted] = seen.emplace(r.zodiac, r.monthSign.number());
      EXPECT_EQ(it->second, r.monthSign.number()) << r.zodiac;
    }
  }
  EXPECT_EQ(seen.size(), 12u);
  EXPECT_EQ(seen["Овен"], 1);
  EXPECT_EQ(seen["Рыбы"], 12);
}

}  // namespace
}  // namespace zentarile
