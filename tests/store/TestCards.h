// Cards of known charts for the store tests.
#pragma once

#include "core/Chart.h"
#include "core/DateTimeText.h"
#include "store/CardImport.h"
#include "store/NatalCard.h"

namespace zentarile::test {

// The card of the chart of DATE TIME ("06.08.2008", "12:30"), as saved from
// the chart window.
inline store::NatalCard chartCard(const char* date, const char* time) {
  const DateValue d = *parseDate(date);
  const DateValue t = *parseTime(time);
  return store::cardFromChart(computeChart(d, t), d, t);
}

// Fills the card file with `count` cards of one chart ("Имя 0", "Имя 1", ...)
// by one import; false when it could not.
inline bool importCards(store::CardStore& cards, int count) {
  Expected<std::unique_ptr<store::CardImport>> import = store::CardImport::begin(cards);
  if (!import) return false;
  store::NatalCard card = chartCard("06.08.2008", "12:30");
  for (int i = 0; i < count; ++i) {
    card.name = QStringLiteral("Имя %1").arg(i);
    if (!(*import)->add(card)) return false;
  }
  return (*import)->commit().ok();
}

}  // namespace zentarile::test
