// How a chart was reached: the numbers each step of the computation used, as
// that step itself recorded them. computeChart() fills a ChartTrace only when
// one is handed to it. Each sign computation has one body for both uses, the
// recording chosen at compile time: the plain chart path holds no trace of
// the recorder, not even a test, and the trace can never tell another story
// than the chart it comes with.
//
//   ChartTrace trace;
//   const Chart c = computeChart(*DateValue::fromCivil(2009, 1, 12),
//                                *DateValue::fromTime(14, 0), trace);
//   trace.day.count;             // 159: days on from 06.08.2008, no correction
//   trace.day.remainder;         // 3 -> ((8 - 3) mod 12) + 1 = 6, c.daySign
//   trace.year.januaryApplied;   // true: the 12th is below the boundary 13
//   trace.zodiac.boundary;       // 20: day 12 is before it -> "Козерог"
//   trace.hour.undetermined;     // HourUndetermined::OnBoundary (14:00)
//   trace.role(TracedRole::Revers).pairRow;   // 0: from the difference table
//
// Every member is a plain value, so a trace costs no allocation either.
// explainChart() (ChartExplanation.h) turns one into readable steps.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/DateValue.h"
#include "core/Sign.h"

namespace zentarile {

// The day sign's numbers (DaySign.h).
struct DaySignSteps {
  std::int64_t day = 0;        // the birth day's whole date value
  std::int64_t reference = 0;  // the reference day's (06.08.2008, 39666)
  int wholeDays = 0;           // |birth - reference|, whole days, before any correction
  bool earlier = false;        // the birth day lies before the reference day
  // The Julian corrections: one day for each listed year whose 28 February
  // lies after the birth day.
  int julianDays = 0;                           // [0, 12]
  std::array<std::uint16_t, 12> julianYears{};  // the first julianDays entries
  bool beforeChange = false;  // before 21.10.1582: the 10 days of the change taken off
  int count = 0;              // after the corrections: what the remainder is taken of
  int remainder = 0;          // count mod 12, [0, 11]
  Sign sign{9};
  bool removed = false;  // 22.10.1582 to 31.10.1582: the text reads "изъят"
};

// The year sign's numbers (YearSign.h).
struct YearSignSteps {
  int year = 1;
  int remainder = 0;            // (year - 2008) mod 12, [0, 11]
  Sign cycleSign{1};            // the sign of the remainder's row
  int januaryBelow = 0;         // the row's January boundary day; 0: the row has none
  bool januaryApplied = false;  // a January day below the boundary: the sign before
  Sign sign{1};                 // the year sign
};

// The zodiac and month signs' numbers (ZodiacMonth.h).
struct ZodiacMonthSteps {
  unsigned month = 1;
  unsigned day = 1;
  unsigned boundary = 20;  // the first day of the month's later part
  bool laterPart = false;  // day >= boundary
  std::string_view zodiac;
  Sign monthSign{10};
};

enum class HourUndetermined {
  No,          // the time lies inside a band
  NotGiven,    // 00:00, the preset that means "no time given"
  OnBoundary,  // a whole even hour: the bound of two bands
};

// The hour sign's numbers (HourSign.h).
struct HourSignSteps {
  int hour = 0;
  int minute = 0;
  int bandLower = 0;  // the band's bounds in hours, when the time lies in one
  int bandUpper = 0;
  HourUndetermined undetermined = HourUndetermined::No;
  Sign sign{1};  // meaningful when undetermined == No
};

// One role: the relation between two of the chart's signs (SignRelation.h).
struct RelationSteps {
  Sign first{1};
  Sign second{1};
  int difference = 0;               // first - second, [-11, 11], not reduced mod 12
  std::string_view differenceText;  // the difference table's row
  int pairRow = 0;                  // the row (1 to 24) of the pair table that replaced it; 0 none
  bool undetermined = false;        // an hour-based role whose hour is undetermined
  std::string_view text;            // what the role reads
};

// The six roles in the order the chart computes them.
enum class TracedRole { Revers, Avers, StressR, Position, AltEgo, Accept };

struct ChartTrace {
  DateValue birthDate;
  DateValue birthTime;
  CivilDate date;
  DaySignSteps day;
  YearSignSteps year;
  ZodiacMonthSteps zodiac;
  HourSignSteps hour;
  std::array<RelationSteps, 6> roles;  // by TracedRole

  const RelationSteps& role(TracedRole r) const { return roles[static_cast<std::size_t>(r)]; }
};

}  // namespace zentarile
