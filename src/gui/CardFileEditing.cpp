// "Картотека"'s changes made on purpose: which gestures edit a cell, the
// letters that go to the search box, and undo and redo through "Правка".
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QToolTip>
#include <QUndoStack>

#include "gui/CardFileWindow.h"
#include "gui/CardFilterModel.h"
#include "gui/CardTableModel.h"
#include "gui/CardUndo.h"
#include "gui/ErrorDisplay.h"
#include "store/CardFileWorker.h"

namespace zentarile::gui {

void CardFileWindow::installEditMenu(QBoxLayout* window) {
  undo_ = new QUndoStack(this);
  auto* menus = new QMenuBar(this);
  menus->setObjectName(QStringLiteral("Menus"));
  QMenu* edit = menus->addMenu(tr("П&равка"));
  edit->setObjectName(QStringLiteral("EditMenu"));
  undoAction_ = edit->addAction(tr("&Отменить"));
  undoAction_->setObjectName(QStringLiteral("UndoAction"));
  undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  redoAction_ = edit->addAction(tr("&Повторить"));
  redoAction_->setObjectName(QStringLiteral("RedoAction"));
  redoAction_->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  edit->addSeparator();
  QAction* rename = edit->addAction(tr("&Изменить ячейку"));
  rename->setObjectName(QStringLiteral("EditCellAction"));
  rename->setShortcut(QKeySequence(Qt::Key_F2));
  // The table's own F2 edits; the entry is there to be found and clicked.
  rename->setShortcutContext(Qt::WidgetShortcut);
  QAction* find = edit->addAction(tr("&Найти"));
  find->setObjectName(QStringLiteral("FindAction"));
  find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  // Shortcuts of a menu bar that is not the main window's work while the
  // window is active only when the window has the actions itself.
  addActions({undoAction_, redoAction_, find});
  window->setMenuBar(menus);

  const auto follow = [this] {
    undoAction_->setEnabled(undo_->canUndo());
    redoAction_->setEnabled(undo_->canRedo());
  };
  connect(undo_, &QUndoStack::canUndoChanged, this, follow);
  connect(undo_, &QUndoStack::canRedoChanged, this, follow);
  follow();
  connect(undoAction_, &QAction::triggered, undo_, &QUndoStack::undo);
  connect(redoAction_, &QAction::triggered, undo_, &QUndoStack::redo);
  connect(rename, &QAction::triggered, this, &CardFileWindow::editCurrentCell);
  connect(find, &QAction::triggered, this, [this] {
    search_->setFocus(Qt::ShortcutFocusReason);
    search_->selectAll();
  });
  connect(cards_, &CardTableModel::textSaved, this,
          [this](qint64 id, store::CardColumn column, const QString& before, const QString& after) {
            undo_->push(new CardTextChange(this, id, column, before, after));
          });
}

bool CardFileWindow::editsInPlace(const QModelIndex& index) const {
  // The owner tick is a check box: it is clicked, not typed into.
  return index.isValid() && (index.flags() & Qt::ItemIsEditable) &&
         !(index.flags() & Qt::ItemIsUserCheckable);
}

void CardFileWindow::editCurrentCell() {
  const QModelIndex current = table_->currentIndex();
  if (editsInPlace(current)) {
    table_->edit(current);
    return;
  }
  if (!current.isValid()) return;
  // Not a cell that takes typing: said where the user looks, with the beep.
  QString why;
  if (!store_->canEdit()) {
    why = tr("Картотека открыта только для чтения: карты в ней не изменяются.");
  } else if (current.column() < static_cast<int>(store::kTableColumns.size()) &&
             tableColumnAt(current.column()) == store::CardColumn::Owner) {
    why = tr("Владельца отмечают щелчком по флажку.");
  } else {
    why = tr("«%1» не изменяется: изменяются имя, фамилия и комментарий.")
              .arg(table_->model()->headerData(current.column(), Qt::Horizontal).toString());
  }
  ErrorDisplay::beep();
  const QRect cell = table_->visualRect(current);
  QToolTip::showText(table_->viewport()->mapToGlobal(cell.bottomLeft()), why, table_->viewport(),
                     cell);
}

bool CardFileWindow::tableKey(const QKeyEvent& key) {
  switch (key.key()) {
    // Enter opens the card on any cell; F2 edits the cell, or says why not.
    case Qt::Key_Return:
    case Qt::Key_Enter:
      openRow(currentViewRow());
      return true;
    case Qt::Key_F2:
      editCurrentCell();
      return true;
    case Qt::Key_Delete:
      deleteRow(currentViewRow());
      return true;
    default:
      break;
  }
  // Letters, digits and spaces look for a card; with Ctrl or Alt they are
  // shortcuts, and keys without text move.
  const Qt::KeyboardModifiers command = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  const QString text = key.text();
  if ((key.modifiers() & command) || text.isEmpty() || !text.front().isPrint()) return false;
  search_->setFocus(Qt::OtherFocusReason);
  search_->deselect();
  search_->end(false);
  search_->insert(text);
  return true;
}

bool CardFileWindow::changeCardText(qint64 id, store::CardColumn column, const QString& text) {
  if (!cards_->setCardText(id, column, text)) return false;
  const int row = cards_->rowOfId(id);
  const QModelIndex at = filter_->mapFromSource(cards_->index(row, cardTableColumn(column)));
  if (at.isValid()) {
    table_->setCurrentIndex(at);
    table_->scrollTo(at);
  }
  return true;
}

bool CardFileWindow::removeCard(qint64 id) {
  const Expected<store::Done> removed =
      store_->call<store::Done>([id](store::CardStore& cards) { return cards.remove(id); });
  if (!removed) {
    ErrorDisplay::showError(QString::fromStdString(removed.error()));
    return false;
  }
  if (const int row = cards_->rowOfId(id); row >= 0) cards_->removeCardAt(row);
  return true;
}

std::optional<qint64> CardFileWindow::restoreCard(const store::NatalCard& card) {
  const Expected<qint64> id =
      store_->call<qint64>([card](store::CardStore& cards) { return cards.restore(card); });
  if (!id) {
    ErrorDisplay::showError(QString::fromStdString(id.error()));
    return std::nullopt;
  }
  store::NatalCard back = card;
  back.id = *id;
  if (cards_->rowOfId(back.id) < 0) cards_->insertCard(back);
  const QModelIndex at = filter_->mapFromSource(
      cards_->index(cards_->rowOfId(back.id), std::max(table_->currentIndex().column(), 0)));
  if (at.isValid()) {
    table_->setCurrentIndex(at);
    table_->scrollTo(at);
  }
  return *id;
}

bool CardFileWindow::reading() const {
  return cards_->busy();
}

bool CardFileWindow::editNameOf(qint64 id) {
  search_->clear();
  show();
  raise();
  activateWindow();
  // The search just cleared, or a read, is on its way: the card is named
  // when the cards come (cardsArrived()), not in rows about to be replaced.
  if (cards_->awaitingFirstPage()) {
    pendingName_ = id;
    return false;
  }
  const int row = cards_->rowOfId(id);
  if (row < 0) return false;
  const QModelIndex name =
      filter_->mapFromSource(cards_->index(row, cardTableColumn(store::CardColumn::Name)));
  if (!name.isValid()) return false;
  table_->setCurrentIndex(name);
  table_->scrollTo(name);
  table_->setFocus();
  if (editsInPlace(name)) table_->edit(name);
  return true;
}

}  // namespace zentarile::gui
