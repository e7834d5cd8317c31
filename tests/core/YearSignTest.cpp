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

TEST(YearSign, CycleOfTwelveWithBoundaryOnlyInOddYears) {
  for (int y = 1; y <= 9999; ++y) {
    const auto year = static_cast<std::uint16_t>(y);
    const int expected = ((y - 2008) % 12 + 12) % 12 + 1;
    EXPECT_EQ(yearSign({year, 6, 1}).number(), expected) << y;
    const int early = yearSign({year, 1, 1}).number();
    if (y % 2 == 0) {
      EXPECT_EQ(early, expected) << y;
    } else {
      EXPECT_EQ(early, expected - 1) << y;
      const std::uint16_t boundary = expected == 12 ? 15 : 13;
      EXPECT_EQ(yearSign({year, 1, static_cast<std::uint16_t>(boundary - 1)}).number(),
                expected - 1);
      EXPECT_EQ(yearSign({year, 1, boundary}).number(), expected) << y;
    }
  }
}

}  // namespace
}  // namespace zentarile
