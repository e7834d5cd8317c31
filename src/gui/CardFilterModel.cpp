#include "gui/CardFilterModel.h"

#include <algorithm>

#include "gui/CardTableModel.h"

namespace zentarile::gui {

CardFilterModel::CardFilterModel(CardTableModel* cards, QObject* parent)
    : QAbstractProxyModel(parent), cards_(cards) {
  setSourceModel(cards);
  const auto all = [this] { refilter(false); };
  connect(cards, &QAbstractItemModel::modelReset, this, all);
  connect(cards, &QAbstractItemModel::rowsInserted, this, all);
  connect(cards, &QAbstractItemModel::rowsRemoved, this, all);
  connect(cards, &QAbstractItemModel::dataChanged, this, &CardFilterModel::forwardDataChanged);
  refilter(false);
}

void CardFilterModel::setSearch(const QString& text) {
  const QString needle = text.trimmed().toLower();
  if (needle == needle_) return;
  // Every row that contains the longer text contains the shorter one.
  const bool narrowing = needle.contains(needle_);
  needle_ = needle;
  refilter(narrowing);
}

void CardFilterModel::refilter(bool narrowing) {
  std::vector<int> rows;
  if (narrowing) {
    rows.reserve(rows_.size());
    for (int row : rows_) {
      if (cards_->searchText(row).contains(needle_)) rows.push_back(row);
    }
  } else {
    const int count = cards_->rowCount();
    rows.reserve(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row) {
      if (needle_.isEmpty() || cards_->searchText(row).contains(needle_)) rows.push_back(row);
    }
  }
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

void CardFilterModel::forwardDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                         const QList<int>& roles) {
  // An edited card stays in view even if it no longer matches, until the
  // search changes: rows do not vanish under the user's hands.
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
  const auto at = std::lower_bound(rows_.begin(), rows_.end(), sourceIndex.row());
  if (at == rows_.end() || *at != sourceIndex.row()) return {};
  return index(static_cast<int>(at - rows_.begin()), sourceIndex.column());
}

QVariant CardFilterModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // The columns are the source's, also when no row matches.
  return cards_->headerData(section, orientation, role);
}

}  // namespace zentarile::gui
