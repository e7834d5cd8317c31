// The chart's texts, the one list of them: every text a result can read
// (the sign, zodiac and role names and the texts of what is undetermined),
// the results' captions, and the labels of the birth data printed beside a
// chart, in Russian, as core writes them and the card file keeps them. The
// tables of the chart name their texts from it, and the windows, the sheets
// and the command line translate exactly these (lang/ChartTranslation.h);
// lupdate reads the marks below.
//
//   isChartText("Обезъяна")   // true
//   isChartText("Год ")       // true: a caption as the chart window shows it
//   isChartText("Анна")       // false: a name is shown as typed
//
// A result's text is kept at the start of a slot of kChartTextSlot bytes in
// one table. Whatever a text's length, a writer may copy its whole slot at
// once and step on by the text's length: one copy of a fixed size instead of
// one by length, which mispredicts on nearly every text of a row of output.
//
//   const std::string_view t = chart.monthText;
//   if (startsTextSlot(t)) {
//     std::memcpy(to, t.data(), kChartTextSlot);   // room for the slot at `to`
//     to += t.size();
//   }
//
// The tables of the chart name their results' texts through slotText("..."),
// which finds the text's slot while compiling: a text missing here does not
// build.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

#include "core/TranslationMark.h"

namespace zentarile {

// The translation context of every chart text.
inline constexpr char kChartTextContext[] = "ChartText";

// The results' texts come first: kResultTextCount of them, each in a slot.
inline constexpr std::size_t kResultTextCount = 45;

inline constexpr std::array<std::string_view, 66> kChartTexts = {
    // The signs, by number.
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Крыса"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Бык"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Тигр"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Кот"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Дракон"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Змея"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Лошадь"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Коза"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Обезъяна"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Петух"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Собака"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Кабан"),
    // A day the calendar change took out.
    ZENTARILE_TRANSLATE_NOOP("ChartText", "изъят"),
    // The zodiac, January's first sign on.
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Козерог"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Водолей"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Рыбы"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Овен"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Телец"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Близнецы"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Рак"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Лев"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Дева"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Весы"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Скорпион"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Стрелец"),
    // The relation texts of the roles.
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Шут-"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Рыцарь-"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Аристократ+"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Профессор+"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Вождь+"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Ферзь"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Вождь+5"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Профессор+4"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Рыцарь+"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Шут+"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "КОРОЛЬ"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Аристократ-"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Профессор-4"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Вождь-5"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Вождь-"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Профессор-"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Вектор"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Вн.Вектор"),
    // What is undetermined without an hour.
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Не определен"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Не определено"),

    // The captions of the results (ChartFields.h), as the chart window shows
    // them (trailing space and " :" included) and as labels elsewhere.
    ZENTARILE_TRANSLATE_NOOP("ChartText", "День :"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "День"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Год "),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Год"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Зодиак"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Месяц "),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Месяц"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Час"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Аверс"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Реверс"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Cтрес-реактивность"),  // a Latin C first, as shown
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Позиционирование"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Синхрон"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Акцепт"),
    // The birth data beside a chart, as the command line prints them: the
    // date (with the new-style day of an old-style one) and time, the place
    // of birth, the summer time taken off there ("нет": none) and the date
    // and time the chart was computed from.
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Дата рождения"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Новый стиль"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Время"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Часовой пояс"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Летнее время"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "нет"),
    ZENTARILE_TRANSLATE_NOOP("ChartText", "Расчёт по"),
};

// The text of the list that reads `russian`, as the list keeps it (its data
// ends in a NUL and lives as long as the program), or null when `russian` is
// none of the chart's texts.
constexpr const char* findChartText(std::string_view russian) {
  for (std::string_view text : kChartTexts) {
    if (text == russian) return text.data();
  }
  return nullptr;
}

// Whether `russian` is one of the chart's texts.
constexpr bool isChartText(std::string_view russian) {
  return findChartText(russian) != nullptr;
}

inline constexpr std::size_t kChartTextSlot = 32;

namespace detail {

struct ChartTextSlots {
  char bytes[kResultTextCount * kChartTextSlot];
};

inline constexpr ChartTextSlots kChartTextSlots = [] {
  ChartTextSlots table{};
  for (std::size_t i = 0; i < kResultTextCount; ++i) {
    const std::string_view text = kChartTexts[i];
    // A NUL after each text, as after the list's own.
    if (text.size() >= kChartTextSlot) throw "a result's text is longer than its slot";
    for (std::size_t k = 0; k < text.size(); ++k) table.bytes[i * kChartTextSlot + k] = text[k];
  }
  return table;
}();

}  // namespace detail

// A result's text kept in its slot; a text that is none of the results'
// fails to compile.
consteval std::string_view slotText(std::string_view text) {
  for (std::size_t i = 0; i < kResultTextCount; ++i) {
    if (kChartTexts[i] == text)
      return {detail::kChartTextSlots.bytes + i * kChartTextSlot, text.size()};
  }
  throw "not a result's text";
}

// Whether `text` starts a slot, so that its whole slot may be read.
inline bool startsTextSlot(std::string_view text) {
  const char* const first = detail::kChartTextSlots.bytes;
  const char* const end = first + sizeof detail::kChartTextSlots.bytes;
  return std::less_equal<>{}(first, text.data()) && std::less<>{}(text.data(), end) &&
         static_cast<std::size_t>(text.data() - first) % kChartTextSlot == 0;
}

}  // namespace zentarile
