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
#include "core/ChartTexts.h"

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

// The chart's text for each field, in the order of FieldId (and of kChartFields).
inline constexpr std::array<std::string_view Chart::*, 11> kFieldTexts = {
    &Chart::dayText,  &Chart::yearText, &Chart::zodiacText, &Chart::monthText,
    &Chart::hourText, &Chart::avers,    &Chart::revers,     &Chart::stressR,
    &Chart::position, &Chart::altEgo,   &Chart::accept};

static_assert(
    [] {
      for (std::size_t i = 0; i < kChartFields.size(); ++i) {
        if (kChartFields[i].id != static_cast<FieldId>(i)) return false;
      }
      return true;
    }(),
    "kChartFields lists the fields in the order of FieldId, so kFieldTexts serves both");

static_assert(
    [] {
      for (const ChartField& f : kChartFields) {
        if (!isChartText(f.caption) || !isChartText(f.label)) return false;
      }
      return true;
    }(),
    "every caption and label is one of the chart's texts (ChartTexts.h), to be translated");

// Inline: a batch asks for eleven of these on each of millions of rows.
inline std::string_view fieldText(const Chart& chart, FieldId id) {
  return chart.*kFieldTexts[static_cast<std::size_t>(id)];
}

}  // namespace zentarile
