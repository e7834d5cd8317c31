// Cards of known charts, as the chart window saves them, for the tests of
// the card file and of the windows over it.
//
//   store::NatalCard anna = test::chartCard("06.08.2008", "12:30");
//   anna.name = "Анна";
#pragma once

#include "core/Chart.h"
#include "core/DateTimeText.h"
#include "store/NatalCard.h"

namespace zentarile::test {

// The card of the chart of `date` and `time`.
inline store::NatalCard chartCard(DateValue date, DateValue time) {
  return store::cardFromChart(computeChart(date, time), date, time);
}

// The same of DATE TIME as typed ("06.08.2008", "12:30").
inline store::NatalCard chartCard(const char* date, const char* time) {
  return chartCard(*parseDate(date), *parseTime(time));
}

}  // namespace zentarile::test
