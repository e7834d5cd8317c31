// SignRelation names the relation between two signs of a chart: an ordered
// pair of sign numbers gives one of eighteen fixed texts. The order matters.
//
//   SignRelation(Sign(2), Sign(1));   // "Шут-"
//   SignRelation(Sign(1), Sign(2));   // "Шут+"
//   SignRelation(Sign(7), Sign(1));   // "Вектор"     (a pair of the ring)
//   SignRelation(Sign(1), Sign(7));   // "Вн.Вектор"  (the same pair reversed)
//
// The text depends on the plain difference first - second (not reduced mod
// 12), except for the 24 pairs of the "Вектор" ring, which override it.
// A number outside 1 to 12 gives an empty text.
#pragma once

#include <string_view>

#include "core/ChartTrace.h"
#include "core/Sign.h"

namespace zentarile {

std::string_view SignRelation(Sign first, Sign second);
// The same text, and in `steps` the difference, its row's text and the pair
// row that replaced it, if any.
std::string_view SignRelation(Sign first, Sign second, RelationSteps& steps);

}  // namespace zentarile
