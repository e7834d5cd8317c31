// The chart window's "Сравнить…": the chart on screen (A) against a card
// chosen from the card file (B), in a comparison window.
#include <QPushButton>

#include "gui/CardChoiceDialog.h"
#include "gui/CardFileSession.h"
#include "gui/ComparisonWindow.h"
#include "gui/ErrorDisplay.h"
#include "gui/TfmMain.h"
#include "store/CardFileWorker.h"

namespace zentarile::gui {
namespace {

// Right of the personal roles, between "Акцепт" (Edit11 ends at 232 + 24)
// and "Сохранить в картотеку" (from 304), as wide as the buttons below.
constexpr DesignRect kCompareButton{384, 264, 257, 33};

}  // namespace

void TfmMain::installCompareButton() {
  CompareButton = new QPushButton(tr("Сравнить…"), this);
  CompareButton->setObjectName(QStringLiteral("CompareButton"));
  CompareButton->setToolTip(tr("Сравнить эту карту с картой из картотеки"));
  placeAt(CompareButton, kCompareButton);
  connect(CompareButton, &QPushButton::clicked, this, [this] { compareWithCard(); });
}

ComparisonWindow* TfmMain::compareWithCard() {
  store::CardFileWorker* table = cards_->open();
  if (table == nullptr) return nullptr;
  // A card without birth data has no chart to compare: one with is enough
  // to offer a choice, found without reading the others.
  store::CardQuery born;
  born.withBirth = true;
  const Expected<std::vector<store::NatalCard>> any = table->call<std::vector<store::NatalCard>>(
      [born](store::CardStore& cards) { return cards.cardPage(born, 0, 1); });
  if (!any) {
    ErrorDisplay::showError(QString::fromStdString(any.error()));
    return nullptr;
  }
  if (any->empty()) {
    ErrorDisplay::showError(tr("В картотеке нет карты с датой рождения, чтобы сравнить"));
    return nullptr;
  }
  const std::optional<store::NatalCard> card =
      chooseCard(this, table, tr("Сравнить с картой из картотеки"));
  if (!card) return nullptr;
  Expected<BirthChart> birth = store::cardBirthChart(*card, {0, false});
  if (!birth) return nullptr;  // never offered
  auto* window = new ComparisonWindow(this);
  window->setWindowFlag(Qt::Window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  // The chart on show, a candidate too: the comparison names its own date and time.
  window->setPeople({store::personName(cardName, cardFamilyName), shown_},
                    {store::personName(*card), std::move(*birth)});
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace zentarile::gui
