// Cards of known charts for the store tests.
#pragma once

#include "core/Chart.h"
#include "core/DateTimeText.h"
#include "store/NatalCard.h"

namespace zentarile::test {

// The card of the chart of DATE TIME ("06.08.2008", "12:30"), as saved from
// the chart window.
inline store::NatalCard chartCard(const char* date, const char* time) {
  const DateValue d = *parseDate(date);
  const DateValue t = *parseTime(time);
  return store::cardFromChart(computeChart(d, t), d, t);
}

}  // namespace zentarile::test
