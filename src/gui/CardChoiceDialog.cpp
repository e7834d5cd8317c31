/*
 * Lets the user pick one card from a searchable, read-only table and returns it, or nothing.
 * Search text goes to the filter model and pages come in through the card model; both, like a
 * change of the current row, decide anew whether the choose button is enabled. Double-click, Enter
 * in the table and the button all lead to chooseRow(), which fills the result before it accepts
 * the dialog, so cancelling leaves the result empty. chooseCard() runs the dialog modally, unless
 * a CardChoiceAnswers is alive to act in the user's place.
 */
#include "gui/CardChoiceDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/CardFilterModel.h"
#include "gui/CardSearchBox.h"
#include "gui/CardTableModel.h"

namespace zentarile::gui {
namespace {

CardChoiceAnswers* gAnswers = nullptr;

constexpr QSize kInitialSize(900, 480);

}  // namespace

CardChoiceDialog::CardChoiceDialog(store::CardFileWorker* cards, const QString& title,
                                   QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("CardChoiceDialog"));
  setWindowTitle(title);
  resize(kInitialSize);
  // Only chosen here: nothing is edited.
  cards_ = new CardTableModel(cards, this);
  cards_->setEditable(false);
  filter_ = new CardFilterModel(cards_, this);

  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("Table"));
  table_->setAccessibleName(tr("Карты"));
  table_->setModel(filter_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setWordWrap(false);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->installEventFilter(this);

  auto* buttons = new QDialogButtonBox(this);
  choose_ = buttons->addButton(tr("Выбрать"), QDialogButtonBox::AcceptRole);
  choose_->setObjectName(QStringLiteral("Choose"));
  buttons->addButton(tr("Отмена"), QDialogButtonBox::RejectRole);

  auto* top = new QHBoxLayout;
  search_ = addCardSearchBox(this, top);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(table_);
  layout->addWidget(buttons);

  // A row is taken once the rows of the latest search are in.
  const auto choosable = [this] {
    choose_->setEnabled(table_->currentIndex().isValid() && !cards_->awaitingFirstPage());
  };
  connect(search_, &QLineEdit::textChanged, this, [this, choosable](const QString& text) {
    filter_->setSearch(text);
    choosable();
  });
  connect(cards_, &CardTableModel::pageShown, this, [this, choosable] {
    // The first match is ready to be taken with Enter.
    if (filter_->rowCount() > 0) table_->setCurrentIndex(filter_->index(0, 0));
    choosable();
  });
  connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this, choosable);
  connect(table_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& index) { chooseRow(index.row()); });
  // Goes through chooseRow() rather than straight to accept(), so the dialog stays open while the
  // row's card is not held yet.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (choose_->isEnabled()) chooseRow(table_->currentIndex().row());
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  store::CardQuery offered;
  offered.withBirth = true;
  // Asked only after pageShown is connected, so the first page cannot arrive before the slot that
  // selects its first row.
  cards_->setQuery(std::move(offered));
  choosable();
  search_->setFocus();
}

bool CardChoiceDialog::reading() const {
  return cards_->busy();
}

void CardChoiceDialog::chooseRow(int viewRow) {
  // Without a current row the callers pass -1, the row of an invalid index, and the dialog stays
  // open.
  if (viewRow < 0 || viewRow >= filter_->rowCount()) return;
  // viewRow counts the filter's rows, while held() and card() take the card model's, hence the
  // mapping.
  const int row = filter_->mapToSource(filter_->index(viewRow, 0)).row();
  if (!cards_->held(row)) return;  // its page is still on its way
  chosen_ = cards_->card(row);
  accept();
}

bool CardChoiceDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (choose_->isEnabled()) chooseRow(table_->currentIndex().row());
      // Enter is consumed even when nothing can be chosen, so neither the table nor the dialog's
      // default button handles it too.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

std::optional<store::NatalCard> chooseCard(QWidget* parent, store::CardFileWorker* cards,
                                           const QString& title) {
  CardChoiceDialog dialog(cards, title, parent);
  if (gAnswers != nullptr) {
    // Counted even when no answer is set; the dialog is then never run and the result is empty.
    ++gAnswers->asked;
    if (gAnswers->answer) gAnswers->answer(dialog);
    return dialog.chosen();
  }
  dialog.exec();
  return dialog.chosen();
}

// Instances nest: the newest one answers, and its destructor puts the one before it back, so they
// must be destroyed in reverse order of construction.
CardChoiceAnswers::CardChoiceAnswers() : previous_(gAnswers) {
  gAnswers = this;
}

CardChoiceAnswers::~CardChoiceAnswers() {
  gAnswers = previous_;
}

}  // namespace zentarile::gui
