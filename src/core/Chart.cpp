#include "core/Chart.h"

#include "core/DaySign.h"
#include "core/HourSign.h"
#include "core/SignRelation.h"
#include "core/YearSign.h"
#include "core/ZodiacMonth.h"

namespace zentarile {
namespace {

constexpr std::array<std::string_view, 12> kNumberTexts = {"1", "2", "3", "4",  "5",  "6",
                                                           "7", "8", "9", "10", "11", "12"};

// Both overloads in one body: the trace pointer is null on the plain path,
// where each step's record is one untaken branch.
Chart chartOf(DateValue birthDate, DateValue birthTime, ChartTrace* trace) {
  // The order follows the chart window's activation: time and date split
  // first, then day, year, zodiac and month, the three roles that need no
  // hour, the hour, and last the three hour-based roles.
  const TimeOfDay time = birthTime.timeOfDay();
  const CivilDate date = birthDate.date();

  if (trace) {
    trace->birthDate = birthDate;
    trace->birthTime = birthTime;
    trace->date = date;
  }
  // The relation of a role, recorded in the trace's row for it.
  const auto relation = [trace](TracedRole role, Sign first, Sign second) {
    if (!trace) return SignRelation(first, second);
    return SignRelation(first, second, trace->roles[static_cast<std::size_t>(role)]);
  };
  const auto undetermined = [trace](TracedRole role, std::string_view text) {
    if (trace) {
      RelationSteps& steps = trace->roles[static_cast<std::size_t>(role)];
      steps = RelationSteps{};
      steps.undetermined = true;
      steps.text = text;
    }
    return text;
  };

  Chart c;
  const DaySignResult day = daySign(birthDate, trace ? &trace->day : nullptr);
  c.daySign = day.sign;
  c.dayText = day.text;

  c.yearSign = yearSign(date, trace ? &trace->year : nullptr);
  c.yearText = c.yearSign.name();

  const ZodiacMonthResult zm = zodiacMonth(date, trace ? &trace->zodiac : nullptr);
  c.zodiacText = zm.zodiac;
  c.monthSign = zm.monthSign;
  c.monthText = c.monthSign.name();

  c.revers = relation(TracedRole::Revers, c.yearSign, c.daySign);
  c.avers = relation(TracedRole::Avers, c.yearSign, c.monthSign);
  c.stressR = relation(TracedRole::StressR, c.monthSign, c.daySign);

  c.hourSign = hourSign(time, trace ? &trace->hour : nullptr);
  if (c.hourSign) {
    c.hourText = c.hourSign->name();
    c.position = relation(TracedRole::Position, *c.hourSign, c.daySign);
    c.altEgo = relation(TracedRole::AltEgo, *c.hourSign, c.monthSign);
    c.accept = relation(TracedRole::Accept, *c.hourSign, c.yearSign);
  } else {
    c.hourText = kUndeterminedHourText;
    c.position = undetermined(TracedRole::Position, kUndeterminedPositionText);
    c.altEgo = undetermined(TracedRole::AltEgo, kUndeterminedAltEgoText);
    c.accept = undetermined(TracedRole::Accept, kUndeterminedAcceptText);
  }
  return c;
}

}  // namespace

Chart computeChart(DateValue birthDate, DateValue birthTime) {
  return chartOf(birthDate, birthTime, nullptr);
}

Chart computeChart(DateValue birthDate, DateValue birthTime, ChartTrace& trace) {
  return chartOf(birthDate, birthTime, &trace);
}

std::string_view cardDayText(const Chart& chart) {
  return chart.daySign.ok() ? kNumberTexts[static_cast<std::size_t>(chart.daySign.number() - 1)]
                            : std::string_view{};
}

}  // namespace zentarile
