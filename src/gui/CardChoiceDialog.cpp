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

CardChoiceDialog::CardChoiceDialog(std::vector<store::NatalCard> oldestFirst, const QString& title,
                                   QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("CardChoiceDialog"));
  setWindowTitle(title);
  resize(kInitialSize);
  std::erase_if(oldestFirst, [](const store::NatalCard& card) { return !store::cardBirth(card); });
  // No card file behind it: nothing here is edited.
  cards_ = new CardTableModel(nullptr, this);
  cards_->setCards(std::move(oldestFirst));
  filter_ = new CardFilterModel(cards_, this);

  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("Table"));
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

  const auto choosable = [this] { choose_->setEnabled(table_->currentIndex().isValid()); };
  connect(search_, &QLineEdit::textChanged, this, [this, choosable](const QString& text) {
    filter_->setSearch(text);
    // The first match is ready to be taken with Enter.
    if (filter_->rowCount() > 0) table_->setCurrentIndex(filter_->index(0, 0));
    choosable();
  });
  connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this, choosable);
  connect(table_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& index) { chooseRow(index.row()); });
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (table_->currentIndex().isValid()) chooseRow(table_->currentIndex().row());
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  if (filter_->rowCount() > 0) table_->setCurrentIndex(filter_->index(0, 0));
  choosable();
  search_->setFocus();
}

void CardChoiceDialog::chooseRow(int viewRow) {
  if (viewRow < 0 || viewRow >= filter_->rowCount()) return;
  chosen_ = cards_->card(filter_->mapToSource(filter_->index(viewRow, 0)).row());
  accept();
}

bool CardChoiceDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      chooseRow(table_->currentIndex().row());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

std::optional<store::NatalCard> chooseCard(QWidget* parent,
                                           std::vector<store::NatalCard> oldestFirst,
                                           const QString& title) {
  CardChoiceDialog dialog(std::move(oldestFirst), title, parent);
  if (gAnswers != nullptr) {
    ++gAnswers->asked;
    if (gAnswers->answer) gAnswers->answer(dialog);
    return dialog.chosen();
  }
  dialog.exec();
  return dialog.chosen();
}

CardChoiceAnswers::CardChoiceAnswers() : previous_(gAnswers) {
  gAnswers = this;
}

CardChoiceAnswers::~CardChoiceAnswers() {
  gAnswers = previous_;
}

}  // namespace zentarile::gui
