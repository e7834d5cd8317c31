#include <gtest/gtest.h>

#include "TestDates.h"
#include "core/Chart.h"
#include "core/ChartFields.h"
#include "core/ChartTexts.h"
#include "core/DaySign.h"
#include "core/SignRelation.h"
#include "support/WorkedExample.h"

namespace zentarile {
namespace {

using test::clock;
using test::day;

TEST(Chart, WorkedExample) {
  const struct {
    DateValue time;
    bool midnight;
  } kCases[] = {
      {clock(12, 30), false},
      {clock(0, 0), true},   // no time given: the hour and its three roles undetermined
      {clock(14, 0), true},  // a whole even hour is a band boundary: undetermined too
  };
  for (const auto& c : kCases) {
    const Chart chart = computeChart(day(2008, 8, 6), c.time);
    EXPECT_EQ(chart.hourUndetermined(), c.midnight);
    for (const ChartField& f : kChartFields) {
      EXPECT_EQ(fieldText(chart, f.id), test::workedText(f.id, c.midnight)) << f.key;
    }
  }
  const Chart chart = computeChart(day(2008, 8, 6), clock(12, 30));
  EXPECT_EQ(chart.daySign, Sign(9));
  EXPECT_EQ(chart.yearSign, Sign(1));
  EXPECT_EQ(chart.monthSign, Sign(5));
  EXPECT_EQ(chart.hourSign, Sign(7));
  EXPECT_EQ(cardDayText(chart), test::kWorkedCardDay);
}

// 31.10.1582 12:30: year 7 Лошадь, month 8 Коза, hour 7 Лошадь, and the
// removed day's sign 9, which the three roles of the day take.
TEST(Chart, RemovedDayStillFeedsTheDayRoles) {
  const Chart c = computeChart(day(1582, 10, 31), clock(12, 30));
  EXPECT_EQ(c.dayText, kRemovedDayText);
  EXPECT_EQ(c.daySign, Sign(9));
  EXPECT_EQ(c.revers, "Рыцарь+");    // (7, 9): −2
  EXPECT_EQ(c.stressR, "Шут+");      // (8, 9): −1
  EXPECT_EQ(c.position, "Рыцарь+");  // (7, 9): −2
}

TEST(Chart, TimeContributesOnlyItsTimeOfDay) {
  const Chart a = computeChart(day(2008, 8, 6), DateValue(1000 + 12.5 / 24));
  EXPECT_EQ(a.hourSign, Sign(7));
}

TEST(Chart, CardDayIsTheDaySignNumber) {
  EXPECT_EQ(cardDayText(computeChart(day(2008, 8, 7), clock(0, 0))), "8");
  EXPECT_EQ(cardDayText(computeChart(day(2008, 8, 5), clock(0, 0))), "10");
}

TEST(Chart, FieldsCarryTheWindowsCaptions) {
  EXPECT_EQ(chartField(FieldId::StressR).caption, "Cтрес-реактивность");
  EXPECT_EQ(chartField(FieldId::StressR).caption.substr(0, 1), "C");  // Latin C
  EXPECT_EQ(chartField(FieldId::Year).caption, "Год ");
  EXPECT_EQ(chartField(FieldId::Day).caption, "День :");
}

// Every day gives every text, and files write them without CSV quoting, so
// none may hold a comma, a quote or a line break. Each is kept in a slot
// that output may copy whole (ChartTexts.h).
TEST(Chart, EveryDayGivesEveryTextAndNoneNeedsCsvQuoting) {
  const DateValue times[] = {clock(0, 0), clock(1, 30)};  // undetermined and determined hour
  for (int n = DateValue::kFirstDay; n <= DateValue::kLastDay; ++n) {
    const Chart c = computeChart(DateValue(n), times[n & 1]);
    for (const ChartField& f : kChartFields) {
      const std::string_view text = fieldText(c, f.id);
      ASSERT_FALSE(text.empty()) << n;
      ASSERT_EQ(text.find_first_of(",\"\r\n"), std::string_view::npos) << n;
      ASSERT_TRUE(startsTextSlot(text)) << n << ' ' << f.key;
    }
  }
}

// One list says which texts are the chart's: what the windows, the sheets and
// the command line translate, and nothing the user typed.
TEST(Chart, TellsItsOwnTextsFromOthers) {
  const struct {
    std::string_view text;
    bool chartText;
    bool inSlot;  // a result's text as the chart holds it
  } kCases[] = {
      {kSignNames[8], true, true},                        // "Обезъяна", a result
      {kUndeterminedPositionText, true, true},            // the one ending in "о"
      {"Обезъяна", true, false},                          // the same words elsewhere
      {chartField(FieldId::Day).caption, true, false},    // "День :", a caption
      {chartField(FieldId::StressR).label, true, false},  // a Latin C first
      {"Расчёт по", true, false},                         // a birth label of the text
      {"Анна", false, false},                             // a name: shown as typed
      {"обезъяна", false, false},                         // a text is only ever as written
      {"Год  ", false, false},                            // a space too many
      {"", false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(isChartText(c.text), c.chartText);
    EXPECT_EQ(startsTextSlot(c.text), c.inSlot);
    const char* found = findChartText(c.text);
    ASSERT_EQ(found != nullptr, c.chartText);
    if (found) {
      EXPECT_EQ(std::string_view(found), c.text);  // ends in a NUL
    }
  }
}

// A birth handed over as its calendar parts, as a reader of texts has it,
// is charted exactly as its values are: every day, at times in and between
// bands, with seconds.
TEST(Chart, ABirthTakenApartGivesTheSameChart) {
  const TimeOfDay times[] = {{0, 0, 0, 0},    {0, 1, 0, 0},   {12, 30, 0, 0}, {14, 0, 59, 0},
                             {13, 59, 59, 0}, {23, 59, 0, 0}, {7, 7, 7, 0}};
  std::size_t t = 0;
  for (int n = DateValue::kFirstDay; n <= DateValue::kLastDay;
       ++n, t = (t + 1) % std::size(times)) {
    const DateValue date(n);
    const TimeOfDay time = times[t];
    const Chart byValue =
        computeChart(date, *DateValue::fromTime(time.hour, time.minute, time.second));
    const Chart byParts = computeChart(date.date(), time);
    ASSERT_EQ(byParts.daySign, byValue.daySign) << n;
    ASSERT_EQ(byParts.yearSign, byValue.yearSign) << n;
    ASSERT_EQ(byParts.monthSign, byValue.monthSign) << n;
    ASSERT_EQ(byParts.hourSign, byValue.hourSign) << n;
    for (const ChartField& f : kChartFields)
      ASSERT_EQ(fieldText(byParts, f.id), fieldText(byValue, f.id)) << n << ' ' << f.key;
  }
}

}  // namespace
}  // namespace zentarile
