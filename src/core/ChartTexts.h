// Where the texts of a chart are kept: every sign name, zodiac name, role
// name and the texts of what is undetermined, each at the start of a slot of
// kChartTextSlot bytes in one table. Whatever a text's length, a writer may
// copy its whole slot at once and step on by the text's length: one copy of
// a fixed size instead of one by length, which mispredicts on nearly every
// text of a row of output.
//
//   const std::string_view t = chart.monthText;
//   if (isChartText(t)) {
//     std::memcpy(to, t.data(), kChartTextSlot);   // room for the slot at `to`
//     to += t.size();
//   }
//
// The tables of the chart name their texts through chartText("..."), which
// finds the text's slot while compiling: a text missing here does not build.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

namespace zentarile {

inline constexpr std::size_t kChartTextSlot = 32;

namespace detail {

inline constexpr std::array<std::string_view, 45> kChartTextList = {
    // The signs, by number.
    "Крыса", "Бык", "Тигр", "Кот", "Дракон", "Змея", "Лошадь", "Коза", "Обезъяна", "Петух",
    "Собака", "Кабан",
    // A day the calendar change took out.
    "изъят",
    // The zodiac.
    "Козерог", "Водолей", "Рыбы", "Овен", "Телец", "Близнецы", "Рак", "Лев", "Дева", "Весы",
    "Скорпион", "Стрелец",
    // The roles.
    "Шут-", "Рыцарь-", "Аристократ+", "Профессор+", "Вождь+", "Ферзь", "Вождь+5", "Профессор+4",
    "Рыцарь+", "Шут+", "КОРОЛЬ", "Аристократ-", "Профессор-4", "Вождь-5", "Вождь-", "Профессор-",
    "Вектор", "Вн.Вектор",
    // What is undetermined without an hour.
    "Не определен", "Не определено"};

struct ChartTextSlots {
  char bytes[kChartTextList.size() * kChartTextSlot];
};

inline constexpr ChartTextSlots kChartTextSlots = [] {
  ChartTextSlots table{};
  for (std::size_t i = 0; i < kChartTextList.size(); ++i) {
    const std::string_view text = kChartTextList[i];
    if (text.size() > kChartTextSlot) throw "a chart text is longer than its slot";
    for (std::size_t k = 0; k < text.size(); ++k) table.bytes[i * kChartTextSlot + k] = text[k];
  }
  return table;
}();

}  // namespace detail

// The text kept in its slot; a text that is not kept there fails to compile.
consteval std::string_view chartText(std::string_view text) {
  for (std::size_t i = 0; i < detail::kChartTextList.size(); ++i) {
    if (detail::kChartTextList[i] == text)
      return {detail::kChartTextSlots.bytes + i * kChartTextSlot, text.size()};
  }
  throw "not a chart text";
}

// Whether `text` starts a slot, so that its whole slot may be read.
inline bool isChartText(std::string_view text) {
  const char* const first = detail::kChartTextSlots.bytes;
  const char* const end = first + sizeof detail::kChartTextSlots.bytes;
  return std::less_equal<>{}(first, text.data()) && std::less<>{}(text.data(), end) &&
         static_cast<std::size_t>(text.data() - first) % kChartTextSlot == 0;
}

}  // namespace zentarile
