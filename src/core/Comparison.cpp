#include "core/Comparison.h"

#include <algorithm>

#include "core/SignRelation.h"

namespace zentarile {
namespace {

std::optional<Sign> signOf(const Chart& chart, FieldId field) {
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

}  // namespace

bool isComparedSign(FieldId field) {
  return std::find(kComparedSigns.begin(), kComparedSigns.end(), field) != kComparedSigns.end();
}

ComparedSign compareSign(const Chart& a, const Chart& b, FieldId field) {
  ComparedSign row{field, signOf(a, field), signOf(b, field), {}, {}, {}, {}};
  if (!isComparedSign(field)) return row;
  row.aText = fieldText(a, field);
  row.bText = fieldText(b, field);
  if (row.aSign && row.bSign) {
    row.ab = SignRelation(*row.aSign, *row.bSign);
    row.ba = SignRelation(*row.bSign, *row.aSign);
  } else {
    row.ab = kUndeterminedRelationText;
    row.ba = kUndeterminedRelationText;
  }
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
  return comparison.rows.front();
}

}  // namespace zentarile
