// Picks one card of the card file: a search box over a read-only table of
// the cards (the card-file window's columns, newest first), and "Выбрать" and
// "Отмена". Double-click or Enter on a row chooses it. Only cards with birth
// data are offered, as only they have a chart to compare. The cards are asked
// of the card file a page at a time, searched by it, as in "Картотека": a
// card file of a million cards offers its first page at once.
//
//   std::optional<store::NatalCard> card = chooseCard(this, worker, tr("Сравнить с картой"));
//   if (card) ...;   // nothing: cancelled, or no card to offer
//
// Tests construct a CardChoiceAnswers: while it lives chooseCard() does not
// run the dialog but hands it to the answer, which may type, select and
// accept as a user would; the card then chosen is the result.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "store/NatalCard.h"

class QLineEdit;
class QPushButton;
class QTableView;

namespace zentarile::store {
class CardFileWorker;
}

namespace zentarile::gui {

class CardFilterModel;
class CardTableModel;

class CardChoiceDialog : public QDialog {
  Q_OBJECT

 public:
  // Over the open card file of `cards`.
  CardChoiceDialog(store::CardFileWorker* cards, const QString& title, QWidget* parent = nullptr);

  // The card of the current row once accepted; nothing before or when cancelled.
  const std::optional<store::NatalCard>& chosen() const { return chosen_; }
  // Chooses the card of a row of the filtered table and closes the dialog.
  void chooseRow(int viewRow);
  // The card file has not answered yet: rows or their count are on the way.
  bool reading() const;

  QLineEdit* searchBox() const { return search_; }
  QTableView* table() const { return table_; }
  QPushButton* chooseButton() const { return choose_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CardTableModel* cards_;
  CardFilterModel* filter_;
  QLineEdit* search_;
  QTableView* table_;
  QPushButton* choose_;
  std::optional<store::NatalCard> chosen_;
};

// Runs the dialog; the chosen card, or nothing when cancelled.
std::optional<store::NatalCard> chooseCard(QWidget* parent, store::CardFileWorker* cards,
                                           const QString& title);

class CardChoiceAnswers {
 public:
  CardChoiceAnswers();
  ~CardChoiceAnswers();
  CardChoiceAnswers(const CardChoiceAnswers&) = delete;
  CardChoiceAnswers& operator=(const CardChoiceAnswers&) = delete;

  // Plays the user's part on the dialog; none: cancelled.
  std::function<void(CardChoiceDialog&)> answer;
  int asked = 0;

 private:
  CardChoiceAnswers* previous_;
};

}  // namespace zentarile::gui
