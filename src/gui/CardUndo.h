// The changes "Картотека" can take back (Ctrl+Z) and make again
// (Ctrl+Shift+Z): a name, family name, comment or owner tick changed in a
// cell, and a card deleted. Each command is pushed after its change is in
// the card file, so its first redo() does nothing; later ones write again.
//
//   undo.push(new CardTextChange(window, id, CardColumn::Name, "", "Анна"));
//   undo.undo();  // the name is empty again, in the table and the card file
//   undo.push(new CardDeletion(window, card));
//   undo.undo();  // the card is back, under its old key when it is free
//
// A change the card file refuses when taken back or made again (another
// program deleted the card meanwhile) is shown by the window and leaves the
// stack: it cannot be taken back a second time.
#pragma once

#include <QUndoCommand>

#include "store/NatalCard.h"

namespace zentarile::gui {

class CardFileWindow;

class CardTextChange : public QUndoCommand {
 public:
  CardTextChange(CardFileWindow* window, qint64 id, store::CardColumn column, QString before,
                 QString after);
  void undo() override;
  void redo() override;

 private:
  CardFileWindow* window_;
  qint64 id_;
  store::CardColumn column_;
  QString before_;
  QString after_;
  bool done_ = true;  // pushed after the change was made
};

class CardDeletion : public QUndoCommand {
 public:
  CardDeletion(CardFileWindow* window, store::NatalCard card);
  void undo() override;
  void redo() override;

 private:
  CardFileWindow* window_;
  store::NatalCard card_;  // its key is the one it has now
  bool done_ = true;
};

}  // namespace zentarile::gui
