/*
 * Pairs the signs of two finished charts and reads the result back. compareCharts() builds each
 * row through compareSign(), which takes the signs from comparedSignOf() and both directions from
 * relateSigns(); comparedRow() and relationsOf() then only read those rows. No state is kept
 * between calls.
 */
#include "core/Comparison.h"

#include <algorithm>

#include "core/SignRelation.h"

namespace zentarile {

std::optional<Sign> comparedSignOf(const Chart& chart, FieldId field) {
  switch (field) {
    case FieldId::Year:
      return chart.yearSign;
    case FieldId::Month:
      return chart.monthSign;
    case FieldId::Day:
      // An "изъят" day keeps its number; the roles use it, and so do we.
      return chart.daySign;
    case FieldId::Hour:
      return chart.hourSign;
    default:
      return std::nullopt;
  }
}

std::size_t relationIndex(std::string_view text) {
  // For an unknown text std::find stops at end(), so the difference is 19, one past the last
  // index.
  return static_cast<std::size_t>(std::find(kRelationTexts.begin(), kRelationTexts.end(), text) -
                                  kRelationTexts.begin());
}

Relations relateSigns(std::optional<Sign> a, std::optional<Sign> b) {
  // Must come before the dereferences below: reading an empty optional is undefined.
  if (!a || !b) return {kUndeterminedRelationText, kUndeterminedRelationText};
  return {SignRelation(*a, *b), SignRelation(*b, *a)};
}

bool isComparedSign(FieldId field) {
  return std::find(kComparedSigns.begin(), kComparedSigns.end(), field) != kComparedSigns.end();
}

ComparedSign compareSign(const Chart& a, const Chart& b, FieldId field) {
  ComparedSign row{field, comparedSignOf(a, field), comparedSignOf(b, field), {}, {}, {}, {}};
  // Without this return, another field's two missing signs would give it the undetermined text
  // instead of empty relations.
  if (!isComparedSign(field)) return row;
  row.aText = fieldText(a, field);
  row.bText = fieldText(b, field);
  const Relations relations = relateSigns(row.aSign, row.bSign);
  row.ab = relations.ab;
  row.ba = relations.ba;
  return row;
}

Comparison compareCharts(const Chart& a, const Chart& b) {
  Comparison c{a, b, {}};
  for (std::size_t i = 0; i < kComparedSigns.size(); ++i)
    c.rows[i] = compareSign(a, b, kComparedSigns[i]);
  return c;
}

const ComparedSign& comparedRow(const Comparison& comparison, FieldId field) {
  for (const ComparedSign& row : comparison.rows) {
    if (row.field == field) return row;
  }
  // After compareCharts(), reached only for a field outside kComparedSigns; the returned reference
  // needs some row, and gets the Year one.
  return comparison.rows.front();
}

std::array<Relations, 4> relationsOf(const Comparison& comparison) {
  std::array<Relations, 4> relations;
  for (std::size_t i = 0; i < relations.size(); ++i)
    relations[i] = {comparison.rows[i].ab, comparison.rows[i].ba};
  return relations;
}

}  // namespace zentarile
