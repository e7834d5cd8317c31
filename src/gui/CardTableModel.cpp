#include "gui/CardTableModel.h"

#include <QCoreApplication>
#include <algorithm>
#include <string>

#include "core/ChartFields.h"
#include "core/Sign.h"
#include "gui/CardFilterModel.h"
#include "lang/ChartTexts.h"
#include "store/CardFileWorker.h"

namespace zentarile::gui {
namespace {

using store::CardColumn;
using store::NatalCard;

// Typed in place; the owner is a tick box.
bool isTyped(CardColumn column) {
  return store::isPersonalColumn(column) && column != CardColumn::Owner;
}

}  // namespace

QString columnHeader(CardColumn column) {
  const store::CardColumnSpec& spec = store::columnSpec(column);
  // Chart columns are headed as the chart window labels its results.
  if (spec.kind == store::ColumnKind::Chart) return lang::chartText(chartField(spec.field).label);
  return QCoreApplication::translate(store::kColumnHeaderContext, std::string(spec.header).c_str());
}

CardColumn tableColumnAt(int section) {
  return store::kTableColumns[static_cast<std::size_t>(section)];
}

int cardTableColumn(CardColumn column) {
  return store::columnSpec(column).tablePlace;
}

CardTableModel::CardTableModel(store::CardFileWorker* store, QObject* parent)
    : QAbstractTableModel(parent), store_(store) {}

QString CardTableModel::displayText(const NatalCard& card, CardColumn column) {
  switch (column) {
    case CardColumn::BirthDate:
      return store::displayBirthDate(card);
    case CardColumn::Day: {
      // The card keeps the day sign's number; people look for its name.
      bool ok = false;
      const Sign sign(card.day.toInt(&ok));
      if (!ok || !sign.ok()) return card.day;
      return lang::chartText(sign.name());
    }
    case CardColumn::Owner:
      return card.owner ? tr("да") : QString();
    default:
      // The card keeps the chart's Russian texts; they are shown in the
      // program's language. What the user typed is shown as typed.
      return store::isChartColumn(column) ? lang::chartText(card.text(column)) : card.text(column);
  }
}

QString CardTableModel::makeSearchText(const NatalCard& card) {
  QString text;
  for (const CardColumn column : store::kTableColumns) {
    text += displayText(card, column);
    text += QChar(0x1F);  // a separator no one types, so no match spans two columns
  }
  return foldForSearch(text);
}

void CardTableModel::setCards(std::vector<NatalCard> oldestFirst) {
  beginResetModel();
  cards_ = std::move(oldestFirst);
  std::reverse(cards_.begin(), cards_.end());
  search_.clear();
  search_.reserve(cards_.size());
  for (const NatalCard& card : cards_) search_.push_back(makeSearchText(card));
  endResetModel();
}

void CardTableModel::prependCard(NatalCard card) {
  beginInsertRows({}, 0, 0);
  search_.insert(search_.begin(), makeSearchText(card));
  cards_.insert(cards_.begin(), std::move(card));
  endInsertRows();
}

void CardTableModel::removeCardAt(int row) {
  beginRemoveRows({}, row, row);
  cards_.erase(cards_.begin() + row);
  search_.erase(search_.begin() + row);
  endRemoveRows();
}

int CardTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(cards_.size());
}

int CardTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(store::kTableColumns.size());
}

QVariant CardTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const NatalCard& c = card(index.row());
  const CardColumn column = tableColumnAt(index.column());
  if (column == CardColumn::Owner) {
    if (role == Qt::CheckStateRole) return c.owner ? Qt::Checked : Qt::Unchecked;
    return {};
  }
  if (role == Qt::DisplayRole || role == Qt::EditRole) return displayText(c, column);
  if (role == Qt::ToolTipRole && column == CardColumn::Comment && !c.comment.isEmpty())
    return c.comment;
  return {};
}

QVariant CardTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= static_cast<int>(store::kTableColumns.size())) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  return columnHeader(tableColumnAt(section));
}

Qt::ItemFlags CardTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (!index.isValid() || !store_ || !store_->canEdit()) return flags;
  const CardColumn column = tableColumnAt(index.column());
  if (isTyped(column)) flags |= Qt::ItemIsEditable;
  if (column == CardColumn::Owner) flags |= Qt::ItemIsUserCheckable;
  return flags;
}

bool CardTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || !store_) return false;
  NatalCard& c = cards_[static_cast<std::size_t>(index.row())];
  const CardColumn column = tableColumnAt(index.column());
  QString text;
  if (column == CardColumn::Owner && role == Qt::CheckStateRole) {
    text = value.value<Qt::CheckState>() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
  } else if (isTyped(column) && role == Qt::EditRole) {
    text = value.toString();
  } else {
    return false;
  }
  if (text == c.text(column)) return true;
  const Expected<store::Done> saved =
      store_->call<store::Done>([id = c.id, column, text](store::CardStore& cards) {
        return cards.setText(id, column, text);
      });
  if (!saved) {
    emit saveFailed(QString::fromStdString(saved.error()));
    return false;
  }
  c.setText(column, text);
  search_[static_cast<std::size_t>(index.row())] = makeSearchText(c);
  emit dataChanged(index, index, {role, Qt::DisplayRole});
  return true;
}

}  // namespace zentarile::gui
