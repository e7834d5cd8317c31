// The chart window's dealings with the card file: opening it on first use,
// "Сохранить в картотеку", the window "Картотека", and the card reopened from
// it whose birth data are on show.
//
//   CardFileSession cards(url, chartWindow);
//   cards.save(card);           // a new card, or the reopened one updated
//   cards.window();             // "Картотека", read afresh when not showing
//   // a card opened there: reopenBirth("06.08.2008", "12:30", "Europe/Moscow")
//   cards.birthShown(birth, zone);  // Reopened: its name goes with the chart
//
// A save runs on the card file's worker (store/CardFileWorker.h). While it
// is under way, saving() is true and note() says so; a card file that keeps
// it waiting beyond its patience answers later, and that late answer ends
// the save. note() is what the card file last said, for the chart window's
// line above the picture; noteChanged() tells when it changes.
//
// The session owns the card file and the card-file window; the chart window
// owns the session, and only asks and shows.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

#include "core/DateValue.h"
#include "store/NatalCard.h"

class QWidget;

namespace zentarile::store {
class CardFileWorker;
}  // namespace zentarile::store

namespace zentarile::gui {

class CardFileWindow;

class CardFileSession : public QObject {
  Q_OBJECT

 public:
  // url: the card file's URL; empty for the configured one (the setting
  // store/url, else the default file; StoreUrl.h). The card-file window and
  // the dialogs belong to `owner`.
  CardFileSession(const QString& url, QWidget* owner);
  ~CardFileSession() override;
  CardFileSession(const CardFileSession&) = delete;
  CardFileSession& operator=(const CardFileSession&) = delete;

  // The card file in use; changing it closes the open one and its window.
  void setUrl(const QString& url);
  // How long a call waits for the card file before it says the card file is
  // busy and lets the outcome come later (CardFileWorker::kPatience).
  void setPatience(std::chrono::milliseconds patience) { patience_ = patience; }

  // The card file, opened on first use and kept; nullptr after the error
  // display has said why (a failed open is tried again next time).
  store::CardFileWorker* open();
  // "Картотека", read afresh from the card file when it is not showing;
  // nullptr after the error display has said why.
  CardFileWindow* window();
  // "Картотека" shown, in front and active.
  void showWindow();

  // Saves `card`: a new row of natal_cards, named next in "Картотека" on its
  // own row; or, when the chart is that of the reopened card and the user
  // agrees, that card's chart updated. Errors go to the error display.
  void save(const store::NatalCard& card);
  bool saving() const { return saving_; }

  // The birth data the chart window shows next. Reopened: they are the card
  // reopened from "Картотека", which is now on show; Dropped: the card on
  // show is another person's now; Kept: nothing changed.
  enum class Shown { Kept, Reopened, Dropped };
  // `oldStyleDate`: the date as typed when it is of the old style.
  Shown birthShown(const Birth& birth, const QString& zone,
                   const std::optional<CivilDate>& oldStyleDate = std::nullopt);
  // The card reopened from "Картотека" whose birth data are on show.
  const std::optional<store::NatalCard>& shownCard() const { return shownCard_; }

  // What the card file last said about a save ("Сохранено в картотеку").
  const QString& note() const { return note_; }
  void clearNote() { note_.clear(); }

 signals:
  // A card from "Картотека" is to be shown: its birth date and time, as the
  // birth-data window's fields take them, its place of birth and its
  // old-style mark.
  void reopenBirth(const QString& dateText, const QString& timeText, const QString& zone,
                   bool oldStyle);
  void noteChanged();
  void savingChanged(bool saving);

 private:
  class SaveUnderWay;
  class BusyNote;
  void setNote(const QString& note);
  void setSaving(bool saving);
  void reopen(const store::NatalCard& card);
  bool updateReopenedCard(const store::NatalCard& card);
  // A card the card file has taken under `id`: in "Картотека", its name
  // ready for typing.
  void showSavedCard(store::NatalCard card, qint64 id);
  // A late answer to a save: it ends the save, and says how it went.
  bool lateSaveFailed(const QString& error);

  QWidget* owner_;
  QString url_;
  std::chrono::milliseconds patience_{5000};
  // The table natal_cards, opened on first use (never at start-up).
  std::unique_ptr<store::CardFileWorker> ADOTable1;
  QPointer<CardFileWindow> window_;
  bool saving_ = false;
  QString note_;
  // The card reopened from "Картотека" whose birth data are on show, and
  // the one on its way there while the birth-data window hands its birth
  // data back.
  std::optional<store::NatalCard> shownCard_;
  std::optional<store::NatalCard> pendingCard_;
};

}  // namespace zentarile::gui
