/*
 * Turns a card into a sheet in one step: store::cardBirth() decides whether a chart is possible,
 * and its empty result becomes the error.
 */
#include "CardSheet.h"

namespace zentarile::sheet {

Expected<ChartSheet> cardSheet(const store::NatalCard& card) {
  const std::optional<store::CardBirth> birth = store::cardBirth(card);
  if (!birth) {
    return Error{"the card has no birth date and time saved with it, so its chart cannot be drawn"};
  }
  return chartSheet(birth->date, birth->time, personName(card.name, card.familyName));
}

}  // namespace zentarile::sheet
