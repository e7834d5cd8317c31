// The eleven results of a chart, each with the caption it carries in the
// chart window, the edit box that shows it, and the key it goes by in files
// (CSV headers, JSON objects). The array's order is the files' column order.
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
  std::string_view edit;     // the edit box that shows it
};

inline constexpr std::array<ChartField, 11> kChartFields = {{
    {FieldId::Day, "day", "День :", "День", "Edit1"},
    {FieldId::Year, "year", "Год ", "Год", "Edit2"},
    {FieldId::Zodiac, "zodiac", "Зодиак", "Зодиак", "Edit3"},
    {FieldId::Month, "month", "Месяц ", "Месяц", "Edit4"},
    {FieldId::Hour, "hour", "Час", "Час", "Edit9"},
    {FieldId::Avers, "avers", "Аверс", "Аверс", "Edit5"},
    {FieldId::Revers, "revers", "Реверс", "Реверс", "Edit6"},
    // The first letter is a Latin C, as the window has always shown it.
    {FieldId::StressR, "stressR", "Cтрес-реактивность", "Cтрес-реактивность", "Edit7"},
    {FieldId::Position, "position", "Позиционирование", "Позиционирование", "Edit8"},
    {FieldId::AltEgo, "altEgo", "Синхрон", "Синхрон", "Edit10"},
    {FieldId::Accept, "accept", "Акцепт", "Акцепт", "Edit11"},
}};

const ChartField& chartField(FieldId id);
std::string_view fieldText(const Chart& chart, FieldId id);

}  // namespace zentarile
