// "Картотека"'s two-person part: the relations of one chosen card to every
// other, and the comparison of two selected cards.
#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <set>

#include "core/Comparison.h"
#include "gui/CardFileWindow.h"
#include "gui/CardFilterModel.h"
#include "gui/CardTableModel.h"
#include "gui/ComparisonWindow.h"
#include "gui/ErrorDisplay.h"
#include "gui/WindowText.h"
#include "lang/ChartTexts.h"
#include "store/NatalCard.h"

namespace zentarile::gui {
namespace {

// A card as one side of a comparison; nothing when it has no birth data.
std::optional<ComparedBirth> comparedCard(const store::NatalCard& card) {
  Expected<BirthChart> birth = store::cardBirthChart(card, {0, false});
  if (!birth) return std::nullopt;
  return ComparedBirth{store::personName(card), std::move(*birth)};
}

QString birthText(const store::NatalCard& card) {
  return (store::displayBirthDate(card) + QLatin1Char(' ') + card.birthTime).trimmed();
}

}  // namespace

void CardFileWindow::installRelations(QBoxLayout* window, QBoxLayout* buttons) {
  relationsAction_ = new QAction(tr("О&тношения"), this);
  relationsAction_->setObjectName(QStringLiteral("RelationsAction"));
  relationsAction_->setToolTip(tr("Отношения выбранной карты ко всем остальным"));
  compareAction_ = new QAction(tr("&Сравнить"), this);
  compareAction_->setObjectName(QStringLiteral("CompareAction"));
  compareAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  compareAction_->setToolTip(tr("Сравнить две выбранные карты (Ctrl+R)"));
  // The table's own actions are its context menu; the shortcut works
  // anywhere in the window.
  table_->setContextMenuPolicy(Qt::ActionsContextMenu);
  table_->addAction(relationsAction_);
  table_->addAction(compareAction_);
  addAction(compareAction_);

  auto* relations = new QPushButton(relationsAction_->text(), this);
  relations->setObjectName(QStringLiteral("Relations"));
  relations->setToolTip(relationsAction_->toolTip());
  auto* compare = new QPushButton(compareAction_->text(), this);
  compare->setObjectName(QStringLiteral("Compare"));
  compare->setToolTip(compareAction_->toolTip());
  buttons->insertWidget(buttons->indexOf(open_) + 1, relations);
  buttons->insertWidget(buttons->indexOf(relations) + 1, compare);
  connect(relations, &QPushButton::clicked, relationsAction_, &QAction::trigger);
  connect(compare, &QPushButton::clicked, compareAction_, &QAction::trigger);
  // A button follows its action's state.
  connect(relationsAction_, &QAction::changed, relations,
          [relations, this] { relations->setEnabled(relationsAction_->isEnabled()); });
  connect(compareAction_, &QAction::changed, compare,
          [compare, this] { compare->setEnabled(compareAction_->isEnabled()); });

  // The bar over the table while relations are shown: who A is, the sign.
  relationBar_ = new QWidget(this);
  relationBar_->setObjectName(QStringLiteral("RelationBar"));
  relationPerson_ = new QLabel(relationBar_);
  relationPerson_->setObjectName(QStringLiteral("RelationPerson"));
  relationSign_ = new QComboBox(relationBar_);
  relationSign_->setObjectName(QStringLiteral("RelationSign"));
  for (const FieldId sign : kComparedSigns)
    relationSign_->addItem(lang::chartText(chartField(sign).label), static_cast<int>(sign));
  auto* signLabel = new QLabel(tr("З&нак:"), relationBar_);
  labelControl(signLabel, relationSign_);  // "Знак", whichever sign it holds
  auto* hide = new QPushButton(tr("Скрыть"), relationBar_);
  hide->setObjectName(QStringLiteral("HideRelations"));
  hide->setToolTip(tr("Убрать столбцы отношений"));
  auto* bar = new QHBoxLayout(relationBar_);
  bar->setContentsMargins(0, 0, 0, 0);
  bar->addWidget(relationPerson_);
  bar->addStretch();
  bar->addWidget(signLabel);
  bar->addWidget(relationSign_);
  bar->addWidget(hide);
  window->insertWidget(window->indexOf(table_), relationBar_);
  relationBar_->hide();

  connect(relationsAction_, &QAction::triggered, this, [this] {
    const QList<int> rows = selectedViewRows();
    if (rows.size() == 1) showRelationsOfRow(rows.front());
  });
  connect(compareAction_, &QAction::triggered, this, &CardFileWindow::compareSelected);
  connect(relationSign_, &QComboBox::currentIndexChanged, this,
          &CardFileWindow::relationSignChosen);
  connect(hide, &QPushButton::clicked, this, &CardFileWindow::hideRelations);
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &CardFileWindow::updateSelectionActions);
  connect(filter_, &QAbstractItemModel::modelReset, this, &CardFileWindow::updateSelectionActions);
  // A reload that no longer has A, or deleting A, ends the relations.
  connect(cards_, &QAbstractItemModel::modelReset, this, [this] {
    if (!cards_->relationsShown()) relationBar_->hide();
    placeRelationColumns();
  });
  updateSelectionActions();
}

QList<int> CardFileWindow::selectedViewRows() const {
  // From the selection's ranges: asking every row of 100,000 selected ones
  // whether it is whole would cost a pass over them per click.
  std::set<int> rows;
  for (const QItemSelectionRange& range : table_->selectionModel()->selection()) {
    for (int row = range.top(); row <= range.bottom(); ++row) rows.insert(row);
  }
  return QList<int>(rows.begin(), rows.end());
}

void CardFileWindow::updateSelectionActions() {
  // Only the count matters: two ranges of one row each, or one of two.
  int selected = 0;
  for (const QItemSelectionRange& range : table_->selectionModel()->selection())
    selected += range.height();
  relationsAction_->setEnabled(selected == 1);
  compareAction_->setEnabled(selected == 2);
}

int CardFileWindow::currentSourceRow() const {
  const QModelIndex current = table_->currentIndex();
  return current.isValid() ? filter_->mapToSource(current).row() : -1;
}

void CardFileWindow::setCurrentSourceRow(int sourceRow) {
  if (sourceRow < 0) return;
  const QModelIndex at = filter_->mapFromSource(cards_->index(sourceRow, 0));
  if (!at.isValid()) return;
  table_->selectionModel()->setCurrentIndex(
      at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  table_->scrollTo(at);
}

bool CardFileWindow::showRelationsOfRow(int viewRow) {
  if (!heldRow(viewRow)) return false;
  const int row = filter_->mapToSource(filter_->index(viewRow, 0)).row();
  // A copy: showing relations may read the cards anew.
  const store::NatalCard card = cards_->card(row);
  const Expected<store::CardBirth> birth = store::requireCardBirth(card);
  if (!birth) {
    ErrorDisplay::showError(QString::fromStdString(birth.error()));
    return false;
  }
  const auto sign = static_cast<FieldId>(relationSign_->currentData().toInt());
  if (!cards_->showRelations(row, sign)) return false;
  QString who = store::personName(card);
  if (who.isEmpty()) who = tr("без имени");
  relationPerson_->setText(tr("A: %1, %2").arg(who, birthText(card)));
  relationBar_->show();
  // The new columns as wide as their headers; measuring cells would read rows.
  for (const auto column :
       {CardTableModel::RelationColumn::AtoCard, CardTableModel::RelationColumn::CardToA}) {
    const int section = cards_->relationColumn(column);
    const QString header = cards_->headerData(section, Qt::Horizontal).toString();
    table_->setColumnWidth(section, table_->fontMetrics().horizontalAdvance(header) + 24);
  }
  setCurrentSourceRow(cards_->chosenRow());
  return true;
}

void CardFileWindow::placeRelationColumns() {
  if (!cards_->relationsShown()) return;
  // A reset of the model puts every column back in its own place: the two
  // new ones would be far right, out of sight.
  QHeaderView* header = table_->horizontalHeader();
  int after = header->visualIndex(cardTableColumn(store::CardColumn::Name));
  for (const auto column :
       {CardTableModel::RelationColumn::AtoCard, CardTableModel::RelationColumn::CardToA}) {
    const int section = cards_->relationColumn(column);
    header->moveSection(header->visualIndex(section), ++after);
  }
}

void CardFileWindow::relationSignChosen() {
  if (!cards_->relationsShown()) return;
  const int current = currentSourceRow();
  const auto sign = static_cast<FieldId>(relationSign_->currentData().toInt());
  cards_->showRelationsOf(cards_->chosenCard(), sign);
  setCurrentSourceRow(current);
}

void CardFileWindow::hideRelations() {
  const int current = currentSourceRow();
  cards_->hideRelations();
  relationBar_->hide();
  setCurrentSourceRow(current);
}

void CardFileWindow::compareSelected() {
  const QList<int> rows = selectedViewRows();
  if (rows.size() == 2) compareRows(rows[0], rows[1]);
}

ComparisonWindow* CardFileWindow::compareRows(int viewRowA, int viewRowB) {
  std::array<std::optional<ComparedBirth>, 2> people;
  const std::array<int, 2> viewRows = {viewRowA, viewRowB};
  for (std::size_t i = 0; i < 2; ++i) {
    if (!heldRow(viewRows[i])) return nullptr;
    const store::NatalCard& card =
        cards_->card(filter_->mapToSource(filter_->index(viewRows[i], 0)).row());
    people[i] = comparedCard(card);
    if (!people[i]) {
      ErrorDisplay::showError(QString::fromStdString(store::requireCardBirth(card).error()));
      return nullptr;
    }
  }
  auto* window = new ComparisonWindow(this);
  window->setWindowFlag(Qt::Window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setPeople(*people[0], *people[1]);
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace zentarile::gui
