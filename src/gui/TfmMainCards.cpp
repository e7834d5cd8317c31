// The chart window's card file: the append Button2Click, the two buttons that
// reach the card file, and reopening a card from it.
#include <QGuiApplication>
#include <QKeySequence>
#include <QPushButton>

#include "gui/CardFileWindow.h"
#include "gui/ErrorDisplay.h"
#include "gui/TfmMain.h"
#include "store/CardFileWorker.h"

namespace zentarile::gui {
namespace {

// Right of the personal roles, below "Акцепт" (Edit11 ends at 232 + 24).
constexpr DesignRect kSaveButton{384, 304, 257, 33};
constexpr DesignRect kCardsButton{384, 352, 257, 33};

}  // namespace

void TfmMain::installCardButtons() {
  Button2 = new QPushButton(tr("Сохранить в картотеку"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  Button2->setToolTip(tr("Сохранить карту в картотеку (Ctrl+S)"));
  placeAt(Button2, kSaveButton);
  Button3 = new QPushButton(tr("Картотека"), this);
  Button3->setObjectName(QStringLiteral("Button3"));
  placeAt(Button3, kCardsButton);
  connect(Button2, &QPushButton::clicked, this, &TfmMain::Button2Click);
  connect(Button3, &QPushButton::clicked, this, [this] {
    if (CardFileWindow* window = cardFileWindow()) {
      window->show();
      window->raise();
      window->activateWindow();
    }
  });
}

TfmMain::~TfmMain() {
  delete cardWindow_;  // before the card file it shows
}

void TfmMain::setCardFileUrl(const QString& url) {
  delete cardWindow_;
  cardWindow_ = nullptr;
  ADOTable1.reset();
  cardFileUrl_ = url;
}

store::CardFileWorker* TfmMain::openCardFile() {
  // Kept once open, or while it is still opening; a failed one is tried again.
  if (ADOTable1 && (ADOTable1->isOpen() || ADOTable1->overdue())) return ADOTable1.get();
  ADOTable1.reset();
  const Expected<store::StoreUrl> url = store::StoreUrl::parse(cardFileUrl_);
  if (!url) {
    ErrorDisplay::showError(QString::fromStdString(url.error()));
    return nullptr;
  }
  auto table = std::make_unique<store::CardFileWorker>(*url);
  // A call that outlasted its wait still says how it ended.
  connect(table.get(), &store::CardFileWorker::lateOutcome, this, &ErrorDisplay::showError);
  // Opened on first use, never at start-up: a card file that is slow or
  // missing costs at most the connection timeout, and only when it is used.
  if (const Expected<store::Done> opened = table->open(store::savingMode(*url)); !opened) {
    ErrorDisplay::showError(QString::fromStdString(opened.error()));
    // Still opening: kept, so that the next use waits behind it instead of
    // opening a second connection.
    if (table->overdue()) ADOTable1 = std::move(table);
    return nullptr;
  }
  ADOTable1 = std::move(table);
  return ADOTable1.get();
}

CardFileWindow* TfmMain::cardFileWindow() {
  if (cardWindow_ != nullptr && cardWindow_->isVisible()) return cardWindow_;
  store::CardFileWorker* table = openCardFile();
  if (table == nullptr) return nullptr;
  if (cardWindow_ == nullptr) {
    cardWindow_ = new CardFileWindow(table, this);
    connect(cardWindow_, &CardFileWindow::openCard, this, &TfmMain::reopenCard);
  }
  // Read afresh each time it comes up: others may share the card file.
  if (!cardWindow_->reload()) return nullptr;
  return cardWindow_;
}

void TfmMain::Button2Click() {
  // The card file may keep us waiting (another writer, a slow server): the
  // window keeps painting meanwhile, and says what it waits for.
  BusyNote busy(*this, tr("Сохранение в картотеку…"));
  store::CardFileWorker* table = openCardFile();
  if (table == nullptr) return busy.end(tr("Не сохранено"));
  // The members as they are; the chart is not recomputed first.
  store::NatalCard card = this->card();
  if (shownCard_ && shownCard_->id > 0 && table->canEdit()) {
    const QString name = store::personName(*shownCard_);
    const QString question =
        name.isEmpty()
            ? tr("Эта карта открыта из картотеки. Обновить её карточку?\n«Нет» сохранит новую "
                 "карточку.")
            : tr("Эта карта открыта из картотеки: «%1». Обновить её карточку?\n«Нет» сохранит "
                 "новую карточку.")
                  .arg(name);
    if (ErrorDisplay::confirm(question))
      return busy.end(updateReopenedCard(*table, card) ? tr("Карточка обновлена в картотеке")
                                                       : tr("Не сохранено"));
  }
  const Expected<qint64> id =
      table->call<qint64>([card](store::CardStore& cards) { return cards.append(card); });
  if (!id) {
    busy.end(tr("Не сохранено"));
    ErrorDisplay::showError(QString::fromStdString(id.error()));
    return;
  }
  busy.end(tr("Сохранено в картотеку"));
  card.id = *id;
  if (!table->hasBirthColumns()) card.birthDate = card.birthTime = QString();
  if (!table->hasZoneColumn()) card.birthZone = QString();
  if (cardWindow_ != nullptr && cardWindow_->isVisible()) {
    cardWindow_->addSavedCard(card);
  } else if (cardFileWindow() == nullptr) {  // read afresh, the new card included
    return;
  }
  // Naming the card is the next step: its name cell is ready for typing.
  cardWindow_->editNewestName();
}

bool TfmMain::updateReopenedCard(store::CardFileWorker& table, const store::NatalCard& card) {
  const qint64 id = shownCard_->id;
  const Expected<store::Done> updated = table.call<store::Done>(
      [id, card](store::CardStore& cards) { return cards.updateChart(id, card); });
  if (!updated) {
    ErrorDisplay::showError(QString::fromStdString(updated.error()));
    return false;
  }
  if (cardWindow_ != nullptr && cardWindow_->isVisible()) cardWindow_->reload();
  return true;
}

void TfmMain::reopenCard(const store::NatalCard& card) {
  if (!store::cardBirth(card)) return;
  // Into the birth-data window, then as if "Ввод" were pressed; showBirth()
  // takes the card's name along when the birth data arrive unchanged.
  pendingCard_ = card;
  emit reopenBirth(store::displayBirthDate(card),
                   card.birthTime.isEmpty() ? QStringLiteral("00:00") : card.birthTime,
                   card.birthZone);
  pendingCard_.reset();
}

void TfmMain::setCardFileNote(const QString& note) {
  cardFileNote_ = note;
  updateShownBirth();
}

TfmMain::BusyNote::BusyNote(TfmMain& window, const QString& note) : window_(window) {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  window_.setCardFileNote(note);
}

void TfmMain::BusyNote::end(const QString& outcome) {
  if (ended_) return;
  ended_ = true;
  QGuiApplication::restoreOverrideCursor();
  window_.setCardFileNote(outcome);
}

TfmMain::BusyNote::~BusyNote() {
  end(QString());
}

}  // namespace zentarile::gui
