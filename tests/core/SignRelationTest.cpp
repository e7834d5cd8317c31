/*
 * Checks SignRelation, which gives a text for an ordered pair of signs numbered 1 to 12. Sample
 * pairs pin the exact texts, then loops over all 144 pairs check the rules behind them: the number
 * of distinct texts, the ring of vector pairs and the pattern by difference. The tests share no
 * state and all go through one helper that takes plain numbers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/SignRelation.h"

namespace zentarile {
namespace {

std::string_view rel(int a, int b) {
  return SignRelation(Sign(a), Sign(b));
}

TEST(SignRelation, Examples) {
  const struct {
    int first, second;
    const char* text;
  } kCases[] = {
      {2, 1, "Шут-"},        {1, 2, "Шут+"},         {12, 1, "Шут-"},
      {1, 12, "Шут-"},  // both magnitude-11 differences
      {3, 1, "Рыцарь-"},     {1, 3, "Рыцарь+"},      {12, 2, "Рыцарь+"},
      {2, 12, "Рыцарь-"},  // +10 and -10 go the other way
      {4, 1, "Аристократ-"}, {10, 1, "Аристократ-"}, {1, 10, "Аристократ+"},
      {5, 1, "Профессор-4"}, {10, 2, "Профессор-"},  {6, 1, "Вождь-5"},
      {8, 1, "Вождь-"},      {8, 2, "Ферзь"},        {7, 1, "Вектор"},
      {1, 7, "Вн.Вектор"},  // differences of 6 too, but ring pairs
      {3, 2, "Вектор"},      {2, 3, "Вн.Вектор"},    {1, 5, "Профессор+4"},
      {1, 9, "Вектор"},      {5, 9, "Профессор+4"},  {7, 9, "Рыцарь+"},
      {7, 5, "Рыцарь-"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(rel(c.first, c.second), c.text) << '(' << c.first << ", " << c.second << ')';
  }
}

TEST(SignRelation, EqualSignsAreKing) {
  for (int s = 1; s <= 12; ++s) EXPECT_EQ(rel(s, s), "КОРОЛЬ") << s;
}

TEST(SignRelation, EveryOrderedPairHasOneOfEighteenTexts) {
  std::set<std::string_view> texts;
  for (int a = 1; a <= 12; ++a) {
    for (int b = 1; b <= 12; ++b) {
      EXPECT_FALSE(rel(a, b).empty()) << a << ',' << b;
      // The set compares by content, so a text returned for many pairs counts once. It stores
      // views, so the characters must outlive the call that returned them.
      texts.insert(rel(a, b));
    }
  }
  EXPECT_EQ(texts.size(), 18u);
}

TEST(SignRelation, VectorPairsFormOneRingAndInnerVectorsAreItsReverse) {
  // Each sign is second exactly once with "Вектор" and once with "Вн.Вектор".
  int next[13] = {};
  for (int b = 1; b <= 12; ++b) {
    int vectors = 0, inner = 0;
    for (int a = 1; a <= 12; ++a) {
      if (rel(a, b) == "Вектор") {
        ++vectors;
        next[a] = b;
        EXPECT_EQ(rel(b, a), "Вн.Вектор") << a << ',' << b;
      }
      if (rel(a, b) == "Вн.Вектор") {
        ++inner;
        EXPECT_EQ(rel(b, a), "Вектор") << a << ',' << b;
      }
    }
    EXPECT_EQ(vectors, 1) << b;
    EXPECT_EQ(inner, 1) << b;
  }
  // The 1 is repeated at the end so that the closing step, 7 to 1, is checked too. Twelve steps
  // through twelve different signs show one single ring; counting one "Вектор" per sign would also
  // accept several shorter loops.
  const int ring[] = {1, 9, 6, 8, 3, 2, 11, 10, 4, 5, 12, 7, 1};
  for (std::size_t i = 0; i + 1 < std::size(ring); ++i) {
    EXPECT_EQ(next[ring[i]], ring[i + 1]) << ring[i];
  }
}

TEST(SignRelation, DifferenceTextsFollowTheirSignPattern) {
  // Outside the ring pairs: +1..+9 end in a minus, -1..-9 in a plus, +-10 the
  // other way, both 11s give "Шут-", and "Шут+" is -1's alone.
  for (int a = 1; a <= 12; ++a) {
    for (int b = 1; b <= 12; ++b) {
      const std::string t(rel(a, b));
      if (t == "Вектор" || t == "Вн.Вектор" || t == "Ферзь" || t == "КОРОЛЬ") continue;
      const int d = a - b;
      // Searched for anywhere, because a digit may follow the sign, as in "Профессор-4" for (5,
      // 1), where d is 4.
      const bool minus = t.find('-') != std::string::npos;
      if (d >= 1 && d <= 9) {
        EXPECT_TRUE(minus) << d << ' ' << t;
      }
      if (d <= -1 && d >= -9) {
        EXPECT_FALSE(minus) << d << ' ' << t;
      }
      if (d == 10) {
        EXPECT_EQ(t, "Рыцарь+");
      }
      if (d == -10) {
        EXPECT_EQ(t, "Рыцарь-");
      }
      if (d == 11 || d == -11) {
        EXPECT_EQ(t, "Шут-");
      }
      if (t == "Шут+") {
        EXPECT_EQ(d, -1);
      }
      // Reached only by texts not skipped above, so a difference of 6 must be a ring pair, as (7,
      // 1) is, or "Ферзь", as (8, 2) is.
      if (d == 6 || d == -6) {
        ADD_FAILURE() << "difference 6 outside the ring gives " << t;
      }
    }
  }
}

TEST(SignRelation, OutOfRangeNumbersGiveNoText) {
  // 0 and 13 lie just outside the range on either side, one tried as the first sign and one as the
  // second.
  EXPECT_TRUE(rel(0, 1).empty());
  EXPECT_TRUE(rel(1, 13).empty());
}

}  // namespace
}  // namespace zentarile
