#include "CardSheet.h"

#include <QStringList>

namespace zentarile::sheet {

Expected<ChartSheet> cardSheet(const store::NatalCard& card) {
  const std::optional<store::CardBirth> birth = store::cardBirth(card);
  if (!birth) {
    return Error{"the card has no birth date and time saved with it, so its chart cannot be drawn"};
  }
  QStringList name;
  for (const QString& part : {card.name.trimmed(), card.familyName.trimmed()}) {
    if (!part.isEmpty()) name << part;
  }
  return chartSheet(birth->date, birth->time, name.join(QLatin1Char(' ')));
}

}  // namespace zentarile::sheet
