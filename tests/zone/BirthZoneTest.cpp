#include <gtest/gtest.h>

#include "zone/BirthRoad.h"
#include "zone/BirthZone.h"

namespace zentarile::zone {
namespace {

TypedBirth birth(const char* date, const char* time) {
  return typedBirth(*readBirth(date, time));
}

// What a reading comes to, as the date and time texts of its chart.
struct Expect {
  const char* date;
  const char* time;
  int summerTimeMinutes;
};

void expectChart(const ShiftedBirth& chart, const Expect& expect) {
  const Birth want = birth(expect.date, expect.time).birth;
  EXPECT_EQ(chart.birth.date, want.date);
  EXPECT_EQ(chart.birth.time.timeOfDay(), want.time.timeOfDay());
  EXPECT_EQ(chart.summerTimeMinutes, expect.summerTimeMinutes);
}

TEST(BirthZone, SummerTimeIsTakenOffWhereAndWhenItWasInForce) {
  const struct {
    const char* zone;
    const char* date;
    const char* time;
    Expect chart;
  } kCases[] = {
      {"Europe/Moscow", "01.07.1985", "12:30", {"01.07.1985", "11:30", 60}},
      {"Europe/Moscow", "15.01.1985", "12:30", {"15.01.1985", "12:30", 0}},  // winter
      // 2011-2014: the clocks stayed a year round on what had been summer
      // time, now the standard time: nothing to take off.
      {"Europe/Moscow", "01.07.2012", "12:30", {"01.07.2012", "12:30", 0}},
      // Since October 2014 no summer time either, one hour further back.
      {"Europe/Moscow", "01.07.2015", "12:30", {"01.07.2015", "12:30", 0}},
      // An hour back past midnight is the day before.
      {"Europe/Moscow", "01.07.1985", "00:30", {"30.06.1985", "23:30", 60}},
      // ... and past a new year.
      {"Australia/Sydney", "01.01.2020", "00:20", {"31.12.2019", "23:20", 60}},
      {"Australia/Sydney", "15.07.2020", "10:00", {"15.07.2020", "10:00", 0}},  // southern winter
      {"Europe/Berlin", "01.07.2019", "09:15", {"01.07.2019", "08:15", 60}},
      {"Europe/Berlin", "01.07.1975", "09:15", {"01.07.1975", "09:15", 0}},  // no summer time yet
      {"America/New_York", "04.07.2021", "18:00", {"04.07.2021", "17:00", 60}},
      // Britain's double summer time in the war: the real offset, two hours.
      {"Europe/London", "01.06.1941", "12:00", {"01.06.1941", "10:00", 120}},
      // Seconds are kept.
      {"Europe/Berlin", "01.07.2019", "09:15:42", {"01.07.2019", "08:15:42", 60}},
      // 00:00 is "time not given": never moved, the day stays.
      {"Europe/Moscow", "01.07.1985", "00:00", {"01.07.1985", "00:00", 0}},
      // No summer time ever.
      {"UTC", "01.07.1985", "12:30", {"01.07.1985", "12:30", 0}},
      // The hard cases: what the database's rules save, not a guess at the
      // zone's standard offset.
      // Irish summer time is written as standard time with a negative saving
      // in winter: an hour is taken off in summer, nothing in winter.
      {"Europe/Dublin", "01.07.2020", "12:00", {"01.07.2020", "11:00", 60}},
      {"Europe/Dublin", "15.01.2020", "12:00", {"15.01.2020", "12:00", 0}},
      // Moscow 1918-1921 on a local mean time of 2:31:19: double summer
      // time from 31 May 1918 (SAVE 2:00), one hour from 16 September 1918
      // on into 1919, double again from 31 May 1919; from 1 July 1919 on
      // 3:00 with one hour saved until 16 August.
      {"Europe/Moscow", "15.06.1918", "12:00", {"15.06.1918", "10:00", 120}},
      {"Europe/Moscow", "15.10.1918", "12:00", {"15.10.1918", "11:00", 60}},
      {"Europe/Moscow", "15.01.1919", "12:00", {"15.01.1919", "11:00", 60}},
      {"Europe/Moscow", "15.06.1919", "12:00", {"15.06.1919", "10:00", 120}},
      {"Europe/Moscow", "15.07.1919", "12:00", {"15.07.1919", "11:00", 60}},
      {"Europe/Moscow", "20.08.1919", "12:00", {"20.08.1919", "12:00", 0}},
      {"Europe/Moscow", "25.03.1921", "12:00", {"25.03.1921", "10:00", 120}},
      // Kyiv under German occupation: Central European summer time from
      // 20 September 1941 until 2 November 1942, then winter time.
      {"Europe/Kyiv", "01.10.1941", "12:00", {"01.10.1941", "11:00", 60}},
      {"Europe/Kyiv", "01.12.1942", "12:00", {"01.12.1942", "12:00", 0}},
      // A typed 01:00 that summer time takes to midnight stays a given time
      // (the road then treats 00:00 as a band boundary, BirthChartTest).
      {"Europe/Moscow", "01.07.1985", "01:00", {"01.07.1985", "00:00", 60}},
      // The first year past the zone file's table, where its rule takes
      // over: Qt's list of transitions misses the spring one here, its
      // offsets do not. Two hours saved since 28 March.
      {"Antarctica/Troll", "31.03.2038", "12:00", {"31.03.2038", "10:00", 120}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.date + " " + c.time);
    const ZoneOutcome outcome = resolveBirth(birth(c.date, c.time), c.zone);
    ASSERT_TRUE(outcome);
    expectChart(outcome.reading->first, c.chart);
    EXPECT_FALSE(outcome.reading->repeated);
  }
}

TEST(BirthZone, RepeatedHourGivesBothOccurrencesSummerTimeFirst) {
  const struct {
    const char* zone;
    const char* date;
    const char* time;
    Expect first;
    Expect second;
  } kCases[] = {
      // Soviet summer time ended at 03:00, the last Sunday of September.
      {"Europe/Moscow",
       "29.09.1985",
       "02:30",
       {"29.09.1985", "01:30", 60},
       {"29.09.1985", "02:30", 0}},
      {"America/New_York",
       "07.11.2021",
       "01:30",
       {"07.11.2021", "00:30", 60},
       {"07.11.2021", "01:30", 0}},
      // The first occurrence's chart falls on the day before.
      {"Europe/Berlin",
       "27.10.2019",
       "02:00:30",
       {"27.10.2019", "01:00:30", 60},
       {"27.10.2019", "02:00:30", 0}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.date + " " + c.time);
    const ZoneOutcome outcome = resolveBirth(birth(c.date, c.time), c.zone);
    ASSERT_TRUE(outcome);
    expectChart(outcome.reading->first, c.first);
    ASSERT_TRUE(outcome.reading->repeated);
    expectChart(*outcome.reading->repeated, c.second);
  }
}

TEST(BirthZone, SkippedHourIsAProblemNamingTheClocksJump) {
  const struct {
    const char* zone;
    const char* date;
    const char* time;
    const char* russian;
    const char* english;
  } kCases[] = {
      // A zone id the database keeps as an alias of Europe/Kyiv.
      {"Europe/Kiev", "27.03.2005", "03:30",
       "Времени 03:30 27.03.2005 в Europe/Kiev не было: часы перевели с 03:00 на 04:00",
       "03:30 did not exist on 27.03.2005 in Europe/Kiev: the clocks went from 03:00 to 04:00"},
      {"America/New_York", "14.03.2021", "02:00",  // the first minute of the gap
       "Времени 02:00 14.03.2021 в America/New_York не было: часы перевели с 02:00 на 03:00",
       "02:00 did not exist on 14.03.2021 in America/New_York: the clocks went from 02:00 to "
       "03:00"},
      {"Europe/Moscow", "01.04.1981", "00:59",  // the first Soviet summer time began at midnight
       "Времени 00:59 01.04.1981 в Europe/Moscow не было: часы перевели с 00:00 на 01:00",
       "00:59 did not exist on 01.04.1981 in Europe/Moscow: the clocks went from 00:00 to 01:00"},
      // Samoa crossed the date line: after 29 December 2011 came 31 December.
      {"Pacific/Apia", "30.12.2011", "12:00",
       "Времени 12:00 30.12.2011 в Pacific/Apia не было: часы перевели с 30.12.2011 00:00 на "
       "31.12.2011 00:00 — день 30.12.2011 пропущен",
       "12:00 did not exist on 30.12.2011 in Pacific/Apia: the clocks went from 30.12.2011 00:00 "
       "to 31.12.2011 00:00 (the whole day 30.12.2011 was skipped)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.date + " " + c.time);
    const ZoneOutcome outcome = resolveBirth(birth(c.date, c.time), c.zone);
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.problem.kind, ErrorKind::SkippedTime);
    EXPECT_EQ(problemText(outcome.problem).toStdString(), c.russian);
    EXPECT_EQ(problemMessage(outcome.problem).toStdString(), c.english);
  }
}

TEST(BirthZone, UnknownZoneIsAProblem) {
  const struct {
    const char* zone;
    const char* english;
  } kCases[] = {
      {"Mars/Olympus", "unknown time zone 'Mars/Olympus'"},
      // Only ids of the database: a city, an abbreviation, a name and a
      // POSIX rule (which Qt alone would take) are refused, with a
      // suggestion where one is close.
      {"Moscow", "unknown time zone 'Moscow'; did you mean 'Europe/Moscow'?"},
      {"MSK", "unknown time zone 'MSK'"},
      {"Anna", "unknown time zone 'Anna'"},
      {"<+03>-3", "unknown time zone '<+03>-3'"},
      {"Europe/Moscw", "unknown time zone 'Europe/Moscw'; did you mean 'Europe/Moscow'?"},
      // The database's spelling; the road takes any case (BirthRoadTest).
      {"europe/moscow", "unknown time zone 'europe/moscow'; did you mean 'Europe/Moscow'?"},
      {"", "unknown time zone ''"},
      // Ids are exact: spaces are not trimmed.
      {" Europe/Moscow", "unknown time zone ' Europe/Moscow'; did you mean 'Europe/Moscow'?"},
      // A control character is shown, not sent to the terminal.
      {"Europe/\x1b[31m", "unknown time zone 'Europe/\\x1b[31m'"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.zone);
    const ZoneOutcome outcome = resolveBirth(birth("01.07.1985", "12:30"), c.zone);
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.problem.kind, ErrorKind::UnknownZone);
    EXPECT_EQ(problemMessage(outcome.problem).toStdString(), c.english);
  }
  const ZoneOutcome mars = resolveBirth(birth("01.07.1985", "12:30"), "Mars/Olympus");
  EXPECT_EQ(problemText(mars.problem).toStdString(), "Часовой пояс «Mars/Olympus» неизвестен");
  const ZoneOutcome moscow = resolveBirth(birth("01.07.1985", "12:30"), "Moscow");
  EXPECT_EQ(problemText(moscow.problem).toStdString(),
            "Часовой пояс «Moscow» неизвестен (может быть, «Europe/Moscow»)");
}

// The one road: the typed birth drawn up, the zone as the database spells it.
TEST(BirthRoad, DrawsUpTheTypedBirthWithItsPlace) {
  const BirthOutcome b =
      drawUpBirth(*readTypedBirth("29.09.1985", "02:30", "europe/moscow"), {15, true});
  ASSERT_TRUE(b);
  EXPECT_EQ(b.chart->typed.zone, "Europe/Moscow");
  EXPECT_EQ(b.chart->summerTimeMinutes, 60);
  EXPECT_EQ(formatTime(b.chart->chartBirth.time), "01:30");
  ASSERT_TRUE(b.chart->hourRepeated());
  EXPECT_EQ(formatTime(b.chart->candidates.back().birth.time), "02:30");

  const BirthOutcome unknown = drawUpBirth(*readTypedBirth("01.07.1985", "12:30", "Moscow"));
  ASSERT_FALSE(unknown);
  EXPECT_EQ(unknown.problem.suggestion, "Europe/Moscow");
}

}  // namespace
}  // namespace zentarile::zone
