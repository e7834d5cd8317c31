// A sign chart: the four signs of a birth (day, year, month, two-hour band),
// the zodiac sign, and six roles, each the relation between two of the signs.
//
//   Chart c = computeChart(*DateValue::fromCivil(2008, 8, 6), *DateValue::fromTime(12, 30));
//   c.daySign;      // Sign(9)   c.dayText  "Обезъяна"
//   c.yearSign;     // Sign(1)   c.yearText "Крыса"
//   c.monthSign;    // Sign(5)   c.zodiacText "Лев"
//   c.hourSign;     // Sign(7)   c.hourText "Лошадь"
//   c.revers;       // "Вектор" = SignRelation(year, day)
//
// When the hour is undetermined (a whole even hour, 00:00 included) hourSign
// is empty, hourText reads "Не определен" and the three hour-based roles take
// fixed texts. Every text is a reference to a constant: computing a chart
// allocates nothing, and the texts live as long as the program.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/ChartTexts.h"
#include "core/ChartTrace.h"
#include "core/DateValue.h"
#include "core/Sign.h"

namespace zentarile {

// The fixed texts of the hour-based roles when the hour is undetermined.
// Only Position's ends in "о".
inline constexpr std::string_view kUndeterminedPositionText = slotText("Не определено");
inline constexpr std::string_view kUndeterminedAltEgoText = slotText("Не определен");
inline constexpr std::string_view kUndeterminedAcceptText = slotText("Не определен");

struct Chart {
  Sign daySign{9};
  Sign yearSign{1};
  Sign monthSign{5};
  std::optional<Sign> hourSign;  // empty: the hour is undetermined

  std::string_view dayText;  // a sign name or "изъят"
  std::string_view yearText;
  std::string_view zodiacText;
  std::string_view monthText;
  std::string_view hourText;  // a sign name or "Не определен"

  // The six roles, named as the card file's columns.
  std::string_view revers;    // SignRelation(year, day)
  std::string_view avers;     // SignRelation(year, month)
  std::string_view stressR;   // SignRelation(month, day)
  std::string_view position;  // SignRelation(hour, day)   or "Не определено"
  std::string_view altEgo;    // SignRelation(hour, month) or "Не определен"
  std::string_view accept;    // SignRelation(hour, year)  or "Не определен"

  bool hourUndetermined() const { return !hourSign.has_value(); }
};

// Computes the whole chart afresh; nothing of an earlier chart is consulted.
// birthDate contributes its whole day, birthTime its time of day only.
Chart computeChart(DateValue birthDate, DateValue birthTime);
// The same chart of a birth already taken apart, as a reader of date and
// time texts has it (readBirthPartsInto(), DateTimeText.h): the chart of
// DateValue::fromCivil(date) at DateValue::fromTime(time), without going
// through the values and back. The parts must name a day of the years 1 to
// 9999 and a time of day.
Chart computeChart(CivilDate birthDate, TimeOfDay birthTime);
// The same chart, with every step's numbers recorded in `trace` (ChartTrace.h).
Chart computeChart(DateValue birthDate, DateValue birthTime, ChartTrace& trace);

// The number the card's "Day" column holds, as "%hu" would write it. We store
// the day sign's number, so that a card keeps all four signs (year, month and
// hour are stored as names). "1" to "12".
std::string_view cardDayText(const Chart& chart);

}  // namespace zentarile
