#include <gtest/gtest.h>

#include "TestDates.h"
#include "core/Chart.h"
#include "core/ChartFields.h"
#include "core/DaySign.h"
#include "core/SignRelation.h"

namespace zentarile {
namespace {

using test::clock;
using test::day;

TEST(Chart, WorkedExample) {
  const Chart c = computeChart(day(2008, 8, 6), clock(12, 30));
  EXPECT_EQ(c.daySign, Sign(9));
  EXPECT_EQ(c.yearSign, Sign(1));
  EXPECT_EQ(c.monthSign, Sign(5));
  EXPECT_EQ(c.hourSign, Sign(7));
  EXPECT_EQ(c.dayText, "Обезъяна");
  const std::array<std::string_view, 10> edits = {
      "Крыса",        // Edit2  year
      "Лев",          // Edit3  zodiac
      "Дракон",       // Edit4  month
      "Профессор+4",  // Edit5  avers    (1, 5)
      "Вектор",       // Edit6  revers   (1, 9)
      "Профессор+4",  // Edit7  stressR  (5, 9)
      "Рыцарь+",      // Edit8  position (7, 9)
      "Лошадь",       // Edit9  hour
      "Рыцарь-",      // Edit10 altEgo   (7, 5)
      "Вектор",       // Edit11 accept   (7, 1)
  };
  EXPECT_EQ(editTexts(c), edits);
}

TEST(Chart, UndeterminedHourGivesFixedRoleTexts) {
  const Chart reference = computeChart(day(2008, 8, 6), clock(12, 30));
  for (const DateValue time : {clock(0, 0), clock(14, 0)}) {
    const Chart c = computeChart(day(2008, 8, 6), time);
    EXPECT_TRUE(c.hourUndetermined());
    EXPECT_EQ(c.hourText, "Не определен");
    EXPECT_EQ(c.position, "Не определено");
    EXPECT_EQ(c.altEgo, "Не определен");
    EXPECT_EQ(c.accept, "Не определен");
    const auto e = editTexts(c), r = editTexts(reference);
    EXPECT_TRUE(std::equal(e.begin(), e.begin() + 6, r.begin()));  // Edit2..Edit7 unchanged
  }
}

TEST(Chart, RemovedDayStillFeedsTheDayRoles) {
  const Chart c = computeChart(day(1582, 10, 31), clock(12, 30));
  EXPECT_EQ(c.dayText, kRemovedDayText);
  EXPECT_EQ(c.daySign, Sign(9));
  EXPECT_EQ(c.revers, SignRelation(c.yearSign, Sign(9)));
  EXPECT_EQ(c.stressR, SignRelation(c.monthSign, Sign(9)));
  EXPECT_EQ(c.position, SignRelation(Sign(7), Sign(9)));
}

TEST(Chart, DependsOnlyOnItsInputs) {
  const Chart a = computeChart(day(1985, 3, 15), clock(9, 5));
  computeChart(day(2008, 8, 6), clock(0, 0));
  const Chart b = computeChart(day(1985, 3, 15), clock(9, 5));
  EXPECT_EQ(editTexts(a), editTexts(b));
  EXPECT_EQ(computeChart(day(2008, 8, 6), clock(0, 0)).hourText, "Не определен");
}

TEST(Chart, TimeContributesOnlyItsTimeOfDay) {
  const Chart a = computeChart(day(2008, 8, 6), DateValue(1000 + 12.5 / 24));
  EXPECT_EQ(a.hourSign, Sign(7));
}

TEST(Chart, CardTextsInWriteOutOrder) {
  const Chart c = computeChart(day(2008, 8, 6), clock(12, 30));
  const auto cards = cardTexts(c);
  const std::pair<const char*, const char*> expected[] = {
      {"cardYear", "Крыса"},          {"cardMonth", "Дракон"},      {"cardDay", "9"},
      {"cardHour", "Лошадь"},         {"cardAvers", "Профессор+4"}, {"cardRevers", "Вектор"},
      {"cardStressR", "Профессор+4"}, {"cardPosition", "Рыцарь+"},  {"cardZodiak", "Лев"},
      {"cardAccept", "Вектор"},       {"cardAltEgo", "Рыцарь-"},
  };
  ASSERT_EQ(cards.size(), std::size(expected));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    EXPECT_EQ(cards[i].member, expected[i].first);
    EXPECT_EQ(cards[i].text, expected[i].second) << expected[i].first;
  }
}

TEST(Chart, CardDayIsTheDaySignNumber) {
  EXPECT_EQ(cardDayText(computeChart(day(2008, 8, 7), clock(0, 0))), "8");
  EXPECT_EQ(cardDayText(computeChart(day(2008, 8, 5), clock(0, 0))), "10");
}

TEST(Chart, FieldsNameTheirTexts) {
  const Chart c = computeChart(day(2008, 8, 6), clock(12, 30));
  EXPECT_EQ(fieldText(c, FieldId::StressR), "Профессор+4");
  EXPECT_EQ(chartField(FieldId::StressR).caption, "Cтрес-реактивность");
  EXPECT_EQ(chartField(FieldId::StressR).caption.substr(0, 1), "C");  // Latin C
  EXPECT_EQ(chartField(FieldId::Year).caption, "Год ");
  EXPECT_EQ(chartField(FieldId::Day).caption, "День :");
}

// Every day gives every text, and files write them without CSV quoting, so
// none may hold a comma, a quote or a line break.
TEST(Chart, EveryDayGivesEveryTextAndNoneNeedsCsvQuoting) {
  const DateValue times[] = {clock(0, 0), clock(1, 30)};  // undetermined and determined hour
  for (int n = DateValue::kFirstDay; n <= DateValue::kLastDay; ++n) {
    const Chart c = computeChart(DateValue(n), times[n & 1]);
    for (const ChartField& f : kChartFields) {
      const std::string_view text = fieldText(c, f.id);
      ASSERT_FALSE(text.empty()) << n;
      ASSERT_EQ(text.find_first_of(",\"\r\n"), std::string_view::npos) << n;
    }
  }
}

}  // namespace
}  // namespace zentarile
