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

// One sign of both charts; `field` must be one of kComparedSigns (any other
// gives a row with no signs and empty texts).
ComparedSign compareSign(const Chart& a, const Chart& b, FieldId field);

Comparison compareCharts(const Chart& a, const Chart& b);

// The row of `field`; `field` must be one of kComparedSigns.
const ComparedSign& comparedRow(const Comparison& comparison, FieldId field);

}  // namespace zentarile
