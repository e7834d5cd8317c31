#include "gui/CardFilterModel.h"

#include <algorithm>

#include "gui/CardTableModel.h"

namespace zentarile::gui {

CardFilterModel::CardFilterModel(CardTableModel* cards, QObject* parent)
    : QAbstractProxyModel(parent), cards_(cards) {
  setSourceModel(cards);
  const auto all = [this] {
    sortSource();
    refilter(false);
  };
  connect(cards, &QAbstractItemModel::modelReset, this, all);
  // Over a card file the rows come searched and sorted: they are shown as
  // they come, pages added below without disturbing the view.
  connect(cards, &QAbstractItemModel::rowsAboutToBeInserted, this,
          [this](const QModelIndex&, int first, int last) {
            if (cards_->paged()) beginInsertRows({}, first, last);
          });
  connect(cards, &QAbstractItemModel::rowsInserted, this, [this, all] {
    if (!cards_->paged()) return all();
    rebuildIdentity();
    endInsertRows();
  });
  connect(cards, &QAbstractItemModel::rowsAboutToBeRemoved, this,
          [this](const QModelIndex&, int first, int last) {
            if (cards_->paged()) beginRemoveRows({}, first, last);
          });
  connect(cards, &QAbstractItemModel::rowsRemoved, this, [this, all] {
    if (!cards_->paged()) return all();
    rebuildIdentity();
    endRemoveRows();
  });
  connect(cards, &QAbstractItemModel::dataChanged, this, &CardFilterModel::forwardDataChanged);
  refilter(false);
}

void CardFilterModel::setSearch(const QString& text) {
  // Bounded as the card file bounds it: each word once, sixteen at most.
  const QStringList words = store::searchWords(text, &wordsLeftOut_);
  if (words == words_) return;
  // Every row that contains the longer words contains the shorter ones.
  const bool narrowing = std::all_of(words_.begin(), words_.end(), [&words](const QString& old) {
    return std::any_of(words.begin(), words.end(),
                       [&old](const QString& w) { return w.contains(old); });
  });
  words_ = words;
  // Asked of the card file when the model is paged; else kept for when it is again.
  store::CardQuery query = cards_->query();
  query.terms.clear();
  for (const QString& word : words_) query.terms.push_back(QStringList{word});
  cards_->setQuery(std::move(query));
  if (!cards_->paged()) refilter(narrowing);
}

void CardFilterModel::rebuildIdentity() {
  rows_.resize(static_cast<std::size_t>(cards_->rowCount()));
  for (std::size_t row = 0; row < rows_.size(); ++row) rows_[row] = static_cast<int>(row);
  rebuildSourceToView();
}

bool CardFilterModel::matches(int sourceRow) const {
  if (cards_->paged()) return true;  // the card file searched
  const QString& text = cards_->searchText(sourceRow);
  return std::all_of(words_.begin(), words_.end(),
                     [&text](const QString& w) { return text.contains(w); });
}

void CardFilterModel::sort(int column, Qt::SortOrder order) {
  if (column >= columnCount()) return;
  // The card file sorts, by a stored column or a relation.
  store::CardQuery query = cards_->query();
  const int stored = static_cast<int>(store::kTableColumns.size());
  query.sortColumn = column >= 0 && column < stored
                         ? std::optional<store::CardColumn>(tableColumnAt(column))
                         : std::nullopt;
  query.sortRelation.reset();
  if (column >= stored && query.relations) {
    query.sortRelation = column == stored ? store::CardRelations::Side::AToCard
                                          : store::CardRelations::Side::CardToA;
  }
  query.descending = order == Qt::DescendingOrder;
  if (cards_->paged()) {
    sortColumn_ = column;
    sortOrder_ = order;
    if (query != cards_->query()) cards_->setQuery(std::move(query));
    return;
  }
  cards_->setQuery(std::move(query));
  // A sort moves rows, it does not change them: the selection follows its cards.
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList before = persistentIndexList();
  QModelIndexList sources;
  sources.reserve(before.size());
  for (const QModelIndex& index : before) sources.append(mapToSource(index));
  sortColumn_ = column;
  sortOrder_ = order;
  sortSource();
  std::vector<int> rows;
  rows.reserve(rows_.size());
  if (sorted_.empty()) {
    rows = rows_;
    std::sort(rows.begin(), rows.end());
  } else {
    for (const int row : sorted_) {
      if (sourceToView_[static_cast<std::size_t>(row)] >= 0) rows.push_back(row);
    }
  }
  rows_ = std::move(rows);
  rebuildSourceToView();
  QModelIndexList after;
  after.reserve(sources.size());
  for (const QModelIndex& source : sources) after.append(mapFromSource(source));
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void CardFilterModel::sortSource() {
  sorted_.clear();
  // The relation columns come and go: a sort by one that is gone ends.
  if (sortColumn_ >= cards_->columnCount()) sortColumn_ = -1;
  if (sortColumn_ < 0 || cards_->paged()) return;
  const bool cardColumn = sortColumn_ < static_cast<int>(store::kTableColumns.size());
  const int count = cards_->rowCount();
  std::vector<QString> keys;
  keys.reserve(static_cast<std::size_t>(count));
  for (int row = 0; row < count; ++row) {
    if (!cardColumn) {  // a relation column: its text as shown
      keys.push_back(foldForSearch(cards_->index(row, sortColumn_).data().toString()));
      continue;
    }
    const store::CardColumn column = tableColumnAt(sortColumn_);
    const store::NatalCard& card = cards_->card(row);
    // "yyyy-mm-dd" sorts as the dates do; the shown "dd.mm.yyyy" would not.
    keys.push_back(column == store::CardColumn::BirthDate
                       ? card.birthDate
                       : foldForSearch(CardTableModel::displayText(card, column)));
  }
  sorted_.resize(static_cast<std::size_t>(count));
  for (int row = 0; row < count; ++row) sorted_[static_cast<std::size_t>(row)] = row;
  // Stable: equal keys keep the cards' own order, newest first.
  const auto key = [&keys](int row) -> const QString& {
    return keys[static_cast<std::size_t>(row)];
  };
  if (sortOrder_ == Qt::AscendingOrder) {
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [&key](int a, int b) { return key(a) < key(b); });
  } else {
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [&key](int a, int b) { return key(b) < key(a); });
  }
}

void CardFilterModel::refilter(bool narrowing) {
  std::vector<int> rows;
  if (narrowing) {
    rows.reserve(rows_.size());
    for (const int row : rows_) {
      if (matches(row)) rows.push_back(row);
    }
  } else if (!sorted_.empty()) {
    rows.reserve(sorted_.size());
    for (const int row : sorted_) {
      if (matches(row)) rows.push_back(row);
    }
  } else {
    const int count = cards_->rowCount();
    rows.reserve(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row) {
      if (matches(row)) rows.push_back(row);
    }
  }
  beginResetModel();
  rows_ = std::move(rows);
  rebuildSourceToView();
  endResetModel();
}

void CardFilterModel::rebuildSourceToView() {
  sourceToView_.assign(static_cast<std::size_t>(cards_->rowCount()), -1);
  for (std::size_t view = 0; view < rows_.size(); ++view) {
    sourceToView_[static_cast<std::size_t>(rows_[view])] = static_cast<int>(view);
  }
}

void CardFilterModel::forwardDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                         const QList<int>& roles) {
  // An edited card stays in view and in place even if it no longer matches
  // or sorts elsewhere, until the search or the sort changes: rows do not
  // vanish or jump under the user's hands.
  for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
    const QModelIndex first = mapFromSource(cards_->index(row, topLeft.column()));
    if (!first.isValid()) continue;
    emit dataChanged(first, index(first.row(), bottomRight.column()), roles);
  }
}

QModelIndex CardFilterModel::index(int row, int column, const QModelIndex& parent) const {
  if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
    return {};
  return createIndex(row, column);
}

QModelIndex CardFilterModel::parent(const QModelIndex&) const {
  return {};
}

int CardFilterModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CardFilterModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : cards_->columnCount();
}

QModelIndex CardFilterModel::mapToSource(const QModelIndex& proxyIndex) const {
  if (!proxyIndex.isValid()) return {};
  return cards_->index(rows_[static_cast<std::size_t>(proxyIndex.row())], proxyIndex.column());
}

QModelIndex CardFilterModel::mapFromSource(const QModelIndex& sourceIndex) const {
  if (!sourceIndex.isValid()) return {};
  const auto row = static_cast<std::size_t>(sourceIndex.row());
  if (row >= sourceToView_.size() || sourceToView_[row] < 0) return {};
  return index(sourceToView_[row], sourceIndex.column());
}

QVariant CardFilterModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // The columns are the source's, also when no row matches.
  return cards_->headerData(section, orientation, role);
}

}  // namespace zentarile::gui
