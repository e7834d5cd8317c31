// The old-style date: a Julian date of a Russian document before 1918,
// converted to the new style the chart is computed in.
#include <gtest/gtest.h>

#include "core/BirthChart.h"
#include "core/ChartFields.h"
#include "core/DateTimeText.h"
#include "core/OldStyle.h"

namespace zentarile {
namespace {

// Julian day numbers counted from the textbook formulas (Richards, as the
// Explanatory Supplement gives them), with C's division: independent of the
// program's own count of days.
long julianCalendarJdn(long y, long m, long d) {
  return 367 * y - (7 * (y + 5001 + (m - 9) / 7)) / 4 + (275 * m) / 9 + d + 1729777;
}

// Fliegel and Van Flandern's count for the Gregorian calendar.
long gregorianCalendarJdn(long y, long m, long d) {
  return (1461 * (y + 4800 + (m - 14) / 12)) / 4 + (367 * (m - 2 - 12 * ((m - 14) / 12))) / 12 -
         (3 * ((y + 4900 + (m - 14) / 12) / 100)) / 4 + d - 32075;
}

// The next Julian calendar day, by the calendar's rules alone.
CivilDate nextJulianDay(CivilDate d) {
  static constexpr unsigned kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const unsigned length = d.month == 2 && d.year % 4 == 0 ? 29 : kLengths[d.month - 1];
  if (d.day < length) return {d.year, d.month, static_cast<std::uint16_t>(d.day + 1)};
  if (d.month < 12) return {d.year, static_cast<std::uint16_t>(d.month + 1), 1};
  return {static_cast<std::uint16_t>(d.year + 1), 1, 1};
}

TEST(OldStyle, EveryDayOfTheRangeMatchesAnIndependentDayCount) {
  // 05.10.1582 (Julian) was the day after 04.10.1582, day number 2299160.
  EXPECT_EQ(julianCalendarJdn(1582, 10, 4), 2299160);
  EXPECT_EQ(gregorianCalendarJdn(1582, 10, 15), 2299161);
  int checked = 0;
  CivilDate previous{};
  for (CivilDate d = kFirstOldStyleDate;; d = nextJulianDay(d)) {
    const Expected<DateValue> newStyle = newStyleDate(d);
    ASSERT_TRUE(newStyle) << formatDate(d) << ": " << newStyle.error();
    const CivilDate g = newStyle->date();
    ASSERT_EQ(gregorianCalendarJdn(g.year, g.month, g.day),
              julianCalendarJdn(d.year, d.month, d.day))
        << formatDate(d) << " -> " << formatDate(g);
    // The difference in days, stated to the user, agrees with the dates.
    ASSERT_EQ(oldStyleDaysAdded(d), gregorianCalendarJdn(g.year, g.month, g.day) -
                                        gregorianCalendarJdn(d.year, d.month, 1) - (d.day - 1))
        << formatDate(d);
    previous = d;
    ++checked;
    if (d == kLastOldStyleDate) break;
  }
  EXPECT_EQ(previous, kLastOldStyleDate);
  // 05.10.1582 to 31.01.1918 in the Julian count, both ends included.
  EXPECT_EQ(checked, julianCalendarJdn(1918, 1, 31) - julianCalendarJdn(1582, 10, 5) + 1);
}

TEST(OldStyle, DaysAddedChangeAtTheCenturiesTheNewStyleSkips) {
  const struct {
    CivilDate oldStyle;
    int added;
  } kCases[] = {
      {{1582, 10, 5}, 10},  // the first day of the range
      {{1700, 2, 28}, 10},  // the day before the Julian leap day 1700
      {{1700, 2, 29}, 10},  // the leap day itself: still ten
      {{1700, 3, 1}, 11},   // from here the new style is a day further ahead
      {{1800, 3, 1}, 12},   // likewise after 29.02.1800
      {{1900, 2, 29}, 12},  // 13.03.1900
      {{1900, 3, 1}, 13},   // likewise after 29.02.1900
      {{1918, 1, 31}, 13},  // the last day of the range
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(formatDate(c.oldStyle));
    EXPECT_EQ(oldStyleDaysAdded(c.oldStyle), c.added);
  }
}

TEST(OldStyle, RefusesWhatIsNoOldStyleDateOfTheRange) {
  const std::string range(kOldStyleRangeMessage);
  const std::string early(kOldStyleTooEarlyMessage);
  constexpr ErrorKind kEarly = ErrorKind::OldStyleTooEarly, kLate = ErrorKind::OldStyleTooLate,
                      kNoDate = ErrorKind::InvalidDate;
  const struct {
    CivilDate oldStyle;
    std::string error;
    ErrorKind kind;
  } kCases[] = {
      {{1582, 10, 4}, early, kEarly},  // the day before: Julian anyway
      {{1, 1, 1}, early, kEarly},      // far before
      {{1918, 2, 1}, range, kLate},    // the new style had begun (14.02.1918)
      {{1918, 2, 14}, range, kLate},   // a new-style date
      // no leap year in either calendar
      {{1901, 2, 29}, "'29.02.1901' is not a valid date", kNoDate},
      {{1900, 2, 30}, "'30.02.1900' is not a valid date", kNoDate},  // no month has it
      {{1900, 13, 1}, "'01.13.1900' is not a valid date", kNoDate},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(formatDate(c.oldStyle));
    const Expected<DateValue> d = newStyleDate(c.oldStyle);
    ASSERT_FALSE(d);
    EXPECT_EQ(d.error(), c.error);
    EXPECT_EQ(d.errorKind(), c.kind);
  }
}

// The day sign of the day before, in the cycle that runs backwards.
int signBefore(Sign s) {
  return s.number() == 12 ? 1 : s.number() + 1;
}

BirthChart oldStyleChart(CivilDate d, const char* time = "") {
  const Expected<TypedBirth> typed = readTypedBirth(formatDate(d), time, {}, DateStyle::Old);
  EXPECT_TRUE(typed) << formatDate(d) << ": " << typed.error();
  return drawUpBirth(*typed, noZoneReading(*typed));
}

TEST(OldStyle, EveryOldStyleDayIsTheDayAfterTheOneBeforeIt) {
  // 04.10.1582 unmarked is a Julian date to the chart: the last day before the range.
  const Expected<TypedBirth> start = readTypedBirth("04.10.1582", "");
  ASSERT_TRUE(start);
  Chart previous = drawUpBirth(*start, noZoneReading(*start)).chart;
  ASSERT_EQ(previous.dayText, "Бык");
  CivilDate d = kFirstOldStyleDate;
  for (;; d = nextJulianDay(d)) {
    const Chart chart = oldStyleChart(d).chart;
    ASSERT_EQ(signBefore(chart.daySign), previous.daySign.number()) << formatDate(d);
    // A real day: named, never "изъят".
    ASSERT_EQ(chart.dayText, chart.daySign.name()) << formatDate(d);
    previous = chart;
    if (d == kLastOldStyleDate) break;
  }
  // And the new style goes on from the last old-style day, 31.01.1918 = 13.02.1918.
  const Expected<TypedBirth> next = readTypedBirth("14.02.1918", "");
  ASSERT_TRUE(next);
  EXPECT_EQ(signBefore(drawUpBirth(*next, noZoneReading(*next)).chart.daySign),
            previous.daySign.number());
}

TEST(OldStyle, EarlyDatesAreChartedAsTheyStandLaterOnesOnTheirNewStyleDay) {
  const struct {
    CivilDate oldStyle;
    const char* chartedAs;  // the unmarked date whose chart it is
    const char* newStyle;   // what the two calendars' dates say
    const char* day;
  } kCases[] = {
      {{1582, 10, 5}, "05.10.1582", "15.10.1582", "Крыса"},   // the day after 04.10.1582 (Бык)
      {{1582, 10, 12}, "12.10.1582", "22.10.1582", "Змея"},   // new style: a day the chart removes
      {{1582, 10, 20}, "20.10.1582", "30.10.1582", "Петух"},  // the last the chart reads as Julian
      {{1582, 10, 22}, "01.11.1582", "01.11.1582", "Коза"},   // converted, as ever after
      {{1799, 5, 26}, "06.06.1799", "06.06.1799", "Бык"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(formatDate(c.oldStyle));
    const BirthChart b = oldStyleChart(c.oldStyle, "12:30");
    EXPECT_EQ(formatDate(b.chartBirth.date), c.chartedAs);
    EXPECT_EQ(formatDate(b.typed.newStyleDay()), c.newStyle);
    EXPECT_EQ(b.chart.dayText, c.day);
    const Expected<TypedBirth> plain = readTypedBirth(c.chartedAs, "12:30");
    ASSERT_TRUE(plain);
    const Chart same = drawUpBirth(*plain, noZoneReading(*plain)).chart;
    for (const ChartField& f : kChartFields)
      EXPECT_EQ(fieldText(b.chart, f.id), fieldText(same, f.id));
  }
  // 21.10.1582 is 31.10.1582, which the chart calls removed unmarked: marked, it is named.
  const BirthChart named = oldStyleChart({1582, 10, 21}, "12:30");
  EXPECT_EQ(formatDate(named.chartBirth.date), "31.10.1582");
  EXPECT_EQ(named.chart.dayText, "Обезъяна");
  const Expected<TypedBirth> removed = readTypedBirth("31.10.1582", "12:30");
  ASSERT_TRUE(removed);
  const Chart unmarked = drawUpBirth(*removed, noZoneReading(*removed)).chart;
  EXPECT_EQ(unmarked.dayText, "изъят");
  EXPECT_EQ(unmarked.daySign, named.chart.daySign);
  EXPECT_EQ(unmarked.revers, named.chart.revers);
}

TEST(OldStyle, ACandidateAcrossMidnightIsTheNextDayOfTheOldStyle) {
  const struct {
    CivilDate oldStyle;
    const char* time;
    const char* candidate;  // the one across midnight
    const char* day;
  } kCases[] = {
      // 21.10.1582 of the old style follows 20.10.1582: charted on 31.10.1582.
      {{1582, 10, 20}, "23:55", "31.10.1582 00:01", "Обезъяна"},
      {{1582, 10, 21}, "00:10", "20.10.1582 23:59", "Петух"},
      // Across the edge of the range, the Julian date the chart reads unmarked.
      {{1582, 10, 5}, "00:10", "04.10.1582 23:59", "Бык"},
      {{1582, 10, 22}, "00:10", "31.10.1582 23:59", "Обезъяна"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(formatDate(c.oldStyle));
    const BirthChart b = oldStyleChart(c.oldStyle, c.time);
    ASSERT_EQ(b.candidates.size(), 2u);
    const BirthCandidate& across =
        b.candidates[b.candidates[0].birth.date == b.chartBirth.date ? 1 : 0];
    EXPECT_EQ(formatDate(across.birth.date) + " " + formatTime(across.birth.time), c.candidate);
    EXPECT_EQ(across.chart.dayText, c.day);
    // Shown in place of the chart as typed, it is the same chart.
    const std::size_t index = static_cast<std::size_t>(&across - b.candidates.data());
    EXPECT_EQ(candidateChart(b, index, true).chart.dayText, c.day);
  }
}

TEST(OldStyle, ATypedBirthKeepsTheDateAsTypedAndIsDrawnUpOnTheNewStyleDay) {
  const Expected<TypedBirth> typed = readTypedBirth("29.02.1900", "12:30", {}, DateStyle::Old);
  ASSERT_TRUE(typed) << typed.error();
  ASSERT_TRUE(typed->oldStyle());
  EXPECT_EQ(formatDate(typed->typedDate()), "29.02.1900");
  EXPECT_EQ(formatDate(typed->birth.date), "13.03.1900");
  EXPECT_EQ(typed->oldStyleDays(), 12);
  const BirthChart b = drawUpBirth(*typed, noZoneReading(*typed));
  const BirthChart same = drawUpBirth(*readTypedBirth("13.03.1900", "12:30"),
                                      noZoneReading(*readTypedBirth("13.03.1900", "12:30")));
  EXPECT_EQ(formatDate(b.chartBirth.date), "13.03.1900");
  EXPECT_EQ(b.chart.dayText, same.chart.dayText);
  EXPECT_EQ(b.chart.hourText, same.chart.hourText);

  // Without the mark the date is the new style's, and 29.02.1900 is none.
  const Expected<TypedBirth> plain = readTypedBirth("26.05.1799", "");
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->oldStyle());
  EXPECT_EQ(formatDate(plain->birth.date), "26.05.1799");
  EXPECT_EQ(readTypedBirth("29.02.1900", "").error(), "'29.02.1900' is not a valid date");
}

TEST(OldStyle, ATypedBirthRefusedShowsTheDateErrorFirst) {
  const struct {
    const char* date;
    const char* time;
    std::string error;
    ErrorKind kind;
  } kCases[] = {
      // the date's error first
      {"01.02.1918", "25:00", std::string(kOldStyleRangeMessage), ErrorKind::OldStyleTooLate},
      {"01.10.1582", "25:00", std::string(kOldStyleTooEarlyMessage), ErrorKind::OldStyleTooEarly},
      // no date at all
      {"1.2.1918x", "", "'1.2.1918x' is not a valid date", ErrorKind::InvalidDate},
      // no Julian date
      {"29.02.1901", "", "'29.02.1901' is not a valid date", ErrorKind::InvalidDate},
      // quoted as typed
      {"30.2.1900", "", "'30.2.1900' is not a valid date", ErrorKind::InvalidDate},
      // a good date, a bad time
      {"01.02.1900", "25:00", "'25:00' is not a valid time", ErrorKind::InvalidTime},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.date);
    const Expected<TypedBirth> typed = readTypedBirth(c.date, c.time, {}, DateStyle::Old);
    ASSERT_FALSE(typed);
    EXPECT_EQ(typed.error(), c.error);
    EXPECT_EQ(typed.errorKind(), c.kind);
  }
}

}  // namespace
}  // namespace zentarile
