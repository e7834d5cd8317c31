/*
 * Takes changes back and makes them again through the window, each command keeping the values or
 * the card needed to do so.
 */
#include "gui/CardUndo.h"

#include <QCoreApplication>

#include "gui/CardFileWindow.h"

namespace zentarile::gui {

CardTextChange::CardTextChange(CardFileWindow* window, qint64 id, store::CardColumn column,
                               QString before, QString after)
    : window_(window),
      id_(id),
      column_(column),
      before_(std::move(before)),
      after_(std::move(after)) {
  setText(QCoreApplication::translate("CardUndo", "изменение карты"));
}

void CardTextChange::undo() {
  if (!window_->changeCardText(id_, column_, before_)) setObsolete(true);
}

void CardTextChange::redo() {
  // QUndoStack::push() calls redo() at once; the flag swallows that one call, or the saved change
  // would be written twice.
  if (done_) {
    done_ = false;
    return;
  }
  if (!window_->changeCardText(id_, column_, after_)) setObsolete(true);
}

CardDeletion::CardDeletion(CardFileWindow* window, store::NatalCard card)
    : window_(window), card_(std::move(card)) {
  setText(QCoreApplication::translate("CardUndo", "удаление карты"));
}

void CardDeletion::undo() {
  const std::optional<qint64> id = window_->restoreCard(card_);
  if (!id) {
    setObsolete(true);
    return;
  }
  // The card may come back under another key, and the next redo() must delete it by that one.
  card_.id = *id;
}

void CardDeletion::redo() {
  if (done_) {
    done_ = false;
    return;
  }
  if (!window_->removeCard(card_.id)) setObsolete(true);
}

}  // namespace zentarile::gui
