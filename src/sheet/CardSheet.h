// The sheet of a saved card: its chart drawn afresh from the birth data saved
// with it, under the name and family name on the card.
//
//   store::NatalCard card = ...;          // Анна Петрова, 2008-08-06 12:30
//   Expected<ChartSheet> s = cardSheet(card);
//   s->name;                              // "Анна Петрова"
//
// A card from a table without birth data (or with birth data that is not a
// real date) cannot be drawn: the error says so.
#pragma once

#include "ChartSheet.h"
#include "Expected.h"
#include "NatalCard.h"

namespace zentarile::sheet {

Expected<ChartSheet> cardSheet(const store::NatalCard& card);

}  // namespace zentarile::sheet
