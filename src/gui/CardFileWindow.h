// The card-file window "Картотека": every saved card, newest first, with a
// search box that filters on any column as one types.
//
// - Nothing changes unless asked. Name, family name and comment are edited
//   in place on purpose only: F2 or a double-click on the cell; F2 on any
//   other cell, or in a card file that takes no changes, beeps and says why
//   beside the cell. The owner box is ticked with the mouse. Each change is
//   saved to the card file at once, and Ctrl+Z takes it back (Ctrl+Shift+Z
//   makes it again), as it does a delete: "Правка" (Alt+Р) lists both.
//   Letters typed on a row go to the search box, as in a file manager;
//   Ctrl+F goes there too, and Enter there goes to the first card found.
// - Enter on any cell, or a double-click on one not edited in place, opens
//   a card: its birth date and time go into the birth-data window, which
//   hands them to the chart window as "Ввод" does. Arrows move in the
//   table; Tab and Shift+Tab leave it.
//   A card saved without birth data (in a fifteen-column table) opens
//   read-only, as the texts it was stored with.
//   Enter while a cell is edited only ends the edit. A save the card file
//   refuses (the card was deleted elsewhere) is shown, and what was typed
//   goes to the clipboard.
// - A click on a column header sorts by it, again the other way; the sort
//   stays while the search changes. The search takes words (CardFilterModel).
// - "Удалить" (or Delete) removes the selected card after a confirmation;
//   the next card is then selected.
// - A card file that takes no changes (a read-only file, a table without a
//   key or without the right to change it) offers no editing and no
//   "Удалить", and a line above the table says why.
// - Each time the window comes up, and on F5, it reads the card file again:
//   cards deleted elsewhere go, the selected card stays selected. While it is
//   up, what other programs save, change or delete shows within a second,
//   without F5 (not while a cell is edited or a question is open: then
//   after). The read
//   runs on the card file's thread: the window takes input meanwhile, says
//   "Чтение картотеки…", and shows the cards when they come, however late.
// - "Экспорт в CSV…" writes the rows the search leaves visible.
// - "Печать" and "Экспорт в PDF/PNG…" give the selected card's chart sheet.
// - "Отношения" (button or context menu, one card selected) makes that card
//   A and adds two columns: A's relation to every other card and back, on the
//   sign picked in the bar above the table (Год at first); "Скрыть" removes
//   them. The columns are searched like the others; A's row is bold.
// - "Сравнить" (button, context menu or Ctrl+R, two cards selected) opens
//   the comparison window: the upper row of the table is A, the lower B.
//
// Rows are selected as in any list (Ctrl- and Shift-click); opening,
// deleting, printing and exporting a sheet act on the current row.
//
// Errors go to the error display; the window never blocks on the database
// longer than the card file's connection timeout.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "sheet/ChartSheet.h"
#include "store/NatalCard.h"

class QAction;
class QBoxLayout;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QUndoStack;

namespace zentarile::store {
class CardFileWorker;
}

namespace zentarile::gui {

class CardFilterModel;
class CardTableModel;
class ComparisonWindow;
class TypedCellDelegate;

class CardFileWindow : public QWidget {
  Q_OBJECT

 public:
  explicit CardFileWindow(store::CardFileWorker* store, QWidget* parent = nullptr);

  // Starts reading the first page of the card file again; when it comes
  // (cardsShown()), the selected card stays selected, or an error is shown.
  bool reload();
  // The card file the window shows, whose worker tells of others' changes.
  store::CardFileWorker* cardFile() const { return store_; }
  // A read is under way.
  bool reading() const;
  // A card just saved, while the window is up: the new first row.
  void addSavedCard(store::NatalCard card);
  // Shows the window with the card of that key selected and its name cell
  // open for typing, wherever the sort puts it; the search is cleared so
  // that the card shows. False when the window does not have that card.
  bool editNameOf(qint64 id);
  // Writes the visible rows as CSV (the export file format of the command
  // line); false after showing why.
  bool exportVisible(const QString& path);

  // Opens the card of a table row (a row of the filtered view).
  void openRow(int viewRow);
  // Asks, then deletes the card of a table row.
  void deleteRow(int viewRow);
  // The chart sheet of a table row's card on the printer or into a PDF or PNG
  // file, as the chart window's "Печать" and "Экспорт" do.
  void printRow(int viewRow);
  void exportRow(int viewRow);
  // Makes a row's card A and shows the relations on the sign of the bar;
  // false after saying why (a card without birth data).
  bool showRelationsOfRow(int viewRow);
  void hideRelations();
  // The comparison window of two rows' cards (A, B), shown; nullptr after
  // saying why.
  ComparisonWindow* compareRows(int viewRowA, int viewRowB);
  // The selected rows of the view, top to bottom.
  QList<int> selectedViewRows() const;

  // One card by its key, in the card file and the table (what undo and redo
  // do); false, or nothing, after showing why.
  bool changeCardText(qint64 id, store::CardColumn column, const QString& text);
  bool removeCard(qint64 id);
  std::optional<qint64> restoreCard(const store::NatalCard& card);

  QUndoStack* undoStack() const { return undo_; }
  QAction* undoAction() const { return undoAction_; }
  QAction* redoAction() const { return redoAction_; }

  QAction* relationsAction() const { return relationsAction_; }
  QAction* compareAction() const { return compareAction_; }
  // The sign of the relations: Год, Месяц, День, Час.
  QComboBox* relationSignBox() const { return relationSign_; }
  QLabel* relationPerson() const { return relationPerson_; }

  CardTableModel* cards() const { return cards_; }
  CardFilterModel* filter() const { return filter_; }
  QTableView* table() const { return table_; }
  QLineEdit* searchBox() const { return search_; }

 signals:
  // A card with birth data is to be shown as a chart.
  void openCard(const store::NatalCard& card);
  // The cards a reload() read are in the table.
  void cardsShown();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void installEditMenu(QBoxLayout* window);
  // Reads the card file again when another program changed it.
  void installLive();
  void followCardFile();
  // F2 or a double-click on this cell edits it rather than opening the card.
  bool editsInPlace(const QModelIndex& index) const;
  // F2: edits the current cell, or says why it cannot be (a beep, a tip at
  // the cell).
  void editCurrentCell();
  // Return in the search box: to the first card found, when the cards are in.
  void goToFirstMatch();
  // Keys pressed on the table while no cell is edited; true when taken.
  bool tableKey(const QKeyEvent& key);
  void updateCount();
  // The card the user is on, to be selected again after a read.
  void rememberCurrent();
  // The cards of a read are in the table (a first page, or all of them).
  void cardsArrived();
  // "Чтение картотеки…" and a busy cursor over the table while a read is on.
  void showBusy();
  // The read-only line and what is offered, as the card file allows.
  void showAccess();
  // The relation columns right after the name, where they are seen.
  void placeRelationColumns();
  void askExport();
  int currentViewRow() const;
  // A row of the view whose card the window holds (CardTableModel::held()).
  bool heldRow(int viewRow) const;
  void showStoredCard(const store::NatalCard& card);
  void showSaveFailure(const QString& message);
  // The chart sheet of a table row's card; nothing after saying why.
  std::optional<sheet::ChartSheet> sheetOfRow(int viewRow);
  void installRelations(QBoxLayout* window, QBoxLayout* buttons);
  void updateSelectionActions();
  void relationSignChosen();
  void compareSelected();
  // The source row of the current index, kept across a reset of the model.
  int currentSourceRow() const;
  void setCurrentSourceRow(int sourceRow);

  store::CardFileWorker* store_;
  CardTableModel* cards_;
  CardFilterModel* filter_;
  QLineEdit* search_;
  QTableView* table_;
  QLabel* count_;
  QLabel* readOnly_;
  QPushButton* open_;
  QPushButton* delete_;
  QPushButton* export_;
  QPushButton* printSheet_;
  QPushButton* exportSheet_;
  QAction* relationsAction_;
  QAction* compareAction_;
  QWidget* relationBar_;
  QLabel* relationPerson_;
  QComboBox* relationSign_;
  TypedCellDelegate* typedCells_;
  QUndoStack* undo_;
  QAction* undoAction_;
  QAction* redoAction_;
  bool shownBefore_ = false;
  bool loadedWhileHidden_ = false;  // reload() ran for the coming show
  qint64 pendingName_ = 0;          // a card to name once the read has come
  store::NatalCard savedCard_;      // the card saved last, shown first until read
  qint64 currentId_ = -1;           // rememberCurrent()
  int currentColumn_ = 0;
  bool stale_ = false;             // another program changed the card file
  bool firstMatchWanted_ = false;  // Return in the search box before the cards came
};

}  // namespace zentarile::gui
