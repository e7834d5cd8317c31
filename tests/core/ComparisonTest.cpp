#include <gtest/gtest.h>

#include "TestDates.h"
#include "core/Comparison.h"
#include "core/SignRelation.h"

namespace zentarile {
namespace {

using test::clock;
using test::day;

// The comparison of the charts of two births.
Comparison compareBirths(const Birth& a, const Birth& b) {
  return compareCharts(computeChart(a.date, a.time), computeChart(b.date, b.time));
}

struct Expected4 {
  const char* a;
  const char* b;
  const char* ab;
  const char* ba;
};

TEST(Comparison, FourSignsAndBothDirections) {
  const struct {
    Birth a;
    Birth b;
    Expected4 year, month, day, hour;
  } kCases[] = {
      // The worked example of the header.
      {{day(2008, 8, 6), clock(12, 30)},
       {day(1985, 3, 15), clock(9, 5)},
       {"Крыса", "Бык", "Шут+", "Шут-"},
       {"Дракон", "Кабан", "Вектор", "Вн.Вектор"},  // (5, 12) is a pair of the ring
       {"Обезъяна", "Петух", "Шут+", "Шут-"},
       {"Лошадь", "Обезъяна", "Рыцарь+", "Рыцарь-"}},
      // B's hour undetermined: both hour relations read the fixed text, the
      // other three rows are still related.
      {{day(2008, 8, 6), clock(12, 30)},
       {day(2008, 8, 6), clock(0, 0)},
       {"Крыса", "Крыса", "КОРОЛЬ", "КОРОЛЬ"},
       {"Дракон", "Дракон", "КОРОЛЬ", "КОРОЛЬ"},
       {"Обезъяна", "Обезъяна", "КОРОЛЬ", "КОРОЛЬ"},
       {"Лошадь", "Не определен", "Не определен", "Не определен"}},
      // A's hour undetermined (a whole even hour other than midnight).
      {{day(2008, 8, 6), clock(14, 0)},
       {day(2008, 8, 6), clock(12, 30)},
       {"Крыса", "Крыса", "КОРОЛЬ", "КОРОЛЬ"},
       {"Дракон", "Дракон", "КОРОЛЬ", "КОРОЛЬ"},
       {"Обезъяна", "Обезъяна", "КОРОЛЬ", "КОРОЛЬ"},
       {"Не определен", "Лошадь", "Не определен", "Не определен"}},
      // A's day is removed ("изъят") but keeps its number 9, which relates
      // to B's Обезъяна (9) as any 9 does.
      {{day(1582, 10, 31), clock(13, 0)},
       {day(2008, 8, 6), clock(12, 30)},
       {"Лошадь", "Крыса", "Вектор", "Вн.Вектор"},  // (7, 1) and (1, 7)
       {"Коза", "Дракон", "Аристократ-", "Аристократ+"},
       {"изъят", "Обезъяна", "КОРОЛЬ", "КОРОЛЬ"},
       {"Лошадь", "Лошадь", "КОРОЛЬ", "КОРОЛЬ"}},
      // 10 October 1582 fell in the historical gap, but this calendar
      // removes 22 to 31 October: it has its name. B's day 22.10.1582 is
      // removed, with number 6, and (8, 6) is a reversed ring pair.
      {{day(1582, 10, 10), clock(1, 0)},
       {day(1582, 10, 22), clock(3, 0)},
       {"Лошадь", "Лошадь", "КОРОЛЬ", "КОРОЛЬ"},
       {"Лошадь", "Лошадь", "КОРОЛЬ", "КОРОЛЬ"},
       {"Коза", "изъят", "Вн.Вектор", "Вектор"},
       {"Крыса", "Кабан", "Шут-", "Шут-"}},  // differences -11 and +11 read alike
  };
  for (const auto& c : kCases) {
    const Comparison cmp = compareBirths(c.a, c.b);
    const Expected4* expected[] = {&c.year, &c.month, &c.day, &c.hour};
    for (std::size_t i = 0; i < 4; ++i) {
      const ComparedSign& row = cmp.rows[i];
      const CivilDate d = c.a.date.date();
      SCOPED_TRACE(testing::Message() << d.year << '-' << d.month << '-' << d.day << " row " << i);
      EXPECT_EQ(row.field, kComparedSigns[i]);
      EXPECT_EQ(row.aText, expected[i]->a);
      EXPECT_EQ(row.bText, expected[i]->b);
      EXPECT_EQ(row.ab, expected[i]->ab);
      EXPECT_EQ(row.ba, expected[i]->ba);
    }
  }
}

TEST(Comparison, RowsAreInTheOrderYearMonthDayHour) {
  const Comparison c =
      compareBirths({day(2008, 8, 6), clock(12, 30)}, {day(2000, 1, 1), clock(1, 0)});
  const char* labels[] = {"Год", "Месяц", "День", "Час"};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(chartField(c.rows[i].field).label, labels[i]);
  EXPECT_EQ(&comparedRow(c, FieldId::Hour), &c.rows[3]);
}

TEST(Comparison, RemovedDayKeepsItsSignNumber) {
  const Comparison c =
      compareBirths({day(1582, 10, 22), clock(12, 30)}, {day(2008, 8, 6), clock(12, 30)});
  const ComparedSign& d = comparedRow(c, FieldId::Day);
  ASSERT_TRUE(d.aSign.has_value());
  EXPECT_EQ(*d.aSign, Sign(6));
  EXPECT_EQ(d.aText, "изъят");
  EXPECT_EQ(d.ab, "Вн.Вектор");  // (6, 9) is a pair of the ring
  EXPECT_EQ(d.ba, "Вектор");
}

TEST(Comparison, UndeterminedHourHasNoSign) {
  const Comparison c =
      compareBirths({day(2008, 8, 6), clock(0, 0)}, {day(2008, 8, 6), clock(0, 0)});
  const ComparedSign& h = comparedRow(c, FieldId::Hour);
  EXPECT_FALSE(h.aSign.has_value());
  EXPECT_FALSE(h.bSign.has_value());
  EXPECT_EQ(h.ab, kUndeterminedRelationText);
  EXPECT_EQ(h.ba, kUndeterminedRelationText);
}

// Every pair of signs, both ways, against the relation table itself: the
// comparison adds no relation of its own.
TEST(Comparison, EveryYearPairRelatesAsSignRelation) {
  // Charts made directly: no search for dates that give each pair.
  for (int x = 1; x <= 12; ++x) {
    for (int y = 1; y <= 12; ++y) {
      Chart a, b;
      a.yearSign = Sign(x);
      b.yearSign = Sign(y);
      const ComparedSign row = compareSign(a, b, FieldId::Year);
      ASSERT_EQ(row.ab, SignRelation(Sign(x), Sign(y)));
      ASSERT_EQ(row.ba, SignRelation(Sign(y), Sign(x)));
    }
  }
}

TEST(Comparison, OnlyTheFourSignsAreCompared) {
  const Chart c = computeChart(day(2008, 8, 6), clock(12, 30));
  EXPECT_TRUE(isComparedSign(FieldId::Day));
  EXPECT_FALSE(isComparedSign(FieldId::Zodiac));
  const ComparedSign row = compareSign(c, c, FieldId::Avers);
  EXPECT_TRUE(row.ab.empty());
  EXPECT_FALSE(row.aSign.has_value());
}

}  // namespace
}  // namespace zentarile
