// Two people side by side: the four signs of each chart (Год, Месяц, День,
// Час) and, sign by sign, how A's sign relates to B's and B's to A's.
//
//   const Comparison c = compareCharts(a.chart, b.chart);  // two births drawn up
//   // a 06.08.2008 12:30, b 15.03.1985 09:05:
//   //            A            B             A → B       B → A
//   c.rows[0];  // Год   Крыса (1)    Бык (2)      "Шут+"      "Шут-"
//   c.rows[1];  // Месяц Дракон (5)   Кабан (12)   "Вектор"    "Вн.Вектор"  (a pair of the ring)
//   c.rows[2];  // День  Обезъяна (9) Петух (10)   "Шут+"      "Шут-"
//   c.rows[3];  // Час   Лошадь (7)   Обезъяна (9) "Рыцарь+"   "Рыцарь-"
//   comparedRow(c, FieldId::Month).ab;  // "Вектор": a row found by its sign
//
// The relation reads from the first-named sign to the other, as SignRelation
// does: ab = SignRelation(A's sign, B's sign), ba = SignRelation(B's, A's).
// A removed day ("изъят", 22 to 31 October 1582) still has its sign number
// and relates through it, as in the chart's own roles. When either hour is
// undetermined, both hour relations read "Не определен".
//
// It compares the charts as they were drawn up (core/BirthChart.h), never
// a chart computed again from a date and a time: an old-style birth names
// its day where the chart of its day alone would not.
//
// Like computeChart(), nothing here allocates: every text is a reference to
// a constant and lives as long as the program. No input fails.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/Chart.h"
#include "core/ChartFields.h"
#include "core/DateTimeText.h"
#include "core/Sign.h"

namespace zentarile {

// The hour relations when either hour is undetermined.
inline constexpr std::string_view kUndeterminedRelationText = "Не определен";

// Every text a relation of two people can read: SignRelation's eighteen, in
// the order the relation table lists them, and last the one of an
// undetermined hour.
inline constexpr std::array<std::string_view, 19> kRelationTexts = {
    "КОРОЛЬ",
    "Шут-",
    "Шут+",
    "Рыцарь-",
    "Рыцарь+",
    "Аристократ-",
    "Аристократ+",
    "Профессор-4",
    "Профессор+4",
    "Вождь-5",
    "Вождь+5",
    "Ферзь",
    "Вождь-",
    "Вождь+",
    "Профессор-",
    "Профессор+",
    "Вектор",
    "Вн.Вектор",
    kUndeterminedRelationText,
};
// The place of `text` in kRelationTexts; kRelationTexts.size() for any other text.
std::size_t relationIndex(std::string_view text);

// The four signs compared, in the order the comparison lists them. Their
// labels ("Год", ...) and file keys ("year", ...) are those of ChartFields.
inline constexpr std::array<FieldId, 4> kComparedSigns = {FieldId::Year, FieldId::Month,
                                                          FieldId::Day, FieldId::Hour};

// One sign of both charts.
struct ComparedSign {
  FieldId field;              // Year, Month, Day or Hour
  std::optional<Sign> aSign;  // empty only for an undetermined hour
  std::optional<Sign> bSign;
  std::string_view aText;  // a sign name, "изъят" or "Не определен"
  std::string_view bText;
  std::string_view ab;  // SignRelation(A, B), or "Не определен"
  std::string_view ba;  // SignRelation(B, A), or "Не определен"
};

struct Comparison {
  Chart a;
  Chart b;
  std::array<ComparedSign, 4> rows;  // in the order of kComparedSigns
};

// True for the four fields kComparedSigns lists.
bool isComparedSign(FieldId field);

// The sign of `chart` a comparison relates on `field` (one of
// kComparedSigns): nothing for an undetermined hour, or for another field.
std::optional<Sign> comparedSignOf(const Chart& chart, FieldId field);

// How one person's sign relates to another's and back, the one rule every
// comparison follows: SignRelation each way, or "Не определен" both ways
// when either sign is missing (an undetermined hour).
struct Relations {
  std::string_view ab;  // SignRelation(a, b)
  std::string_view ba;  // SignRelation(b, a)
  friend bool operator==(const Relations&, const Relations&) = default;
};
Relations relateSigns(std::optional<Sign> a, std::optional<Sign> b);

// One sign of both charts; `field` must be one of kComparedSigns (any other
// gives a row with no signs and empty texts).
ComparedSign compareSign(const Chart& a, const Chart& b, FieldId field);

Comparison compareCharts(const Chart& a, const Chart& b);

// The row of `field`; `field` must be one of kComparedSigns.
const ComparedSign& comparedRow(const Comparison& comparison, FieldId field);

// The relations of the four rows, in the order of kComparedSigns.
std::array<Relations, 4> relationsOf(const Comparison& comparison);

}  // namespace zentarile
