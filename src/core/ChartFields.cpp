/*
 * Finds a field's table entry by its id.
 */
#include "core/ChartFields.h"

namespace zentarile {

const ChartField& chartField(FieldId id) {
  for (const ChartField& f : kChartFields) {
    if (f.id == id) return f;
  }
  // Only an id outside FieldId's enumerators gets here, yielding Day.
  return kChartFields.front();
}

}  // namespace zentarile
