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

// Both overloads in one body. kRecord chooses at compile time whether the
// steps are recorded: the plain chart, which every row of a batch and every
// card computes, carries no test for a trace it was not asked for.
template <bool kRecord>
Chart chartOf(DateValue birthDate, DateValue birthTime, [[maybe_unused]] ChartTrace* trace) {
  // The order follows the chart window's activation: time and date split
  // first, then day, year, zodiac and month, the three roles that need no
  // hour, the hour, and last the three hour-based roles.
  const TimeOfDay time = birthTime.timeOfDay();
  const CivilDate date = birthDate.date();

  if constexpr (kRecord) {
    trace->birthDate = birthDate;
    trace->birthTime = birthTime;
    trace->date = date;
  }
  // The relation of a role, recorded in the trace's row for it.
  const auto relation = [&](TracedRole role, Sign first, Sign second) {
    if constexpr (kRecord)
      return SignRelation(first, second, trace->roles[static_cast<std::size_t>(role)]);
    else
      return SignRelation(first, second);
  };
  const auto undetermined = [&](TracedRole role, std::string_view text) {
    if constexpr (kRecord) {
      RelationSteps& steps = trace->roles[static_cast<std::size_t>(role)];
      steps = RelationSteps{};
      steps.undetermined = true;
      steps.text = text;
    }
    return text;
  };

  Chart c;
  const DaySignResult day = [&] {
    if constexpr (kRecord)
      return daySign(birthDate, trace->day);
    else
      return daySign(birthDate);
  }();
  c.daySign = day.sign;
  c.dayText = day.text;

  c.yearSign = [&] {
    if constexpr (kRecord)
      return yearSign(date, trace->year);
    else
      return yearSign(date);
  }();
  c.yearText = c.yearSign.name();

  const ZodiacMonthResult zm = [&] {
    if constexpr (kRecord)
      return zodiacMonth(date, trace->zodiac);
    else
      return zodiacMonth(date);
  }();
  c.zodiacText = zm.zodiac;
  c.monthSign = zm.monthSign;
  c.monthText = c.monthSign.name();

  c.revers = relation(TracedRole::Revers, c.yearSign, c.daySign);
  c.avers = relation(TracedRole::Avers, c.yearSign, c.monthSign);
  c.stressR = relation(TracedRole::StressR, c.monthSign, c.daySign);

  c.hourSign = [&] {
    if constexpr (kRecord)
      return hourSign(time, trace->hour);
    else
      return hourSign(time);
  }();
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

// The plain chart is the hot path (a batch computes millions): everything it
// calls is folded into it, as it was before the traced overload shared its
// helpers and made the compiler keep them out of line.
[[gnu::flatten]] Chart computeChart(DateValue birthDate, DateValue birthTime) {
  return chartOf<false>(birthDate, birthTime, nullptr);
}

Chart computeChart(DateValue birthDate, DateValue birthTime, ChartTrace& trace) {
  return chartOf<true>(birthDate, birthTime, &trace);
}

std::string_view cardDayText(const Chart& chart) {
  return chart.daySign.ok() ? kNumberTexts[static_cast<std::size_t>(chart.daySign.number() - 1)]
                            : std::string_view{};
}

}  // namespace zentarile
