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
// card computes, carries no test for a trace it was not asked for. The date
// comes both as a value and taken apart, the time taken apart.
template <bool kRecord>
Chart chartOf(DateValue birthDate, CivilDate date, TimeOfDay time,
              [[maybe_unused]] ChartTrace* trace) {
  // The order follows the chart window's activation: day, year, zodiac and
  // month, then the hour, and the roles.
  if constexpr (kRecord) trace->date = date;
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

  const DaySignResult day = [&] {
    if constexpr (kRecord)
      return daySign(birthDate, trace->day);
    else
      return daySign(birthDate);
  }();
  const Sign year = [&] {
    if constexpr (kRecord)
      return yearSign(date, trace->year);
    else
      return yearSign(date);
  }();
  const ZodiacMonthResult zm = [&] {
    if constexpr (kRecord)
      return zodiacMonth(date, trace->zodiac);
    else
      return zodiacMonth(date);
  }();
  const Sign month = zm.monthSign;
  const std::optional<Sign> hour = [&] {
    if constexpr (kRecord)
      return hourSign(time, trace->hour);
    else
      return hourSign(time);
  }();
  // Built whole in one go, not filled with defaults first and then assigned.
  return Chart{
      .daySign = day.sign,
      .yearSign = year,
      .monthSign = month,
      .hourSign = hour,
      .dayText = day.text,
      .yearText = year.name(),
      .zodiacText = zm.zodiac,
      .monthText = month.name(),
      .hourText = hour ? hour->name() : kUndeterminedHourText,
      .revers = relation(TracedRole::Revers, year, day.sign),
      .avers = relation(TracedRole::Avers, year, month),
      .stressR = relation(TracedRole::StressR, month, day.sign),
      .position = hour ? relation(TracedRole::Position, *hour, day.sign)
                       : undetermined(TracedRole::Position, kUndeterminedPositionText),
      .altEgo = hour ? relation(TracedRole::AltEgo, *hour, month)
                     : undetermined(TracedRole::AltEgo, kUndeterminedAltEgoText),
      .accept = hour ? relation(TracedRole::Accept, *hour, year)
                     : undetermined(TracedRole::Accept, kUndeterminedAcceptText),
  };
}

}  // namespace

// The plain chart is the hot path (a batch computes millions): everything it
// calls is folded into it, as it was before the traced overload shared its
// helpers and made the compiler keep them out of line.
[[gnu::flatten]] Chart computeChart(DateValue birthDate, DateValue birthTime) {
  return chartOf<false>(birthDate, birthDate.date(), birthTime.timeOfDay(), nullptr);
}

[[gnu::flatten]] Chart computeChart(CivilDate birthDate, TimeOfDay birthTime) {
  return chartOf<false>(DateValue::fromCheckedCivil(birthDate), birthDate, birthTime, nullptr);
}

Chart computeChart(DateValue birthDate, DateValue birthTime, ChartTrace& trace) {
  // Time and date split first, as the window splits them.
  const TimeOfDay time = birthTime.timeOfDay();
  const CivilDate date = birthDate.date();
  trace.birthDate = birthDate;
  trace.birthTime = birthTime;
  return chartOf<true>(birthDate, date, time, &trace);
}

std::string_view cardDayText(const Chart& chart) {
  return chart.daySign.ok() ? kNumberTexts[static_cast<std::size_t>(chart.daySign.number() - 1)]
                            : std::string_view{};
}

}  // namespace zentarile
