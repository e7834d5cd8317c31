#include <gtest/gtest.h>

#include "core/YearSign.h"

namespace zentarile {
namespace {

TEST(YearSign, Examples) {
  const struct {
    CivilDate birth;
    int sign;
    const char* name;
  } kCases[] = {
      {{2008, 1, 1}, 1, "Крыса"},    {{2020, 6, 1}, 1, "Крыса"},
      {{1996, 1, 1}, 1, "Крыса"},    {{2009, 1, 12}, 1, "Крыса"},  // before the January boundary
      {{2009, 1, 13}, 2, "Бык"},  // the boundary day is the year's own
      {{2011, 1, 12}, 3, "Тигр"},    {{2011, 1, 13}, 4, "Кот"},
      {{2007, 1, 14}, 11, "Собака"},  // Кабан's boundary is the 15th
      {{2007, 1, 15}, 12, "Кабан"},  {{2019, 1, 14}, 11, "Собака"},
      {{1995, 1, 14}, 11, "Собака"}, {{2019, 1, 15}, 12, "Кабан"},
      {{2009, 2, 1}, 2, "Бык"},    // February is never affected
      {{2008, 1, 5}, 1, "Крыса"},  // even years have no boundary
      {{1, 1, 1}, 9, "Обезъяна"},  // remainder 9, sign 10, January boundary
      {{9999, 12, 31}, 12, "Кабан"},
  };
  for (const auto& c : kCases) {
    const Sign s = yearSign(c.birth);
    EXPECT_EQ(s.number(), c.sign) << c.birth.year << '-' << c.birth.month << '-' << c.birth.day;
    EXPECT_EQ(s.name(), c.name);
  }
}

// One turn of the cycle, from 2008: the year's sign, the sign of 1 January,
// and the first day of January that has the year's own sign (1 in even
// years, which have no boundary).
struct YearOfTheCycle {
  std::uint16_t year;
  int sign;
  int january;
  std::uint16_t firstOwnDay;
};
constexpr YearOfTheCycle kOneCycle[] = {
    {2008, 1, 1, 1},   {2009, 2, 1, 13},   {2010, 3, 3, 1},  {2011, 4, 3, 13}, {2012, 5, 5, 1},
    {2013, 6, 5, 13},  {2014, 7, 7, 1},    {2015, 8, 7, 13}, {2016, 9, 9, 1},  {2017, 10, 9, 13},
    {2018, 11, 11, 1}, {2019, 12, 11, 15},  // Кабан's boundary is the 15th
};

// The signs of January of one year, day by day to the first of its own.
void expectJanuaryOf(std::uint16_t year, const YearOfTheCycle& c) {
  for (std::uint16_t d = 1; d < c.firstOwnDay; ++d)
    EXPECT_EQ(yearSign({year, 1, d}).number(), c.january) << year << "-01-" << d;
  EXPECT_EQ(yearSign({year, 1, c.firstOwnDay}).number(), c.sign) << year;
  EXPECT_EQ(yearSign({year, 6, 1}).number(), c.sign) << year;
  EXPECT_EQ(yearSign({year, 12, 31}).number(), c.sign) << year;
}

TEST(YearSign, OneCycleWithTheBoundaryOnlyInOddYears) {
  for (const YearOfTheCycle& c : kOneCycle) expectJanuaryOf(c.year, c);
}

// Twelve years on, every day of January and the rest of the year have the
// same signs: with the turn above, that fixes every year from 1 to 9999.
TEST(YearSign, EveryYearIsTheOneTwelveYearsOn) {
  for (int y = 1; y + 12 <= 9999; ++y) {
    const auto year = static_cast<std::uint16_t>(y), later = static_cast<std::uint16_t>(y + 12);
    for (std::uint16_t d = 1; d <= 31; ++d)
      ASSERT_EQ(yearSign({year, 1, d}).number(), yearSign({later, 1, d}).number()) << y << ' ' << d;
    ASSERT_EQ(yearSign({year, 6, 1}).number(), yearSign({later, 6, 1}).number()) << y;
  }
}

}  // namespace
}  // namespace zentarile
