#include "gui/CardFileSession.h"

#include <QGuiApplication>
#include <QWidget>

#include "gui/CardFileWindow.h"
#include "gui/ErrorDisplay.h"
#include "store/CardFileWorker.h"
#include "store/StoreUrl.h"

namespace zentarile::gui {

// Every way out of a save ends it, unless the card file has not answered
// yet: then its late answer does.
class CardFileSession::SaveUnderWay {
 public:
  SaveUnderWay(CardFileSession& session, const store::CardFileWorker* const* table)
      : session_(session), table_(table) {
    session_.setSaving(true);
  }
  ~SaveUnderWay() {
    if (*table_ == nullptr || !(*table_)->overdue()) session_.setSaving(false);
  }
  SaveUnderWay(const SaveUnderWay&) = delete;
  SaveUnderWay& operator=(const SaveUnderWay&) = delete;

 private:
  CardFileSession& session_;
  const store::CardFileWorker* const* table_;
};

// A card-file call under way: the busy cursor and a note, until end() says
// how it went (or the scope ends).
class CardFileSession::BusyNote {
 public:
  BusyNote(CardFileSession& session, const QString& note) : session_(session) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    session_.setNote(note);
  }
  ~BusyNote() { end(QString()); }
  BusyNote(const BusyNote&) = delete;
  BusyNote& operator=(const BusyNote&) = delete;

  void end(const QString& outcome) {
    if (ended_) return;
    ended_ = true;
    QGuiApplication::restoreOverrideCursor();
    session_.setNote(outcome);
  }

 private:
  CardFileSession& session_;
  bool ended_ = false;
};

CardFileSession::CardFileSession(const QString& url, QWidget* owner)
    : owner_(owner), url_(url.isEmpty() ? store::configuredStoreUrl() : url) {}

CardFileSession::~CardFileSession() {
  delete window_;  // before the card file it shows
}

void CardFileSession::setUrl(const QString& url) {
  delete window_;
  ADOTable1.reset();
  url_ = url;
}

store::CardFileWorker* CardFileSession::open() {
  // Kept once open, or while it is still opening; a failed one is tried again.
  if (ADOTable1 && (ADOTable1->isOpen() || ADOTable1->overdue())) return ADOTable1.get();
  ADOTable1.reset();
  const Expected<store::StoreUrl> url = store::StoreUrl::parse(url_);
  if (!url) {
    ErrorDisplay::showError(QString::fromStdString(url.error()));
    return nullptr;
  }
  auto table = std::make_unique<store::CardFileWorker>(*url, patience_);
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

CardFileWindow* CardFileSession::window() {
  if (window_ != nullptr && window_->isVisible()) return window_;
  store::CardFileWorker* table = open();
  if (table == nullptr) return nullptr;
  if (window_ == nullptr) {
    window_ = new CardFileWindow(table, owner_);
    connect(window_, &CardFileWindow::openCard, this, &CardFileSession::reopen);
  }
  // Read afresh each time it comes up: others may share the card file.
  if (!window_->reload()) return nullptr;
  return window_;
}

void CardFileSession::showWindow() {
  if (CardFileWindow* shown = window()) {
    shown->show();
    shown->raise();
    shown->activateWindow();
  }
}

void CardFileSession::save(const store::NatalCard& card) {
  // One save at a time: the next waits until the card file has answered.
  if (saving_) return;
  store::CardFileWorker* table = nullptr;
  const SaveUnderWay underWay(*this, &table);
  // The card file may keep us waiting (another writer, a slow server): the
  // window keeps painting meanwhile, and says what it waits for.
  BusyNote busy(*this, tr("Сохранение в картотеку…"));
  table = open();
  if (table == nullptr) return busy.end(tr("Не сохранено"));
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
      if (updateReopenedCard(card)) return busy.end(tr("Карточка обновлена в картотеке"));
      return busy.end(table->overdue() ? tr("Сохранение ещё идёт…") : tr("Не сохранено"));
    }
  }
  const Expected<qint64> id = table->call<qint64>(
      [card](store::CardStore& cards) { return cards.append(card); },
      [this, card](const Expected<qint64>& late) {
        if (lateSaveFailed(late ? QString() : QString::fromStdString(late.error()))) return;
        setNote(tr("Сохранено в картотеку"));
        ErrorDisplay::showInformation(
            tr("Карточка сохранена в картотеку: картотека ответила с опозданием"));
        showSavedCard(card, *late);
      });
  if (!id) {
    // Not answered yet: the outcome comes later, and the save waits for it.
    busy.end(table->overdue() ? tr("Сохранение ещё идёт…") : tr("Не сохранено"));
    ErrorDisplay::showError(QString::fromStdString(id.error()));
    return;
  }
  busy.end(tr("Сохранено в картотеку"));
  showSavedCard(card, *id);
}

bool CardFileSession::lateSaveFailed(const QString& error) {
  setSaving(false);
  if (error.isEmpty()) return false;
  setNote(tr("Не сохранено"));
  ErrorDisplay::showError(error);
  return true;
}

void CardFileSession::showSavedCard(store::NatalCard card, qint64 id) {
  store::CardFileWorker* table = ADOTable1.get();
  if (table == nullptr) return;
  card.id = id;
  if (!table->hasBirthColumns()) card.birthDate = card.birthTime = QString();
  if (!table->hasZoneColumn()) card.birthZone = QString();
  if (window_ != nullptr && window_->isVisible()) {
    window_->addSavedCard(card);
  } else if (window() == nullptr) {  // read afresh, the new card included
    return;
  }
  // Naming the card is the next step: its name cell is ready for typing,
  // on its own row wherever the sort puts it.
  window_->editNameOf(id);
}

bool CardFileSession::updateReopenedCard(const store::NatalCard& card) {
  const qint64 id = shownCard_->id;
  const Expected<store::Done> updated = ADOTable1->call<store::Done>(
      [id, card](store::CardStore& cards) { return cards.updateChart(id, card); },
      [this](const Expected<store::Done>& late) {
        if (lateSaveFailed(late ? QString() : QString::fromStdString(late.error()))) return;
        setNote(tr("Карточка обновлена в картотеке"));
        ErrorDisplay::showInformation(
            tr("Карточка обновлена в картотеке: картотека ответила с опозданием"));
        if (window_ != nullptr && window_->isVisible()) window_->reload();
      });
  if (!updated) {
    ErrorDisplay::showError(QString::fromStdString(updated.error()));
    return false;
  }
  if (window_ != nullptr && window_->isVisible()) window_->reload();
  return true;
}

namespace {

// The card's birth data as saved (the time as typed, before any summer time)
// against the birth data shown, with their place of birth and calendar.
bool sameBirth(const store::NatalCard& card, const Birth& birth, const QString& zone,
               const std::optional<CivilDate>& oldStyleDate) {
  const std::optional<TypedBirth> b = store::cardTypedBirth(card);
  return b && b->birth.date.days() == birth.date.days() &&
         b->birth.time.timeOfDay() == birth.time.timeOfDay() && card.birthZone == zone &&
         b->oldStyleDate == oldStyleDate;
}

}  // namespace

void CardFileSession::reopen(const store::NatalCard& card) {
  if (!store::cardBirth(card)) return;
  // Into the birth-data window, then as if "Ввод" were pressed: the birth
  // data come back through birthShown(), which knows them for this card's.
  pendingCard_ = card;
  emit reopenBirth(store::displayBirthDate(card),
                   card.birthTime.isEmpty() ? QStringLiteral("00:00") : card.birthTime,
                   card.birthZone, card.oldStyle);
  pendingCard_.reset();
}

CardFileSession::Shown CardFileSession::birthShown(const Birth& birth, const QString& zone,
                                                   const std::optional<CivilDate>& oldStyleDate) {
  if (pendingCard_ && sameBirth(*pendingCard_, birth, zone, oldStyleDate)) {
    shownCard_ = pendingCard_;
    return Shown::Reopened;
  }
  if (shownCard_ && !sameBirth(*shownCard_, birth, zone, oldStyleDate)) {
    shownCard_.reset();
    return Shown::Dropped;
  }
  return Shown::Kept;
}

void CardFileSession::setNote(const QString& note) {
  note_ = note;
  emit noteChanged();
}

void CardFileSession::setSaving(bool saving) {
  saving_ = saving;
  emit savingChanged(saving);
}

}  // namespace zentarile::gui
