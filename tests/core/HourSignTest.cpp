/*
 * Checks the sign of a birth hour: the day is cut into twelve two-hour bands whose signs run
 * backwards, and a time on the boundary between two bands has no sign. Examples come first, then
 * each minute of the day against a formula.
 */
#include <gtest/gtest.h>

#include "core/HourSign.h"

namespace zentarile {
namespace {

TimeOfDay at(int h, int m) {
  return {static_cast<std::uint16_t>(h), static_cast<std::uint16_t>(m), 0, 0};
}

TEST(HourSign, Examples) {
  const struct {
    int h, m;
    int sign;  // 0: undetermined
  } kCases[] = {
      {0, 0, 0}, {0, 1, 1},  {1, 0, 1},   {1, 59, 1}, {2, 0, 0},  {2, 1, 12}, {5, 59, 11},
      {6, 0, 0}, {6, 1, 10}, {12, 30, 7}, {13, 0, 7}, {14, 0, 0}, {22, 0, 0}, {23, 59, 2},
  };
  for (const auto& c : kCases) {
    const auto s = hourSign(at(c.h, c.m));
    if (c.sign == 0) {
      EXPECT_FALSE(s) << c.h << ':' << c.m;
    } else {
      ASSERT_TRUE(s) << c.h << ':' << c.m;
      EXPECT_EQ(s->number(), c.sign) << c.h << ':' << c.m;
    }
  }
}

TEST(HourSign, EveryMinuteOfTheDay) {
  for (int h = 0; h < 24; ++h) {
    for (int m = 0; m < 60; ++m) {
      const auto s = hourSign(at(h, m));
      if (m == 0 && h % 2 == 0) {
        EXPECT_FALSE(s) << h << ':' << m;  // on a band boundary
        continue;
      }
      ASSERT_TRUE(s) << h << ':' << m;
      const int k = h / 2;  // [0, 11]
      // Band 0 gives 12 % 12 + 1 = 1, band 1 gives 12, and band 11 (22:01 to 23:59) gives 2.
      EXPECT_EQ(s->number(), (12 - k) % 12 + 1) << h << ':' << m;
    }
  }
}

// The boundary lasts the whole minute, so 14:00:59.999 is still undetermined.
TEST(HourSign, SecondsAreIgnored) {
  EXPECT_FALSE(hourSign({14, 0, 59, 999}));
  EXPECT_EQ(hourSign({13, 59, 59, 0}), Sign(7));
}

}  // namespace
}  // namespace zentarile
