#include "core/BirthChart.h"

#include <cstdint>
#include <utility>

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
      return Error{invalidDateMessage(dateText)};
    // The date's errors first, as readBirth() gives them.
    const Expected<DateValue> newStyle = newStyleDate(*date);
    if (!newStyle) return Error{newStyle.error()};
    const Expected<DateValue> clock = parseTime(time);
    if (!clock) return Error{clock.error()};
    into.birth = Birth{*newStyle, *clock};
    into.timeGiven = timeGiven(*clock);
    into.oldStyleDate = *date;
    return std::nullopt;
  }
  const Expected<Birth> birth = readBirth(dateText, time);
  if (!birth) return Error{birth.error()};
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

Expected<TypedBirth> oldStyleBirth(CivilDate date, DateValue time, std::string zone) {
  const Expected<DateValue> newStyle = newStyleDate(date);
  if (!newStyle) return Error{newStyle.error()};
  TypedBirth typed = typedBirth(Birth{*newStyle, time}, std::move(zone));
  typed.oldStyleDate = date;
  return typed;
}

ZoneReading noZoneReading(const TypedBirth& typed) {
  return ZoneReading{ShiftedBirth{typed.birth, 0}, std::nullopt};
}

namespace {

Chart chartOf(const Birth& birth, bool timeGiven, std::optional<ChartTrace>& trace) {
  if (!trace) return computeChart(birth.date, birth.time);
  const Chart chart = computeChart(birth.date, birth.time, *trace);
  // The hour sign reads 00:00 as "time not given"; a given time that summer
  // time moved there is the boundary of two bands like any whole even hour.
  if (timeGiven && trace->hour.undetermined == HourUndetermined::NotGiven)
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
  b.chart = chartOf(b.chartBirth, typed.timeGiven, b.trace);
  b.candidate.reset();

  std::vector<Candidate> found;
  if (typed.timeGiven) addBoundaryCandidates(b.chartBirth, options.nearMinutes, found, true);
  if (reading.repeated) found.push_back({CandidateKind::RepeatedHour, reading.repeated->birth});
  b.candidates.clear();
  b.candidates.reserve(found.size());
  for (const Candidate& c : found)
    b.candidates.push_back({c.kind, c.birth, computeChart(c.birth.date, c.birth.time)});
}

BirthChart candidateChart(const BirthChart& birth, std::size_t index, bool trace) {
  const BirthCandidate& c = birth.candidates.at(index);
  BirthChart shown;
  shown.typed = birth.typed;
  shown.chartBirth = c.birth;
  if (trace) shown.trace.emplace();
  // Every candidate's time is one a clock showed: given, whatever it reads.
  shown.chart = chartOf(c.birth, true, shown.trace);
  shown.candidate = c.kind;
  return shown;
}

}  // namespace zentarile
