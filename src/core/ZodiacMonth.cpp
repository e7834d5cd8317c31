#include "core/ZodiacMonth.h"

#include <array>

#include "core/ChartTexts.h"

namespace zentarile {
namespace {

// Day `boundary` and later belong to the later part of the month.
struct MonthRow {
  unsigned boundary;
  std::string_view zodiacBefore;
  std::string_view zodiacFrom;
  int signBefore;
  int signFrom;
};

constexpr std::array<MonthRow, 12> kMonthTable = {{
    // N   zodiac, day below N  zodiac, day N and later  sign below  sign from
    {20, slotText("Козерог"), slotText("Водолей"), 10, 11},  // January
    {20, slotText("Водолей"), slotText("Рыбы"), 11, 12},     // February (20, not 19)
    {20, slotText("Рыбы"), slotText("Овен"), 12, 1},         // March (20, not 21)
    {20, slotText("Овен"), slotText("Телец"), 1, 2},         // April
    {21, slotText("Телец"), slotText("Близнецы"), 2, 3},     // May
    {21, slotText("Близнецы"), slotText("Рак"), 3, 4},       // June
    {22, slotText("Рак"), slotText("Лев"), 4, 5},            // July (22, not 23)
    {23, slotText("Лев"), slotText("Дева"), 5, 6},           // August
    {23, slotText("Дева"), slotText("Весы"), 6, 7},          // September
    {23, slotText("Весы"), slotText("Скорпион"), 7, 8},      // October
    {23, slotText("Скорпион"), slotText("Стрелец"), 8, 9},   // November (23, not 22)
    {22, slotText("Стрелец"), slotText("Козерог"), 9, 10},   // December
}};

// Both entry points in one body; kRecord chooses at compile time whether the
// steps are written.
template <bool kRecord>
ZodiacMonthResult zodiacMonthOf(CivilDate birth, [[maybe_unused]] ZodiacMonthSteps* steps) {
  // A CivilDate from a date value always has a month in [1, 12]; clamp anyway
  // so that a hand-made one cannot index past the table.
  const unsigned month = birth.month < 1 ? 1u : (birth.month > 12 ? 12u : birth.month);
  const MonthRow& row = kMonthTable[month - 1];
  const bool later = birth.day >= row.boundary;
  const ZodiacMonthResult result = later
                                       ? ZodiacMonthResult{row.zodiacFrom, Sign(row.signFrom)}
                                       : ZodiacMonthResult{row.zodiacBefore, Sign(row.signBefore)};
  if constexpr (kRecord)
    *steps = {month, birth.day, row.boundary, later, result.zodiac, result.monthSign};
  return result;
}

}  // namespace

ZodiacMonthResult zodiacMonth(CivilDate birth) {
  return zodiacMonthOf<false>(birth, nullptr);
}

ZodiacMonthResult zodiacMonth(CivilDate birth, ZodiacMonthSteps& steps) {
  return zodiacMonthOf<true>(birth, &steps);
}

}  // namespace zentarile
