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

}  // namespace

Chart computeChart(DateValue birthDate, DateValue birthTime) {
  // The order follows the chart window's activation: time and date split
  // first, then day, year, zodiac and month, the three roles that need no
  // hour, the hour, and last the three hour-based roles.
  const TimeOfDay time = birthTime.timeOfDay();
  const CivilDate date = birthDate.date();

  Chart c;
  const DaySignResult day = daySign(birthDate);
  c.daySign = day.sign;
  c.dayText = day.text;

  c.yearSign = yearSign(date);
  c.yearText = c.yearSign.name();

  const ZodiacMonthResult zm = zodiacMonth(date);
  c.zodiacText = zm.zodiac;
  c.monthSign = zm.monthSign;
  c.monthText = c.monthSign.name();

  c.revers = SignRelation(c.yearSign, c.daySign);
  c.avers = SignRelation(c.yearSign, c.monthSign);
  c.stressR = SignRelation(c.monthSign, c.daySign);

  c.hourSign = hourSign(time);
  if (c.hourSign) {
    c.hourText = c.hourSign->name();
    c.position = SignRelation(*c.hourSign, c.daySign);
    c.altEgo = SignRelation(*c.hourSign, c.monthSign);
    c.accept = SignRelation(*c.hourSign, c.yearSign);
  } else {
    c.hourText = kUndeterminedHourText;
    c.position = kUndeterminedPositionText;
    c.altEgo = kUndeterminedAltEgoText;
    c.accept = kUndeterminedAcceptText;
  }
  return c;
}

std::string_view cardDayText(const Chart& chart) {
  return chart.daySign.ok() ? kNumberTexts[static_cast<std::size_t>(chart.daySign.number() - 1)]
                            : std::string_view{};
}

}  // namespace zentarile
