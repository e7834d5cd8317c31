#include "gui/CardTableModel.h"

#include <QCoreApplication>
#include <QFont>
#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>

#include "core/ChartFields.h"
#include "core/Comparison.h"
#include "core/Sign.h"
#include "gui/CardFilterModel.h"
#include "lang/ChartTranslation.h"
#include "store/CardFileWorker.h"

namespace zentarile::gui {
namespace {

using store::CardColumn;
using store::NatalCard;

// Typed in place; the owner is a tick box.
bool isTyped(CardColumn column) {
  return store::isPersonalColumn(column) && column != CardColumn::Owner;
}

constexpr int kStoredColumns = static_cast<int>(store::kTableColumns.size());
constexpr QChar kColumnSeparator(0x1F);  // no one types it, so no match spans two columns

}  // namespace

QString columnHeader(CardColumn column) {
  const store::CardColumnInfo& spec = store::columnInfo(column);
  // Chart columns are headed as the chart window labels its results.
  if (spec.kind == store::ColumnKind::Chart)
    return lang::translateChartText(chartField(spec.field).label);
  return QCoreApplication::translate(store::kColumnHeaderContext, std::string(spec.header).c_str());
}

CardColumn tableColumnAt(int section) {
  return store::kTableColumns[static_cast<std::size_t>(section)];
}

int cardTableColumn(CardColumn column) {
  return store::columnInfo(column).tablePlace;
}

CardTableModel::CardTableModel(store::CardFileWorker* store, QObject* parent)
    : QAbstractTableModel(parent), store_(store), paged_(store != nullptr) {}

void CardTableModel::setQuery(store::CardQuery query) {
  query_ = std::move(query);
  if (!store_ || !paged_) return;
  // Whatever was asked before and has not started is not read any more.
  latest_->store(++generation_);
  fetching_ = false;
  askPage(0, true);
  askCount(false);
  // The count of all cards, for "Карт: N из M", when the query has a search.
  if (!query_.terms.empty() && all_ < 0) askCount(true);
}

void CardTableModel::requery() {
  paged_ = store_ != nullptr;
  setQuery(query_);
  // The card file may hold other cards than when it was counted: with a
  // search on, the count of all is asked again too (without, the count of
  // the query is that of all).
  if (paged_ && !query_.terms.empty() && all_ >= 0) askCount(true);
}

void CardTableModel::askPage(qint64 offset, bool first) {
  ++pendingPages_;
  if (first) ++awaitingFirst_;
  const int generation = generation_;
  store_->post<std::vector<NatalCard>>(
      this,
      [query = query_, offset, generation,
       latest = latest_](store::CardStore& cards) -> Expected<std::vector<NatalCard>> {
        if (latest->load() != generation) return std::vector<NatalCard>{};
        return cards.cardPage(query, offset, kPageRows);
      },
      [this, generation, first](Expected<std::vector<NatalCard>> page) {
        pageRead(generation, first, std::move(page));
      });
  emit busyChanged();
}

void CardTableModel::askCount(bool all) {
  ++pendingCounts_;
  const int generation = generation_;
  store_->post<qint64>(
      this,
      [query = all ? store::CardQuery{} : query_, generation,
       latest = latest_](store::CardStore& cards) -> Expected<qint64> {
        if (latest->load() != generation) return qint64{-1};
        return cards.countCards(query);
      },
      [this, generation, all](Expected<qint64> count) {
        --pendingCounts_;
        if (generation == generation_ && count && *count >= 0) {
          (all ? all_ : matching_) = *count;
          if (!all && query_.terms.empty()) all_ = *count;
        }
        emit busyChanged();
      });
  emit busyChanged();
}

void CardTableModel::pageRead(int generation, bool first, Expected<std::vector<NatalCard>> page) {
  --pendingPages_;
  if (first) --awaitingFirst_;
  if (!first) fetching_ = false;
  // Asked for a query that a newer one has replaced: the newer one's answer counts.
  if (generation != generation_ || !paged_) {
    emit busyChanged();
    return;
  }
  if (!page) {
    emit busyChanged();
    emit readFailed(QString::fromStdString(page.error()));
    return;
  }
  std::vector<NatalCard> rows = std::move(page.value());
  exhausted_ = static_cast<int>(rows.size()) < kPageRows;
  if (first) {
    offset_ = static_cast<qint64>(rows.size());
    setRows(std::move(rows));
    emit busyChanged();
    emit pageShown();
    return;
  }
  offset_ += static_cast<qint64>(rows.size());
  // A card saved or put back since the query may already be held.
  std::unordered_set<qint64> held;
  for (const NatalCard& card : cards_) held.insert(card.id);
  std::erase_if(rows, [&held](const NatalCard& card) { return held.count(card.id) > 0; });
  if (!rows.empty()) {
    const int first_row = rowCount();
    beginInsertRows({}, first_row, first_row + static_cast<int>(rows.size()) - 1);
    for (NatalCard& card : rows) {
      search_.push_back(makeSearchText(card));
      cards_.push_back(std::move(card));
      if (related_) {
        relations_.push_back(relationOf(cards_.back()));
        searchWithRelations_.push_back(searchWithRelation(cards_.size() - 1));
      }
    }
    endInsertRows();
  }
  emit busyChanged();
}

bool CardTableModel::canFetchMore(const QModelIndex& parent) const {
  return !parent.isValid() && paged_ && !exhausted_ && !fetching_ && pendingPages_ == 0;
}

void CardTableModel::fetchMore(const QModelIndex& parent) {
  if (!canFetchMore(parent)) return;
  fetching_ = true;
  askPage(offset_, false);
}

qint64 CardTableModel::matchingCount() const {
  if (!paged_ || matching_ < 0) return rowCount();
  return std::max<qint64>(matching_, rowCount());
}

qint64 CardTableModel::allCount() const {
  if (!paged_ || all_ < 0) return rowCount();
  return std::max<qint64>(all_, rowCount());
}

QString CardTableModel::displayText(const NatalCard& card, CardColumn column) {
  switch (column) {
    case CardColumn::BirthDate:
      return store::displayBirthDate(card);
    case CardColumn::Day: {
      // The card keeps the day sign's number; people look for its name.
      bool ok = false;
      const Sign sign(card.day.toInt(&ok));
      if (!ok || !sign.ok()) return card.day;
      return lang::translateChartText(sign.name());
    }
    case CardColumn::Owner:
      return card.owner ? tr("да") : QString();
    case CardColumn::OldStyle:
      return card.oldStyle ? tr("ст. ст.") : QString();
    default:
      // The card keeps the chart's Russian texts; they are shown in the
      // program's language. What the user typed is shown as typed.
      return store::isChartColumn(column) ? lang::translateChartText(card.text(column))
                                          : card.text(column);
  }
}

QString CardTableModel::makeSearchText(const NatalCard& card) {
  QString text;
  for (const CardColumn column : store::kTableColumns) {
    text += displayText(card, column);
    text += kColumnSeparator;
  }
  return foldForSearch(text);
}

void CardTableModel::setCards(std::vector<NatalCard> oldestFirst) {
  // Held, not asked for: searched and sorted in memory until asked again.
  if (paged_) {
    paged_ = false;
    latest_->store(++generation_);
  }
  std::reverse(oldestFirst.begin(), oldestFirst.end());
  setRows(std::move(oldestFirst));
}

void CardTableModel::setRows(std::vector<NatalCard> rows) {
  beginResetModel();
  cards_ = std::move(rows);
  search_.clear();
  search_.reserve(cards_.size());
  for (const NatalCard& card : cards_) search_.push_back(makeSearchText(card));
  if (related_) {
    chosen_ = rowOfId(chosenCard_.id);
    // Cards held in memory without A: nothing to relate to. Over a card
    // file A may simply be elsewhere than the rows read so far.
    if (chosen_ < 0 && !paged_) endRelations();
    computeRelations();
  }
  endResetModel();
}

void CardTableModel::prependCard(NatalCard card) {
  if (paged_) {
    if (matching_ >= 0) ++matching_;
    if (all_ >= 0) ++all_;
  }
  beginInsertRows({}, 0, 0);
  search_.insert(search_.begin(), makeSearchText(card));
  cards_.insert(cards_.begin(), std::move(card));
  if (related_) {
    if (chosen_ >= 0) ++chosen_;
    relations_.insert(relations_.begin(), relationOf(cards_.front()));
    searchWithRelations_.insert(searchWithRelations_.begin(), searchWithRelation(0));
  }
  endInsertRows();
}

void CardTableModel::insertCard(NatalCard card) {
  if (paged_) {
    if (matching_ >= 0) ++matching_;
    if (all_ >= 0) ++all_;
  }
  const auto at = std::lower_bound(cards_.begin(), cards_.end(), card.id,
                                   [](const NatalCard& c, qint64 key) { return c.id > key; });
  const int row = static_cast<int>(at - cards_.begin());
  const auto place = static_cast<std::ptrdiff_t>(row);
  beginInsertRows({}, row, row);
  search_.insert(search_.begin() + place, makeSearchText(card));
  cards_.insert(cards_.begin() + place, std::move(card));
  if (related_) {
    if (chosen_ >= 0 && row <= chosen_) ++chosen_;
    relations_.insert(relations_.begin() + place,
                      relationOf(cards_[static_cast<std::size_t>(row)]));
    searchWithRelations_.insert(searchWithRelations_.begin() + place,
                                searchWithRelation(static_cast<std::size_t>(row)));
  }
  endInsertRows();
}

void CardTableModel::removeCardAt(int row) {
  const bool removesA = row == chosen_;
  if (paged_) {
    // The rows after it in the card file move up by one.
    offset_ = std::max<qint64>(0, offset_ - 1);
    if (matching_ > 0) --matching_;
    if (all_ > 0) --all_;
  }
  beginRemoveRows({}, row, row);
  cards_.erase(cards_.begin() + row);
  search_.erase(search_.begin() + row);
  if (related_) {
    relations_.erase(relations_.begin() + row);
    searchWithRelations_.erase(searchWithRelations_.begin() + row);
    if (row < chosen_) --chosen_;
  }
  endRemoveRows();
  // Without A there is nothing to relate to.
  if (removesA) hideRelations();
}

bool CardTableModel::showRelations(int row, FieldId sign) {
  if (row < 0 || row >= rowCount()) return false;
  const NatalCard a = card(row);  // a copy: the rows may be read anew
  return relate(a, row, sign);
}

bool CardTableModel::showRelationsOf(const NatalCard& a, FieldId sign) {
  return relate(a, rowOfId(a.id), sign);
}

bool CardTableModel::relate(const NatalCard& a, int row, FieldId sign) {
  if (!isComparedSign(sign)) return false;
  const std::optional<store::CardBirth> birth = store::cardBirth(a);
  if (!birth) return false;
  beginResetModel();
  related_ = true;
  chosenCard_ = a;
  sign_ = sign;
  // What each card relates as follows from its sign alone: one small table
  // serves the rows held, and the card file's search and order.
  relationTable_ =
      store::relationsOf(computeChart(birth->date, birth->time), a.id, sign,
                         [](std::string_view text) { return lang::translateChartText(text); });
  chosen_ = row;
  computeRelations();
  endResetModel();
  if (paged_) {
    query_.relations = relationTable_;
    setQuery(query_);
  }
  return true;
}

void CardTableModel::endRelations() {
  related_ = false;
  chosen_ = -1;
  chosenCard_ = {};
  relations_ = {};
  searchWithRelations_ = {};
  query_.relations.reset();
  query_.sortRelation.reset();
}

void CardTableModel::hideRelations() {
  if (!related_) return;
  beginResetModel();
  endRelations();
  endResetModel();
  // Back to the card file's own columns: the rows held stay until its answer.
  if (store_) requery();
}

int CardTableModel::relationColumn(RelationColumn column) const {
  if (!related_) return -1;
  return kStoredColumns + (column == RelationColumn::AtoCard ? 0 : 1);
}

store::CardRelations::Texts CardTableModel::relationOf(const NatalCard& other) const {
  return relationTable_.of(other);
}

void CardTableModel::computeRelations() {
  const std::size_t count = cards_.size();
  relations_.clear();
  searchWithRelations_.clear();
  if (!related_) return;
  relations_.reserve(count);
  searchWithRelations_.reserve(count);
  for (std::size_t row = 0; row < count; ++row) {
    // A, even a card not yet stored, has no relation of its own.
    relations_.push_back(static_cast<int>(row) == chosen_ ? store::CardRelations::Texts{}
                                                          : relationOf(cards_[row]));
    searchWithRelations_.push_back(searchWithRelation(row));
  }
}

QString CardTableModel::searchWithRelation(std::size_t row) const {
  const store::CardRelations::Texts& r = relations_[row];
  QString text;
  text.reserve(search_[row].size() + r.shownAToCard.size() + r.shownCardToA.size() + 1);
  text += search_[row];
  text += r.shownAToCard;
  text += kColumnSeparator;
  text += r.shownCardToA;
  return text;
}

int CardTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(cards_.size());
}

int CardTableModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return related_ ? kStoredColumns + 2 : kStoredColumns;
}

QVariant CardTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // The chosen card stays marked wherever the search or a sort puts it.
  if (role == Qt::FontRole && related_ && index.row() == chosen_) {
    QFont bold;
    bold.setBold(true);
    return bold;
  }
  if (index.column() >= kStoredColumns) {
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const store::CardRelations::Texts& r = relations_[static_cast<std::size_t>(index.row())];
    return lang::translateChartText(index.column() == kStoredColumns ? r.aToCard : r.cardToA);
  }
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
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  if (section >= kStoredColumns) {
    // A is the chosen card; the sign is named where the header has room.
    const QString sign = lang::translateChartText(chartField(sign_).label);
    if (role == Qt::DisplayRole) {
      return section == kStoredColumns ? tr("%1: A → карта").arg(sign)
                                       : tr("%1: карта → A").arg(sign);
    }
    if (role == Qt::ToolTipRole) {
      return section == kStoredColumns ? tr("Отношение выбранной карты (A) к этой карте")
                                       : tr("Отношение этой карты к выбранной карте (A)");
    }
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  return columnHeader(tableColumnAt(section));
}

Qt::ItemFlags CardTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (!index.isValid() || index.column() >= kStoredColumns || !store_ || !editable_ ||
      !store_->canEdit())
    return flags;
  const CardColumn column = tableColumnAt(index.column());
  if (isTyped(column)) flags |= Qt::ItemIsEditable;
  if (column == CardColumn::Owner) flags |= Qt::ItemIsUserCheckable;
  return flags;
}

bool CardTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.column() >= kStoredColumns || !store_ || !editable_) return false;
  const CardColumn column = tableColumnAt(index.column());
  QString text;
  if (column == CardColumn::Owner && role == Qt::CheckStateRole) {
    text = value.value<Qt::CheckState>() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
  } else if (isTyped(column) && role == Qt::EditRole) {
    text = value.toString();
  } else {
    return false;
  }
  const NatalCard& c = card(index.row());
  const QString before = c.text(column);
  if (text == before) return true;
  const qint64 id = c.id;
  if (!saveText(index.row(), column, text)) return false;
  emit textSaved(id, column, before, text);
  return true;
}

bool CardTableModel::setCardText(qint64 id, CardColumn column, const QString& text) {
  const int row = rowOfId(id);
  if (row >= 0) return card(row).text(column) == text || saveText(row, column, text);
  // Not in the table (a reload lost it): the card file has the last word.
  const Expected<store::Done> saved = store_->call<store::Done>(
      [id, column, text](store::CardStore& cards) { return cards.setText(id, column, text); });
  if (!saved) emit saveFailed(QString::fromStdString(saved.error()));
  return saved.ok();
}

bool CardTableModel::saveText(int row, CardColumn column, const QString& text) {
  NatalCard& c = cards_[static_cast<std::size_t>(row)];
  const Expected<store::Done> saved =
      store_->call<store::Done>([id = c.id, column, text](store::CardStore& cards) {
        return cards.setText(id, column, text);
      });
  if (!saved) {
    emit saveFailed(QString::fromStdString(saved.error()));
    return false;
  }
  c.setText(column, text);
  const auto at = static_cast<std::size_t>(row);
  search_[at] = makeSearchText(c);
  if (related_) searchWithRelations_[at] = searchWithRelation(at);
  const QModelIndex cell = index(row, cardTableColumn(column));
  emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole, Qt::CheckStateRole});
  return true;
}

int CardTableModel::rowOfId(qint64 id) const {
  if (id <= 0) return -1;
  // Newest first is falling keys: a binary search, then a look around in
  // case cards came without an order by key.
  const auto at = std::lower_bound(cards_.begin(), cards_.end(), id,
                                   [](const NatalCard& c, qint64 key) { return c.id > key; });
  if (at != cards_.end() && at->id == id) return static_cast<int>(at - cards_.begin());
  const auto found =
      std::find_if(cards_.begin(), cards_.end(), [id](const NatalCard& c) { return c.id == id; });
  return found == cards_.end() ? -1 : static_cast<int>(found - cards_.begin());
}

}  // namespace zentarile::gui
