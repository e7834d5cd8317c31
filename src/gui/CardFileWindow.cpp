#include "gui/CardFileWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <utility>

#include "files/OutputFile.h"
#include "gui/CardFilterModel.h"
#include "gui/CardSearchBox.h"
#include "gui/CardTableModel.h"
#include "gui/CardUndo.h"
#include "gui/ErrorDisplay.h"
#include "gui/SheetDialogs.h"
#include "lang/Language.h"
#include "store/CardCsv.h"
#include "store/CardFileWorker.h"

namespace zentarile::gui {
namespace {

using store::NatalCard;

constexpr QSize kInitialSize(1000, 560);
constexpr int kMinColumnWidth = 110;  // "Не определено" fits

QString fromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

// Remembers what was typed into a cell while it is being saved, so that a
// refused save can hand the text back instead of losing it.
class TypedCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    if (const auto* line = qobject_cast<QLineEdit*>(editor)) typed_ = line->text();
    QStyledItemDelegate::setModelData(editor, model, index);
    typed_.clear();
  }
  // The text being saved from a cell editor; empty outside a save.
  const QString& typed() const { return typed_; }

 private:
  mutable QString typed_;
};

CardFileWindow::CardFileWindow(store::CardFileWorker* store, QWidget* parent)
    : QWidget(parent, Qt::Window), store_(store) {
  setObjectName(QStringLiteral("CardFileWindow"));
  setWindowTitle(tr("Картотека"));
  resize(kInitialSize);

  cards_ = new CardTableModel(store, this);
  connect(cards_, &CardTableModel::saveFailed, this, &CardFileWindow::showSaveFailure);
  filter_ = new CardFilterModel(cards_, this);

  table_ = new QTableView(this);
  table_->setAccessibleName(tr("Карты"));
  table_->setObjectName(QStringLiteral("Table"));
  table_->setModel(filter_);
  typedCells_ = new TypedCellDelegate(table_);
  table_->setItemDelegate(typedCells_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Two cards are compared; one opens, so opening acts on the current row.
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Editing starts on purpose only: F2 (tableKey()) or a double-click on an
  // editable cell (eventFilter()). A key typed on a row searches.
  table_->setEditTriggers(QAbstractItemView::EditKeyPressed);
  // Arrows move from cell to cell; Tab goes on to the next control, as
  // everywhere else.
  table_->setTabKeyNavigation(false);
  table_->setWordWrap(false);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->horizontalHeader()->setStretchLastSection(true);
  // A header click sorts by its column, a second click the other way; until
  // then the newest card comes first.
  table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  table_->setSortingEnabled(true);
  // Every header readable; measuring the cells of 100,000 rows would be slow.
  for (int column = 0; column < cards_->columnCount(); ++column) {
    const QString header = cards_->headerData(column, Qt::Horizontal).toString();
    table_->setColumnWidth(
        column, std::max(kMinColumnWidth, table_->fontMetrics().horizontalAdvance(header) + 24));
  }
  table_->installEventFilter(this);
  table_->viewport()->installEventFilter(this);

  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("Count"));
  readOnly_ = new QLabel(this);
  readOnly_->setObjectName(QStringLiteral("ReadOnly"));
  readOnly_->setWordWrap(true);
  readOnly_->hide();
  open_ = new QPushButton(tr("&Открыть"), this);
  open_->setObjectName(QStringLiteral("Open"));
  delete_ = new QPushButton(tr("&Удалить"), this);
  delete_->setObjectName(QStringLiteral("Delete"));
  export_ = new QPushButton(tr("&Экспорт в CSV…"), this);
  export_->setObjectName(QStringLiteral("Export"));
  printSheet_ = new QPushButton(tr("Печать"), this);
  printSheet_->setObjectName(QStringLiteral("PrintSheet"));
  exportSheet_ = new QPushButton(tr("Экспорт в PDF/PNG…"), this);
  exportSheet_->setObjectName(QStringLiteral("ExportSheet"));

  auto* top = new QHBoxLayout;
  search_ = addCardSearchBox(this, top);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(count_);
  bottom->addStretch();
  bottom->addWidget(open_);
  bottom->addWidget(delete_);
  bottom->addWidget(export_);
  bottom->addWidget(printSheet_);
  bottom->addWidget(exportSheet_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(readOnly_);
  layout->addWidget(table_);
  layout->addLayout(bottom);
  installRelations(layout, bottom);
  installEditMenu(layout);
  installLive();
  // Tab goes as the eye reads the window: the search, the relations' bar
  // when it is up, the table, then the buttons below it from the left.
  QWidget* const order[] = {search_,
                            relationSign_,
                            findChild<QPushButton*>(QStringLiteral("HideRelations")),
                            table_,
                            open_,
                            findChild<QPushButton*>(QStringLiteral("Relations")),
                            findChild<QPushButton*>(QStringLiteral("Compare")),
                            delete_,
                            export_,
                            printSheet_,
                            exportSheet_};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

  connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
    filter_->setSearch(text);
    updateCount();
  });
  connect(search_, &QLineEdit::returnPressed, this, [this] {
    firstMatchWanted_ = true;
    goToFirstMatch();
  });
  // A double-click on a name or comment edits it (eventFilter()); elsewhere it opens the card.
  connect(table_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& index) { openRow(index.row()); });
  connect(open_, &QPushButton::clicked, this, [this] { openRow(currentViewRow()); });
  connect(delete_, &QPushButton::clicked, this, [this] { deleteRow(currentViewRow()); });
  connect(export_, &QPushButton::clicked, this, &CardFileWindow::askExport);
  connect(printSheet_, &QPushButton::clicked, this, [this] { printRow(currentViewRow()); });
  connect(exportSheet_, &QPushButton::clicked, this, [this] { exportRow(currentViewRow()); });
  connect(cards_, &QAbstractItemModel::rowsInserted, this, &CardFileWindow::updateCount);
  connect(cards_, &QAbstractItemModel::rowsRemoved, this, &CardFileWindow::updateCount);
  connect(cards_, &QAbstractItemModel::modelReset, this, &CardFileWindow::updateCount);
  connect(cards_, &CardTableModel::pageShown, this, &CardFileWindow::cardsArrived);
  // A search or a sort brings a new first page: the card the user was on
  // stays selected when the page has it.
  connect(cards_, &QAbstractItemModel::modelAboutToBeReset, this, &CardFileWindow::rememberCurrent);
  connect(cards_, &CardTableModel::busyChanged, this, &CardFileWindow::showBusy);
  connect(cards_, &CardTableModel::readFailed, this, [this](const QString& message) {
    showBusy();
    ErrorDisplay::showError(message);
  });
  updateCount();

  auto* refresh = new QShortcut(QKeySequence(Qt::Key_F5), this);
  connect(refresh, &QShortcut::activated, this, &CardFileWindow::reload);
}

bool CardFileWindow::reload() {
  // Read once for the showing that follows, not again when it comes.
  loadedWhileHidden_ = !isVisible();
  // The read runs on the card file's thread and may take long (a large card
  // file, a slow server): the window goes on taking input and says it is
  // busy; the answer is used whenever it comes. Only the first page is read
  // (cardsPaged()), relations shown or not.
  rememberCurrent();
  cards_->requery();
  showBusy();
  return true;
}

void CardFileWindow::rememberCurrent() {
  // The card the user was on stays selected, if it is still there.
  const int viewRow = currentViewRow();
  if (viewRow < 0) {
    currentId_ = -1;
    return;
  }
  currentId_ = cards_->card(filter_->mapToSource(filter_->index(viewRow, 0)).row()).id;
  currentColumn_ = std::max(table_->currentIndex().column(), 0);
}

void CardFileWindow::goToFirstMatch() {
  // The page of the search just typed is on its way: gone to when it comes.
  if (!firstMatchWanted_ || cards_->awaitingFirstPage()) return;
  firstMatchWanted_ = false;
  if (filter_->rowCount() == 0) {
    ErrorDisplay::beep();  // nothing found: the search box keeps the focus
    return;
  }
  const int column = std::max(table_->currentIndex().column(), 0);
  table_->setCurrentIndex(filter_->index(0, column));
  table_->scrollTo(table_->currentIndex());
  table_->setFocus(Qt::OtherFocusReason);
}

void CardFileWindow::cardsArrived() {
  showAccess();
  if (const int row = cards_->rowOfId(currentId_); row >= 0) {
    const QModelIndex at = filter_->mapFromSource(cards_->index(row, currentColumn_));
    if (at.isValid()) table_->setCurrentIndex(at);
  }
  // A card saved while the read was on its way is named now; when the
  // pages read so far do not hold it, it is shown first until the next read.
  if (pendingName_ > 0 && !cards_->awaitingFirstPage()) {
    const qint64 id = std::exchange(pendingName_, 0);
    if (cards_->rowOfId(id) < 0 && savedCard_.id == id) cards_->prependCard(savedCard_);
    editNameOf(id);
  }
  goToFirstMatch();
  showBusy();
  emit cardsShown();
}

void CardFileWindow::showBusy() {
  if (reading()) {
    count_->setText(tr("Чтение картотеки…"));
    table_->viewport()->setCursor(Qt::BusyCursor);
  } else {
    table_->viewport()->unsetCursor();
    updateCount();
  }
}

void CardFileWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Others may share the card file: what it holds now, each time the window
  // comes up again (the first time, whoever shows it has filled it).
  if (shownBefore_ && !loadedWhileHidden_) reload();
  shownBefore_ = true;
  loadedWhileHidden_ = false;
}

void CardFileWindow::showSaveFailure(const QString& message) {
  const QString typed = typedCells_->typed();
  if (typed.isEmpty()) {
    ErrorDisplay::showError(message);
    return;
  }
  // The typed text is not lost with the refused save: it waits on the clipboard.
  QApplication::clipboard()->setText(typed);
  ErrorDisplay::showError(ErrorDisplay::withFullStop(message) + QLatin1Char('\n') +
                          tr("Введённый текст «%1» скопирован в буфер обмена.").arg(typed));
}

void CardFileWindow::addSavedCard(NatalCard card) {
  savedCard_ = card;
  cards_->prependCard(std::move(card));
}

int CardFileWindow::currentViewRow() const {
  const QModelIndex current = table_->currentIndex();
  return current.isValid() && heldRow(current.row()) ? current.row() : -1;
}

bool CardFileWindow::heldRow(int viewRow) const {
  // Over a million cards a row far from the view is not held until it comes.
  return viewRow >= 0 && viewRow < filter_->rowCount() &&
         cards_->held(filter_->mapToSource(filter_->index(viewRow, 0)).row());
}

void CardFileWindow::openRow(int viewRow) {
  if (!heldRow(viewRow)) return;
  const NatalCard& card = cards_->card(filter_->mapToSource(filter_->index(viewRow, 0)).row());
  if (store::cardBirth(card)) {
    emit openCard(card);
  } else {
    showStoredCard(card);
  }
}

void CardFileWindow::deleteRow(int viewRow) {
  if (!heldRow(viewRow)) return;
  // A copy: the rows may be read afresh while the question is open (a late
  // page, another program's change), and the card must stay the one asked about.
  const NatalCard card = cards_->card(filter_->mapToSource(filter_->index(viewRow, 0)).row());
  QString who = (card.name + QLatin1Char(' ') + card.familyName).trimmed();
  if (who.isEmpty()) who = tr("без имени");
  if (!ErrorDisplay::confirm(tr("Удалить карту «%1» из картотеки?").arg(who))) return;
  const qint64 id = card.id;
  const Expected<store::Done> removed =
      store_->call<store::Done>([id](store::CardStore& cards) { return cards.remove(id); });
  if (!removed) {
    ErrorDisplay::showError(fromUtf8(removed.error()));
    return;
  }
  undo_->push(new CardDeletion(this, card));
  const int column = std::max(table_->currentIndex().column(), 0);
  if (const int row = cards_->rowOfId(id); row >= 0) cards_->removeCardAt(row);
  // The next card takes its place, or the one before when it was the last.
  const int next = std::min(viewRow, filter_->rowCount() - 1);
  if (next >= 0) table_->setCurrentIndex(filter_->index(next, column));
}

std::optional<sheet::ChartSheet> CardFileWindow::sheetOfRow(int viewRow) {
  if (!heldRow(viewRow)) return std::nullopt;
  const NatalCard& card = cards_->card(filter_->mapToSource(filter_->index(viewRow, 0)).row());
  const Expected<BirthChart> birth = store::cardBirthChart(card, {0, false});
  if (!birth) {
    ErrorDisplay::showError(fromUtf8(birth.error()));
    return std::nullopt;
  }
  return sheet::chartSheet(*birth, store::personName(card));
}

void CardFileWindow::printRow(int viewRow) {
  if (const auto cardSheet = sheetOfRow(viewRow)) printSheets(this, {*cardSheet});
}

void CardFileWindow::exportRow(int viewRow) {
  if (const auto cardSheet = sheetOfRow(viewRow)) exportSheets(this, {*cardSheet});
}

bool CardFileWindow::exportVisible(const QString& path) {
  std::vector<NatalCard> visible;
  if (cards_->paged()) {
    // Every card the search leaves, not only the pages the view came to.
    Expected<std::vector<NatalCard>> all =
        store_->call<std::vector<NatalCard>>([query = cards_->query()](store::CardStore& cards) {
          return cards.cardPage(query, 0, std::numeric_limits<int>::max());
        });
    if (!all) {
      ErrorDisplay::showError(fromUtf8(all.error()));
      return false;
    }
    visible = std::move(all.value());
    std::reverse(visible.begin(), visible.end());
  } else {
    visible.reserve(static_cast<std::size_t>(filter_->rowCount()));
    for (int r = filter_->rowCount() - 1; r >= 0; --r) {
      visible.push_back(cards_->card(filter_->mapToSource(filter_->index(r, 0)).row()));
    }
  }
  // The file lists the oldest first, as the command line's export does.
  files::OutputFile file(path);
  if (file.open()) store::writeCardsCsv(file.stream(), visible);
  if (!file.commit()) {
    ErrorDisplay::showError(file.errorString());
    return false;
  }
  return true;
}

void CardFileWindow::askExport() {
  const QString path = QFileDialog::getSaveFileName(
      this, tr("Экспорт в CSV"), QStringLiteral("natal_cards.csv"), QStringLiteral("CSV (*.csv)"));
  if (!path.isEmpty()) exportVisible(path);
}

void CardFileWindow::updateCount() {
  if (reading()) return;  // the busy note stays until the cards are there
  // Digits grouped as the window's language writes them: "Карт: 100 000 из 100 000".
  const QLocale numbers(lang::currentLanguage() == lang::Language::Russian ? QLocale::Russian
                                                                           : QLocale::English);
  // Over the card file, what it counted; held in memory, the rows.
  const qint64 shown = cards_->paged() ? cards_->matchingCount() : filter_->rowCount();
  // A count that is still under way says what it knows: more than the bound.
  QString count = (cards_->matchingIsAtLeast() ? tr("Карт: более %1 из %2") : tr("Карт: %1 из %2"))
                      .arg(numbers.toString(shown), numbers.toString(cards_->allCount()));
  // A search of more words than it takes says which it looked for.
  if (filter_->wordsLeftOut() > 0)
    count += tr(" (ищутся первые %1 слов, остальные %2 не учтены)")
                 .arg(store::kMostSearchWords)
                 .arg(filter_->wordsLeftOut());
  count_->setText(count);
}

void CardFileWindow::showAccess() {
  // A card file that takes no changes says so, and offers none.
  const bool canEdit = store_->canEdit();
  delete_->setEnabled(canEdit);
  readOnly_->setVisible(!canEdit);
  if (!canEdit) {
    const QString why = store_->readOnlyReason();
    readOnly_->setText(why.isEmpty() ? tr("Картотека открыта только для чтения.")
                                     : tr("Картотека открыта только для чтения: %1.").arg(why));
  }
}

bool CardFileWindow::eventFilter(QObject* watched, QEvent* event) {
  // While a cell is edited its editor has the keys, so these are the table's.
  // The Enter that ends an edit comes here too, after the cell's editor has
  // taken it (the editor, inside the table, has the focus): it only ends the edit.
  const QWidget* focus = QApplication::focusWidget();
  const bool editing = focus != nullptr && focus != table_ && table_->isAncestorOf(focus);
  if (watched == table_ && event->type() == QEvent::KeyPress && !editing &&
      tableKey(*static_cast<QKeyEvent*>(event)))
    return true;
  if (watched == table_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex cell = table_->indexAt(mouse->position().toPoint());
    if (mouse->button() == Qt::LeftButton && editsInPlace(cell)) {
      table_->setCurrentIndex(cell);
      table_->edit(cell);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void CardFileWindow::showStoredCard(const NatalCard& card) {
  // A card without birth data cannot be recomputed: its texts as stored.
  auto* view = new QWidget(this, Qt::Window);
  view->setAttribute(Qt::WA_DeleteOnClose);
  view->setObjectName(QStringLiteral("StoredCard"));
  view->setWindowTitle(tr("Карта (только чтение)"));
  auto* form = new QFormLayout(view);
  form->addRow(new QLabel(tr("Карта сохранена без даты рождения и показана как есть."), view));
  for (const store::CardColumn column : store::kTableColumns) {
    const store::ColumnKind kind = store::columnSpec(column).kind;
    if (kind == store::ColumnKind::Birth || kind == store::ColumnKind::Zone ||
        kind == store::ColumnKind::Style)
      continue;
    auto* value = new QLineEdit(CardTableModel::displayText(card, column), view);
    value->setReadOnly(true);
    form->addRow(columnHeader(column), value);
  }
  view->show();
}

}  // namespace zentarile::gui
