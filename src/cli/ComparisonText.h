// Two people compared, as the command line shows them: `compare` and
// `cards compare` print the same text and the same JSON.
//
//   A: 06.08.2008 12:30
//   B: 29.09.1985 02:30, Europe/Moscow; Летнее время: −1 ч, расчёт по 01:30
//
//          A         B         A → B    B → A
//   Год    Крыса     Бык       Шут+     Шут-
//   Месяц  Дракон    Кабан     Вектор   Вн.Вектор
//   День   Обезъяна  Петух     Шут+     Шут-
//   Час    Лошадь    Обезъяна  Рыцарь+  Рыцарь-
//
// In JSON, {"a": CHART, "b": CHART, "relations": {"year": {"ab": "Шут+",
// "ba": "Шут-"}, "month": {...}, "day": {...}, "hour": {...}}}, where CHART
// is the object `chart --json` prints (ChartJson.h).
#pragma once

#include <array>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>

#include "core/BirthChart.h"
#include "core/Comparison.h"

namespace zentarile::cli {

// One person of a comparison: the birth as typed, and what to call them.
struct ComparedPerson {
  std::string date;  // as given, e.g. "06.08.2008"
  std::string time;  // as given, "00:00" when none was
  std::string who;   // shown before the birth data ("card 3 Анна"); may be empty
  // The birth drawn up (core/BirthChart.h): its place, its summer time and
  // the chart compared.
  BirthChart birth = {};
};

// A person as one argument: a date, optionally followed by a space and a
// time. Leading spaces belong to the date, and the date ends at the first
// space after it; what follows that space is the time ("00:00" when there
// is none, or only spaces).
//   personFromArgument("06.08.2008 12:30")  // {"06.08.2008", "12:30"}
//   personFromArgument("01.01.1990")        // {"01.01.1990", "00:00"}
ComparedPerson personFromArgument(std::string_view argument);

void printComparisonText(std::ostream& out, const ComparedPerson& a, const ComparedPerson& b,
                         const Comparison& comparison);
// One person's line of that text, after `label` ("A", "3"):
//   "A: card 3 Анна, 06.08.2008 12:30"
void printComparedPerson(std::ostream& out, std::string_view label, const ComparedPerson& person);
void printComparisonJson(std::ostream& out, const ComparedPerson& a, const ComparedPerson& b,
                         const Comparison& comparison);
// The "relations" of that JSON: {"year": {"ab": ..., "ba": ...}, ...}, the
// rows in the order of kComparedSigns; those of `signs` only when given.
nlohmann::ordered_json relationsJson(const std::array<Relations, 4>& relations,
                                     std::span<const FieldId> signs = kComparedSigns);

}  // namespace zentarile::cli
