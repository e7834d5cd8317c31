// The chart window's two buttons that reach the card file; the card file
// itself is the session's (CardFileSession.h).
#include <QEvent>
#include <QKeySequence>
#include <QPushButton>

#include "gui/CardFileSession.h"
#include "gui/TfmMain.h"

namespace zentarile::gui {
namespace {

// A double-click on a button is one press: the second click of it would
// save the card a second time.
class OnePressPerDoubleClick : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick) return true;
    return QObject::eventFilter(watched, event);
  }
};

// Right of the personal roles, below "Акцепт" (Edit11 ends at 232 + 24).
constexpr DesignRect kSaveButton{384, 304, 257, 33};
constexpr DesignRect kCardsButton{384, 352, 257, 33};

}  // namespace

void TfmMain::installCardButtons(const QString& cardFileUrl) {
  cards_ = std::make_unique<CardFileSession>(cardFileUrl, this);
  Button2 = new QPushButton(tr("Сохранить в картотеку"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  Button2->setToolTip(tr("Сохранить карту в картотеку (Ctrl+S)"));
  placeAt(Button2, kSaveButton);
  Button3 = new QPushButton(tr("Картотека"), this);
  Button3->setObjectName(QStringLiteral("Button3"));
  placeAt(Button3, kCardsButton);
  Button2->installEventFilter(new OnePressPerDoubleClick(Button2));
  connect(Button2, &QPushButton::clicked, this, &TfmMain::Button2Click);
  connect(Button3, &QPushButton::clicked, cards_.get(), &CardFileSession::showWindow);
  // The button is off while a save waits for the card file's answer.
  connect(cards_.get(), &CardFileSession::savingChanged, Button2,
          [this](bool saving) { Button2->setEnabled(!saving); });
  connect(cards_.get(), &CardFileSession::noteChanged, this, &TfmMain::updateShownBirth);
  connect(cards_.get(), &CardFileSession::reopenBirth, this, &TfmMain::reopenBirth);
}

TfmMain::~TfmMain() {
  cards_.reset();  // the card-file window before the rest of this window
}

void TfmMain::setCardFileUrl(const QString& url) {
  cards_->setUrl(url);
}

void TfmMain::setCardFilePatience(std::chrono::milliseconds patience) {
  cards_->setPatience(patience);
}

CardFileWindow* TfmMain::cardFileWindow() {
  return cards_->window();
}

void TfmMain::Button2Click() {
  // The members as they are; the chart is not recomputed first.
  cards_->save(card());
}

void TfmMain::lendReopenedCard(const Birth& birth, const QString& zone,
                               const std::optional<CivilDate>& oldStyleDate) {
  // A reopened card lends the chart its name, comment and owner for as long
  // as its own birth data are on show: the name must never stand beside
  // another person's chart.
  switch (cards_->birthShown(birth, zone, oldStyleDate)) {
    case CardFileSession::Shown::Reopened: {
      const store::NatalCard& card = *cards_->shownCard();
      cardName = card.name;
      cardFamilyName = card.familyName;
      cardComment = card.comment;
      cardOwner = card.owner;
      break;
    }
    case CardFileSession::Shown::Dropped:
      cardName.clear();
      cardFamilyName.clear();
      cardComment.clear();
      cardOwner = false;
      break;
    case CardFileSession::Shown::Kept:
      break;
  }
}

}  // namespace zentarile::gui
