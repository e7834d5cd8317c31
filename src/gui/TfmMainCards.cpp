// The chart window's card file: the append Button2Click, the two buttons that
// reach the card file, and reopening a card from it.
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPushButton>

#include "gui/CardFileWindow.h"
#include "gui/ErrorDisplay.h"
#include "gui/TfmMain.h"
#include "store/CardFileWorker.h"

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

// Every way out of a save gives the button back, unless the card file has
// not answered yet: then its late answer does.
class SaveUnderWay {
 public:
  SaveUnderWay(QPushButton* button, const store::CardFileWorker* const* table)
      : button_(button), table_(table) {
    button_->setEnabled(false);
  }
  ~SaveUnderWay() {
    if (*table_ == nullptr || !(*table_)->overdue()) button_->setEnabled(true);
  }
  SaveUnderWay(const SaveUnderWay&) = delete;
  SaveUnderWay& operator=(const SaveUnderWay&) = delete;

 private:
  QPushButton* button_;
  const store::CardFileWorker* const* table_;
};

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
  Button2->installEventFilter(new OnePressPerDoubleClick(Button2));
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
  auto table = std::make_unique<store::CardFileWorker>(*url, cardFilePatience_);
  // A call that outlasted its wait still says how it ended, once.
  connect(table.get(), &store::CardFileWorker::lateOutcome, this,
          [](const QString& message, bool succeeded) {
            if (succeeded) {
              ErrorDisplay::showInformation(message);
            } else {
              ErrorDisplay::showError(message);
            }
          });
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
  // One save at a time: the button is off until the card file has answered.
  if (!Button2->isEnabled()) return;
  store::CardFileWorker* table = nullptr;
  const SaveUnderWay underWay(Button2, &table);
  // The card file may keep us waiting (another writer, a slow server): the
  // window keeps painting meanwhile, and says what it waits for.
  BusyNote busy(*this, tr("Сохранение в картотеку…"));
  table = openCardFile();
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
    if (ErrorDisplay::confirm(question)) {
      if (updateReopenedCard(*table, card)) return busy.end(tr("Карточка обновлена в картотеке"));
      return busy.end(table->overdue() ? tr("Сохранение ещё идёт…") : tr("Не сохранено"));
    }
  }
  const Expected<qint64> id = table->call<qint64>(
      [card](store::CardStore& cards) { return cards.append(card); },
      [this, card](const Expected<qint64>& late) {
        Button2->setEnabled(true);
        if (!late) {
          setCardFileNote(tr("Не сохранено"));
          ErrorDisplay::showError(QString::fromStdString(late.error()));
          return;
        }
        setCardFileNote(tr("Сохранено в картотеку"));
        ErrorDisplay::showInformation(
            tr("Карточка сохранена в картотеку: картотека ответила с опозданием"));
        showSavedCard(card, *late);
      });
  if (!id) {
    // Not answered yet: the outcome comes later, and the button waits for it.
    busy.end(table->overdue() ? tr("Сохранение ещё идёт…") : tr("Не сохранено"));
    ErrorDisplay::showError(QString::fromStdString(id.error()));
    return;
  }
  busy.end(tr("Сохранено в картотеку"));
  showSavedCard(card, *id);
}

void TfmMain::showSavedCard(store::NatalCard card, qint64 id) {
  store::CardFileWorker* table = ADOTable1.get();
  if (table == nullptr) return;
  card.id = id;
  if (!table->hasBirthColumns()) card.birthDate = card.birthTime = QString();
  if (!table->hasZoneColumn()) card.birthZone = QString();
  if (cardWindow_ != nullptr && cardWindow_->isVisible()) {
    cardWindow_->addSavedCard(card);
  } else if (cardFileWindow() == nullptr) {  // read afresh, the new card included
    return;
  }
  // Naming the card is the next step: its name cell is ready for typing,
  // on its own row wherever the sort puts it.
  cardWindow_->editNameOf(id);
}

bool TfmMain::updateReopenedCard(store::CardFileWorker& table, const store::NatalCard& card) {
  const qint64 id = shownCard_->id;
  const Expected<store::Done> updated = table.call<store::Done>(
      [id, card](store::CardStore& cards) { return cards.updateChart(id, card); },
      [this](const Expected<store::Done>& late) {
        Button2->setEnabled(true);
        if (!late) {
          setCardFileNote(tr("Не сохранено"));
          ErrorDisplay::showError(QString::fromStdString(late.error()));
          return;
        }
        setCardFileNote(tr("Карточка обновлена в картотеке"));
        ErrorDisplay::showInformation(
            tr("Карточка обновлена в картотеке: картотека ответила с опозданием"));
        if (cardWindow_ != nullptr && cardWindow_->isVisible()) cardWindow_->reload();
      });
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
                   card.birthZone, card.oldStyle);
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
