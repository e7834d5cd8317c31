#include "core/BirthChart.h"

#include <cstdint>
#include <utility>

#include "core/DaySign.h"

namespace zentarile {

namespace {

// The time field's preset: a time of 00:00 means "time not given". A whole
// second or more into the day, as timeOfDay() reads it, is an hour, a
// minute or a second other than 0.
bool timeGiven(DateValue time) {
  const std::int64_t ms = time.milliseconds() % DateValue::kMsPerDay;
  return (ms < 0 ? -ms : ms) >= 1000;
}

}  // namespace

std::optional<Error> readTypedBirthInto(std::string_view dateText, std::string_view timeText,
                                        DateStyle style, TypedBirth& into) {
  const std::string_view time = timeText.empty() ? std::string_view("00:00") : timeText;
  if (style == DateStyle::Old) {
    const std::optional<CivilDate> date = readDateParts(dateText);
    // Quoted as typed, as readBirth() quotes a date that is none.
    if (!date || !julianDay(date->year, date->month, date->day))
      return Error{invalidDateMessage(dateText), ErrorKind::InvalidDate};
    // The date's errors first, as readBirth() gives them.
    const Expected<DateValue> chartDay = oldStyleChartDay(*date);
    if (!chartDay) return chartDay.failure();
    const Expected<DateValue> clock = parseTime(time);
    if (!clock) return clock.failure();
    into.birth = Birth{*chartDay, *clock};
    into.timeGiven = timeGiven(*clock);
    into.oldStyleDate = *date;
    return std::nullopt;
  }
  const Expected<Birth> birth = readBirth(dateText, time);
  if (!birth) return birth.failure();
  into.birth = *birth;
  into.timeGiven = timeGiven(birth->time);
  into.oldStyleDate.reset();
  return std::nullopt;
}

Expected<TypedBirth> readTypedBirth(std::string_view dateText, std::string_view timeText,
                                    std::string zone, DateStyle style) {
  TypedBirth typed;
  typed.zone = std::move(zone);
  if (std::optional<Error> error = readTypedBirthInto(dateText, timeText, style, typed))
    return std::move(*error);
  return typed;
}

TypedBirth typedBirth(const Birth& birth, std::string zone) {
  return TypedBirth{birth, timeGiven(birth.time), std::move(zone), std::nullopt};
}

DateValue TypedBirth::newStyleDay() const {
  if (!oldStyleDate) return birth.date;
  // A typed birth holds only dates of the range, which newStyleDate() takes.
  const Expected<DateValue> day = newStyleDate(*oldStyleDate);
  return day ? *day : birth.date;
}

Expected<TypedBirth> oldStyleBirth(CivilDate date, DateValue time, std::string zone) {
  const Expected<DateValue> chartDay = oldStyleChartDay(date);
  if (!chartDay) return chartDay.failure();
  TypedBirth typed = typedBirth(Birth{*chartDay, time}, std::move(zone));
  typed.oldStyleDate = date;
  return typed;
}

ZoneReading noZoneReading(const TypedBirth& typed) {
  return ZoneReading{ShiftedBirth{typed.birth, 0}, std::nullopt};
}

namespace {

// Every day of the old style is a real day. The chart calls 22.10.1582 to
// 31.10.1582 removed, and 31.10.1582 is the chart day of 21.10.1582 of the
// old style (the only one an old-style birth meets there, OldStyle.h): its
// sign, which the chart counts as for any day, is named.
void nameOldStyleDay(Chart& chart, ChartTrace* trace) {
  if (chart.dayText != kRemovedDayText) return;
  chart.dayText = chart.daySign.name();
  if (trace) trace->day.removed = false;
}

Chart chartOf(const Birth& birth, const TypedBirth& typed, bool timeGiven,
              std::optional<ChartTrace>& trace) {
  Chart chart =
      trace ? computeChart(birth.date, birth.time, *trace) : computeChart(birth.date, birth.time);
  if (typed.oldStyle()) nameOldStyleDay(chart, trace ? &*trace : nullptr);
  // The hour sign reads 00:00 as "time not given"; a given time that summer
  // time moved there is the boundary of two bands like any whole even hour.
  if (trace && timeGiven && trace->hour.undetermined == HourUndetermined::NotGiven)
    trace->hour.undetermined = HourUndetermined::OnBoundary;
  return chart;
}

}  // namespace

BirthChart drawUpBirth(const TypedBirth& typed, const ZoneReading& reading,
                       const BirthChartOptions& options) {
  BirthChart b;
  drawUpBirthInto(typed, reading, options, b);
  return b;
}

void drawUpBirthInto(const TypedBirth& typed, const ZoneReading& reading,
                     const BirthChartOptions& options, BirthChart& b) {
  b.typed = typed;
  b.summerTimeMinutes = reading.first.summerTimeMinutes;
  b.chartBirth = reading.first.birth;
  b.trace.reset();
  if (options.trace) b.trace.emplace();
  b.chart = chartOf(b.chartBirth, typed, typed.timeGiven, b.trace);
  b.candidate.reset();

  std::vector<Candidate> found;
  if (typed.timeGiven) addBoundaryCandidates(b.chartBirth, options.nearMinutes, found, true);
  if (reading.repeated) found.push_back({CandidateKind::RepeatedHour, reading.repeated->birth});
  b.candidates.clear();
  b.candidates.reserve(found.size());
  std::optional<ChartTrace> noTrace;
  for (Candidate& c : found) {
    // A minute across midnight is the next day of the calendar the birth was typed in.
    if (typed.oldStyle()) c.birth.date = oldStyleNeighbourDay(b.chartBirth.date, c.birth.date);
    b.candidates.push_back({c.kind, c.birth, chartOf(c.birth, typed, true, noTrace)});
  }
}

BirthChart candidateChart(const BirthChart& birth, std::size_t index, bool trace) {
  const BirthCandidate& c = birth.candidates.at(index);
  BirthChart shown;
  shown.typed = birth.typed;
  shown.chartBirth = c.birth;
  if (trace) shown.trace.emplace();
  // Every candidate's time is one a clock showed: given, whatever it reads.
  shown.chart = chartOf(c.birth, birth.typed, true, shown.trace);
  shown.candidate = c.kind;
  return shown;
}

}  // namespace zentarile
