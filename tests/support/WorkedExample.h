// The chart every room's tests come back to: 06.08.2008 at 12:30, and the
// same day with the hour undetermined (00:00). Its texts are written here
// once, by field, as the windows, sheets and files show them.
#pragma once

#include <array>
#include <string_view>

#include "core/ChartFields.h"

namespace zentarile::test {

inline constexpr std::string_view kWorkedDate = "06.08.2008";
inline constexpr std::string_view kWorkedTime = "12:30";

struct WorkedText {
  FieldId field;
  std::string_view at1230;    // at 12:30
  std::string_view midnight;  // at 00:00: the hour undetermined
};

inline constexpr std::array<WorkedText, 11> kWorkedTexts = {{
    {FieldId::Day, "Обезъяна", "Обезъяна"},
    {FieldId::Year, "Крыса", "Крыса"},
    {FieldId::Zodiac, "Лев", "Лев"},
    {FieldId::Month, "Дракон", "Дракон"},
    {FieldId::Hour, "Лошадь", "Не определен"},
    {FieldId::Avers, "Профессор+4", "Профессор+4"},    // year 1, month 5
    {FieldId::Revers, "Вектор", "Вектор"},             // year 1, day 9
    {FieldId::StressR, "Профессор+4", "Профессор+4"},  // month 5, day 9
    {FieldId::Position, "Рыцарь+", "Не определено"},   // hour 7, day 9
    {FieldId::AltEgo, "Рыцарь-", "Не определен"},      // hour 7, month 5
    {FieldId::Accept, "Вектор", "Не определен"},       // hour 7, year 1
}};

// The card keeps the day sign's number (Обезъяна is 9).
inline constexpr std::string_view kWorkedCardDay = "9";

constexpr std::string_view workedText(FieldId field, bool midnight = false) {
  for (const WorkedText& t : kWorkedTexts) {
    if (t.field == field) return midnight ? t.midnight : t.at1230;
  }
  return {};
}

}  // namespace zentarile::test
