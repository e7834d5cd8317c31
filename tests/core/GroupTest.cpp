#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TestDates.h"
#include "core/Group.h"
#include "core/SignRelation.h"

namespace zentarile {
namespace {

using test::clock;
using test::day;

// The people of every test, by their signs (year, month, day, hour).
Group fourPeople() {
  Group group;
  group.add(computeChart(day(2008, 8, 6), clock(12, 30)));   // 0: 1, 5, 9, 7
  group.add(computeChart(day(1985, 3, 15), clock(9, 5)));    // 1: 2, 12, 10, 9
  group.add(computeChart(day(2008, 8, 6), clock(0, 0)));     // 2: 1, 5, 9, hour not given
  group.add(computeChart(day(1582, 10, 31), clock(13, 0)));  // 3: 7, 8, 9 (изъят), 7
  return group;
}

TEST(Group, EveryPairEachWayOnEverySign) {
  const Group group = fourPeople();
  const struct {
    std::size_t a, b;
    Relations year, month, day, hour;
  } kCases[] = {
      // compare's worked example; (5, 12) is a pair of the ring.
      {0, 1, {"Шут+", "Шут-"}, {"Вектор", "Вн.Вектор"}, {"Шут+", "Шут-"}, {"Рыцарь+", "Рыцарь-"}},
      // The same day without a time: only the hour is open, both ways.
      {0,
       2,
       {"КОРОЛЬ", "КОРОЛЬ"},
       {"КОРОЛЬ", "КОРОЛЬ"},
       {"КОРОЛЬ", "КОРОЛЬ"},
       {"Не определен", "Не определен"}},
      // A removed day relates through its number 9.
      {3,
       0,
       {"Вектор", "Вн.Вектор"},
       {"Аристократ-", "Аристократ+"},
       {"КОРОЛЬ", "КОРОЛЬ"},
       {"КОРОЛЬ", "КОРОЛЬ"}},
      // Differences of five: no pair of the ring.
      {1,
       3,
       {"Вождь+5", "Вождь-5"},
       {"Профессор-4", "Профессор+4"},
       {"Шут-", "Шут+"},
       {"Рыцарь-", "Рыцарь+"}},
      {2,
       3,
       {"Вн.Вектор", "Вектор"},
       {"Аристократ+", "Аристократ-"},
       {"КОРОЛЬ", "КОРОЛЬ"},
       {"Не определен", "Не определен"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.a) + " and " + std::to_string(c.b));
    const Relations expected[] = {c.year, c.month, c.day, c.hour};
    const std::array<Relations, 4> rows = group.relations(c.a, c.b);
    const std::array<Relations, 4> back = group.relations(c.b, c.a);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(rows[i], expected[i]) << chartField(kComparedSigns[i]).key;
      EXPECT_EQ(group.relations(c.a, c.b, kComparedSigns[i]), expected[i]);
      // The other way round reads the same two texts swapped.
      EXPECT_EQ(back[i], (Relations{expected[i].ba, expected[i].ab}));
    }
  }
}

TEST(Group, CountsEachTextTowardsTheOthersAndFromThem) {
  const std::vector<RelationCounts> counts = countRelations(fourPeople(), FieldId::Year);
  ASSERT_EQ(counts.size(), 4u);
  // Year signs 1, 2, 1, 7: the relations of the pairs, worked out from the table.
  const struct {
    std::size_t person;
    std::vector<std::pair<const char*, std::uint32_t>> towards, from;
  } kCases[] = {
      {0,
       {{"Шут+", 1}, {"КОРОЛЬ", 1}, {"Вн.Вектор", 1}},
       {{"Шут-", 1}, {"КОРОЛЬ", 1}, {"Вектор", 1}}},
      {1, {{"Шут-", 2}, {"Вождь+5", 1}}, {{"Шут+", 2}, {"Вождь-5", 1}}},
      {3, {{"Вектор", 2}, {"Вождь-5", 1}}, {{"Вн.Вектор", 2}, {"Вождь+5", 1}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE("person " + std::to_string(c.person));
    std::array<std::uint32_t, kRelationTexts.size()> towards{}, from{};
    for (const auto& [text, n] : c.towards) towards[relationIndex(text)] = n;
    for (const auto& [text, n] : c.from) from[relationIndex(text)] = n;
    EXPECT_EQ(counts[c.person].towards, towards);
    EXPECT_EQ(counts[c.person].from, from);
  }
  // An undetermined hour is counted as its own text.
  const std::vector<RelationCounts> hours = countRelations(fourPeople(), FieldId::Hour);
  EXPECT_EQ(hours[2].towards[relationIndex("Не определен")], 3u);
  EXPECT_EQ(hours[0].from[relationIndex("Не определен")], 1u);
}

TEST(Group, AGroupOfOneOrNoneHasNoPairs) {
  Group group;
  EXPECT_TRUE(countRelations(group, FieldId::Day).empty());
  group.add(computeChart(day(2008, 8, 6), clock(12, 30)));
  const std::vector<RelationCounts> one = countRelations(group, FieldId::Day);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].towards, (std::array<std::uint32_t, kRelationTexts.size()>{}));
}

TEST(Group, TheRelationTextsAreEveryTextARelationReads) {
  std::set<std::string_view> read{kUndeterminedRelationText};
  for (int a = 1; a <= 12; ++a) {
    for (int b = 1; b <= 12; ++b) read.insert(SignRelation(Sign(a), Sign(b)));
  }
  EXPECT_EQ(read, std::set<std::string_view>(kRelationTexts.begin(), kRelationTexts.end()));
  EXPECT_EQ(relationIndex("КОРОЛЬ"), 0u);
  EXPECT_EQ(relationIndex("Не определено"), kRelationTexts.size());  // the Position text is none
}

}  // namespace
}  // namespace zentarile
