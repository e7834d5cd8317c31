// A typed birth and everything every display shows of it, made in one place:
// the birth as typed, whether a time was given, the place of birth and the
// summer time taken off there, the date and time the chart is computed from,
// the chart, and the other charts worth setting beside it (a minute either
// side of a band boundary, the second time of a repeated hour). The windows,
// the sheets, the comparisons, the command line and the card file all take
// this value; none of them finds candidates or resolves a zone itself.
//
//   const TypedBirth typed = *readTypedBirth("06.08.2008", "15:50");
//   const BirthChart b = drawUpBirth(typed, noZoneReading(typed));
//   b.chart.hourText;       // "Змея"
//   b.candidates[0].birth;  // 06.08.2008 15:59, BeforeBoundary
//   b.candidates[1].birth;  // 06.08.2008 16:01, AfterBoundary
//
// With a place of birth, the zone room reads the clock (zone/BirthRoad.h)
// and hands the reading in:
//
//   29.09.1985 02:30 in Europe/Moscow (the clocks went back at 03:00):
//   b.summerTimeMinutes;    // 60
//   b.chartBirth;           // 29.09.1985 01:30
//   b.candidates.back();    // RepeatedHour, 29.09.1985 02:30 (winter time)
//
// A birth marked as old style (core/OldStyle.h) keeps the date as typed and
// is drawn up on its new-style day; that step comes first, so summer time is
// that of the new-style day:
//
//   const TypedBirth old = *readTypedBirth("26.05.1799", "", {}, DateStyle::Old);
//   *old.oldStyleDate;      // 26.05.1799, as the document gives it
//   old.birth.date;         // 06.06.1799, the day the chart is of
//
// Up to 20.10.1582 the chart reads a date as Julian itself, so an old-style
// date of those days is drawn up as it stands (oldStyleChartDay()), and every
// day of the old style is a real day: none is "изъят", not even 21.10.1582,
// which is drawn up on 31.10.1582 with its day sign named.
//
// "Time not given" is what was typed: no time, or 00:00. A typed 01:00 that
// summer time moves to 00:00 lies on a band boundary and has its candidates.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Candidates.h"
#include "core/Chart.h"
#include "core/ChartTrace.h"
#include "core/DateTimeText.h"
#include "core/Expected.h"
#include "core/OldStyle.h"

namespace zentarile {

// The birth as the user typed it.
struct TypedBirth {
  Birth birth;             // the date, and the time of day (00:00 when none was typed)
  bool timeGiven = false;  // a time other than 00:00 was typed
  std::string zone;        // the place of birth, a zone id of the database; "" for none
  // Marked as old style: the date as typed, a Julian date of the range
  // kFirstOldStyleDate to kLastOldStyleDate; `birth.date` is the day its
  // chart is of (oldStyleChartDay()).
  std::optional<CivilDate> oldStyleDate;

  bool oldStyle() const { return oldStyleDate.has_value(); }
  // The date as typed, in the calendar it was typed in.
  CivilDate typedDate() const { return oldStyleDate ? *oldStyleDate : birth.date.date(); }
  // The new-style day of the date as typed: `birth.date`, but for an
  // old-style date up to 20.10.1582, which is charted as it stands, the
  // day ten days on that the two calendars' dates name.
  DateValue newStyleDay() const;
  // Days the new style is ahead of the date as typed; 0 without the mark.
  int oldStyleDays() const { return oldStyleDate ? oldStyleDaysAdded(*oldStyleDate) : 0; }
};

// The calendar a typed date is read in: the new style (Gregorian), or the
// old style of Russian documents before 14.02.1918 (Julian, OldStyle.h).
enum class DateStyle { New, Old };

// Reads the texts of a birth: the date, and the time or none (empty: none).
// Errors are those of readBirth() (InvalidDate "'31.02.2000' is not a valid
// date"); an old-style date is a Julian one, refused outside its range
// (OldStyleTooEarly, OldStyleTooLate) before the time is read.
//
//   readTypedBirth("06.08.2008", "12:30")   // timeGiven
//   readTypedBirth("06.08.2008", "")        // 00:00, time not given
//   readTypedBirth("06.08.2008", "00:00")   // the same
//   readTypedBirth("29.02.1900", "", {}, DateStyle::Old)   // drawn up on 13.03.1900
Expected<TypedBirth> readTypedBirth(std::string_view dateText, std::string_view timeText,
                                    std::string zone = {}, DateStyle style = DateStyle::New);

// The same into a typed birth the caller keeps, for records read row after
// row: its date, time and mark replaced, its zone left as it is. The error,
// or nothing when `into` holds the birth read.
std::optional<Error> readTypedBirthInto(std::string_view dateText, std::string_view timeText,
                                        DateStyle style, TypedBirth& into);

// The typed birth of a date and time already read.
TypedBirth typedBirth(const Birth& birth, std::string zone = {});
// The typed birth of an old-style date and a time already read; the errors
// are newStyleDate()'s.
Expected<TypedBirth> oldStyleBirth(CivilDate date, DateValue time, std::string zone = {});

// One instant a clock reading stood for: the date and time the chart is
// computed from, and the summer time taken off the reading to get there.
struct ShiftedBirth {
  Birth birth;
  int summerTimeMinutes = 0;
};

// What a clock reading at the place of birth comes to: the first (or only)
// instant, and the second one of an hour the clocks were turned back over.
struct ZoneReading {
  ShiftedBirth first;
  std::optional<ShiftedBirth> repeated;
};

// The reading of a birth without a place of birth: the time as typed.
ZoneReading noZoneReading(const TypedBirth& typed);

// One of the other charts of a birth, with its chart.
struct BirthCandidate {
  CandidateKind kind;
  Birth birth;
  Chart chart;
};

struct BirthChartOptions {
  // How near a band boundary is near (Candidates.h); 0 for none of those
  // (the repeated hour's second time is a candidate all the same).
  int nearMinutes = kDefaultBoundaryMinutes;
  // Record every step of the chart for its explanation (ChartTrace.h).
  bool trace = false;
};

struct BirthChart {
  TypedBirth typed;
  int summerTimeMinutes = 0;  // taken off the typed time; 0 without summer time
  Birth chartBirth;           // what the chart is computed from
  Chart chart;
  // The chart's steps, when asked for (BirthChartOptions::trace).
  std::optional<ChartTrace> trace;
  // Before and after a band boundary near the chart's time, then the
  // repeated hour, in the order they are shown.
  std::vector<BirthCandidate> candidates;
  // Set on the value candidateChart() makes: this chart is that candidate
  // of the typed birth, not the chart as typed.
  std::optional<CandidateKind> candidate;

  bool hasSummerTime() const { return summerTimeMinutes != 0; }
  // The clocks showed the typed time twice; the chart is of the first time.
  bool hourRepeated() const {
    return !candidates.empty() && candidates.back().kind == CandidateKind::RepeatedHour;
  }
};

// The one road from a typed birth and its clock reading to everything shown.
BirthChart drawUpBirth(const TypedBirth& typed, const ZoneReading& reading,
                       const BirthChartOptions& options = {});
// The same into a value the caller keeps, every part of it replaced: a
// batch drawing up row after row reuses the value's storage instead of
// moving a new one out for every row.
void drawUpBirthInto(const TypedBirth& typed, const ZoneReading& reading,
                     const BirthChartOptions& options, BirthChart& into);

// The chart of one of `birth`'s candidates as a value of its own, to show in
// place of the chart as typed: the same typed birth, the candidate's date and
// time, no summer time and no candidates of its own. `index` must be below
// birth.candidates.size().
BirthChart candidateChart(const BirthChart& birth, std::size_t index, bool trace = false);

}  // namespace zentarile
