// The eleven results of a chart, each with the caption it carries in the
// chart window and the key it goes by in files (CSV headers, JSON objects).
// The array's order is the files' column order. This is the one list of the
// fields: everything that shows or writes all of them walks it.
//
//   for (const ChartField& f : kChartFields) out << f.key << '=' << fieldText(chart, f.id);
#pragma once

#include <array>
#include <string_view>

#include "core/Chart.h"

namespace zentarile {

enum class FieldId {
  Day,
  Year,
  Zodiac,
  Month,
  Hour,
  Avers,
  Revers,
  StressR,
  Position,
  AltEgo,
  Accept
};

struct ChartField {
  FieldId id;
  std::string_view key;      // file key: "day", "stressR", ...
  std::string_view caption;  // window caption, exactly as shown (trailing spaces included)
  std::string_view label;    // the caption without its trailing space or " :"
};

inline constexpr std::array<ChartField, 11> kChartFields = {{
    {FieldId::Day, "day", "День :", "День"},
    {FieldId::Year, "year", "Год ", "Год"},
    {FieldId::Zodiac, "zodiac", "Зодиак", "Зодиак"},
    {FieldId::Month, "month", "Месяц ", "Месяц"},
    {FieldId::Hour, "hour", "Час", "Час"},
    {FieldId::Avers, "avers", "Аверс", "Аверс"},
    {FieldId::Revers, "revers", "Реверс", "Реверс"},
    // The first letter is a Latin C, as the window has always shown it.
    {FieldId::StressR, "stressR", "Cтрес-реактивность", "Cтрес-реактивность"},
    {FieldId::Position, "position", "Позиционирование", "Позиционирование"},
    {FieldId::AltEgo, "altEgo", "Синхрон", "Синхрон"},
    {FieldId::Accept, "accept", "Акцепт", "Акцепт"},
}};

const ChartField& chartField(FieldId id);
std::string_view fieldText(const Chart& chart, FieldId id);

}  // namespace zentarile
