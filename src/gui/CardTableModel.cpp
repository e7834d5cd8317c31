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

constexpr int kStoredColumns = static_cast<int>(store::kTableColumns.size());
constexpr QChar kColumnSeparator(0x1F);  // no one types it, so no match spans two columns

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
    : QAbstractTableModel(parent), store_(store), paged_(store != nullptr) {}

void CardTableModel::setQuery(store::CardQuery query) {
  query_ = std::move(query);
  if (!store_ || !paged_) return;
  // Whatever was asked before and has not started is not read any more;
  // what is being read is stopped.
  latest_->store(++generation_);
  store_->cancelOutdated();
  if (counter_) counter_->cancelOutdated();
  fetching_ = false;
  jumping_ = false;
  wanted_ = -1;
  askPage(Landing::First);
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

template <class T>
Expected<T> CardTableModel::readAnew(const store::CardFileWorker::Read& read,
                                     store::CardStore& cards,
                                     const std::function<Expected<T>(store::CardStore&)>& job) {
  Expected<T> answer = job(cards);
  // Stopped though still the latest (a server's cancel request that came
  // as the read it was meant for had ended): asked once more.
  if (!answer && cards.wasInterrupted() && !read.outdated()) answer = job(cards);
  return answer;
}

store::CardFileWorker* CardTableModel::counter() {
  // Counts on a connection of their own, so that pages never wait for one.
  if (!counter_ && !counterFailed_ && store_->isOpen()) {
    counter_ = std::make_unique<store::CardFileWorker>(store_->url());
    counter_->openLater(store::OpenMode::Existing);
  }
  return counter_ ? counter_.get() : store_;
}

void CardTableModel::askPage(Landing landing, qint64 position) {
  ++pendingPages_;
  if (landing == Landing::First) ++awaitingFirst_;
  if (landing == Landing::At) jumping_ = true;
  const int generation = generation_;
  const store::CardFileWorker::Read read{latest_, generation};
  // The page next to those held is asked from its edge: a card held, and its row.
  const bool after = landing == Landing::After;
  const bool nextTo = (after || landing == Landing::Before) && !cards_.empty();
  const NatalCard edge = nextTo ? (after ? cards_.back() : cards_.front()) : NatalCard{};
  const qint64 edgeAt = after ? base_ + static_cast<qint64>(cards_.size()) - 1 : base_;
  const std::optional<qint64> total = whole_ ? std::optional<qint64>(matching_) : std::nullopt;
  if (landing == Landing::After) position = base_ + static_cast<qint64>(cards_.size());
  if (landing == Landing::Before) position = base_;
  store_->postRead<std::vector<NatalCard>>(
      this, read,
      [query = query_, landing, position, nextTo, after, edge, edgeAt, total,
       read](store::CardStore& cards) -> Expected<std::vector<NatalCard>> {
        if (read.outdated()) return std::vector<NatalCard>{};
        return readAnew<std::vector<NatalCard>>(read, cards, [&](store::CardStore& c) {
          if (nextTo) return c.cardPageNextTo(query, edge, after, kPageRows, edgeAt, total);
          return c.cardPage(query, landing == Landing::First ? 0 : position, kPageRows, total);
        });
      },
      [this, generation, landing, position](Expected<std::vector<NatalCard>> page) {
        pageRead(generation, landing, position, std::move(page));
      });
  emit busyChanged();
}

void CardTableModel::askCount(bool all) {
  ++pendingCounts_;
  const int generation = generation_;
  const store::CardFileWorker::Read read{latest_, generation};
  // A search's count stops at a bound first, which is soon there; the exact
  // number follows when there are more.
  const qint64 bound = all ? -1 : kCountBound;
  const int changes = changes_;
  counter()->postRead<qint64>(
      this, read,
      [query = all ? store::CardQuery{} : query_, read,
       bound](store::CardStore& cards) -> Expected<qint64> {
        if (read.outdated()) return qint64{-1};
        if (!cards.isOpen()) return Error{"closed"};
        return readAnew<qint64>(read, cards,
                                [&](store::CardStore& c) { return c.countCards(query, bound); });
      },
      [this, generation, all, bound, changes](Expected<qint64> count) {
        --pendingCounts_;
        if (!count && counter_ && !counter_->isOpen()) {
          // No second connection to be had: counted beside the pages.
          counter_.reset();
          counterFailed_ = true;
          if (generation == generation_) askCount(all);
        }
        // Counted before a card was saved or deleted here: a newer count is on its way.
        if (generation == generation_ && changes == changes_ && count && *count >= 0) {
          if (all) {
            all_ = *count;
          } else if (bound >= 0 && *count > bound) {
            matching_ = bound;
            atLeast_ = true;
            askExactCount();
          } else {
            matching_ = *count;
            atLeast_ = false;
            if (query_.terms.empty()) all_ = *count;
            counted_ = generation;
            becomeWhole();
          }
        }
        emit busyChanged();
      });
  emit busyChanged();
}

void CardTableModel::recount() {
  // Counted meanwhile on the other connection, the card may or may not be
  // in a count on its way: counted again, after it.
  ++changes_;
  if (!store_ || !store_->isOpen()) return;
  askCount(false);
  if (!query_.terms.empty() && all_ >= 0) askCount(true);
}

void CardTableModel::askExactCount() {
  ++pendingCounts_;
  const int generation = generation_;
  const int changes = changes_;
  const store::CardFileWorker::Read read{latest_, generation};
  counter()->postRead<qint64>(
      this, read,
      [query = query_, read](store::CardStore& cards) -> Expected<qint64> {
        if (read.outdated()) return qint64{-1};
        return readAnew<qint64>(read, cards,
                                [&](store::CardStore& c) { return c.countCards(query); });
      },
      [this, generation, changes](Expected<qint64> count) {
        --pendingCounts_;
        if (generation == generation_ && changes == changes_ && count && *count >= 0) {
          matching_ = *count;
          atLeast_ = false;
          if (query_.terms.empty()) all_ = *count;
          counted_ = generation;
          becomeWhole();
        }
        emit busyChanged();
      });
}

void CardTableModel::pageRead(int generation, Landing landing, qint64 position,
                              Expected<std::vector<NatalCard>> page) {
  --pendingPages_;
  if (landing == Landing::First) --awaitingFirst_;
  if (landing == Landing::After || landing == Landing::Before) fetching_ = false;
  if (landing == Landing::At) jumping_ = false;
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
  switch (landing) {
    case Landing::First:
      exhausted_ = static_cast<int>(rows.size()) < kPageRows;
      setRows(std::move(rows));
      emit busyChanged();
      emit pageShown();
      askWanted();
      return;
    case Landing::After:
    case Landing::Before:
      // Asked next to rows that have moved since (a jump came first): left aside.
      if (position ==
          (landing == Landing::After ? base_ + static_cast<qint64>(cards_.size()) : base_)) {
        if (landing == Landing::After) exhausted_ = static_cast<int>(rows.size()) < kPageRows;
        addRows(std::move(rows), landing == Landing::After);
      }
      break;
    case Landing::At:
      holdRowsAt(position, std::move(rows));
      break;
  }
  emit busyChanged();
  askWanted();
}

void CardTableModel::describe(std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    search_.insert(search_.begin() + static_cast<std::ptrdiff_t>(i), makeSearchText(cards_[i]));
    if (related_) {
      relations_.insert(relations_.begin() + static_cast<std::ptrdiff_t>(i), relationOf(cards_[i]));
      searchWithRelations_.insert(searchWithRelations_.begin() + static_cast<std::ptrdiff_t>(i),
                                  searchWithRelation(i));
    }
  }
}

void CardTableModel::addRows(std::vector<NatalCard> rows, bool after) {
  // A card saved or put back since the query may already be held.
  std::unordered_set<qint64> held;
  for (const NatalCard& card : cards_) held.insert(card.id);
  std::erase_if(rows, [&held](const NatalCard& card) { return held.count(card.id) > 0; });
  if (rows.empty()) return;
  const auto added = static_cast<qint64>(rows.size());
  const int before = rowCount();
  if (after) {
    const std::size_t from = cards_.size();
    // Over a card file not yet counted, the rows come as new rows at the end.
    if (!whole_) beginInsertRows({}, before, before + static_cast<int>(added) - 1);
    for (NatalCard& card : rows) cards_.push_back(std::move(card));
    describe(from, cards_.size());
    if (!whole_) endInsertRows();
  } else {
    cards_.insert(cards_.begin(), std::make_move_iterator(rows.begin()),
                  std::make_move_iterator(rows.end()));
    describe(0, rows.size());
    base_ = std::max<qint64>(0, base_ - added);
  }
  // Far from the view: let go, on the other side of what came.
  const auto beyond = static_cast<qint64>(cards_.size()) - kHeldRows;
  if (whole_ && beyond > 0) {
    const auto drop = static_cast<std::ptrdiff_t>(beyond);
    if (after) {
      cards_.erase(cards_.begin(), cards_.begin() + drop);
      search_.erase(search_.begin(), search_.begin() + drop);
      if (related_) {
        relations_.erase(relations_.begin(), relations_.begin() + drop);
        searchWithRelations_.erase(searchWithRelations_.begin(),
                                   searchWithRelations_.begin() + drop);
      }
      base_ += beyond;
    } else {
      cards_.erase(cards_.end() - drop, cards_.end());
      search_.erase(search_.end() - drop, search_.end());
      if (related_) {
        relations_.erase(relations_.end() - drop, relations_.end());
        searchWithRelations_.erase(searchWithRelations_.end() - drop, searchWithRelations_.end());
      }
    }
  }
  if (related_) chosen_ = rowOfId(chosenCard_.id);
  const int first = after ? static_cast<int>(base_ + static_cast<qint64>(cards_.size()) - added)
                          : static_cast<int>(base_);
  if (whole_ && rowCount() > 0)
    emit dataChanged(
        index(std::max(0, first), 0),
        index(std::min(rowCount() - 1, first + static_cast<int>(added) - 1), columnCount() - 1));
}

void CardTableModel::holdRowsAt(qint64 position, std::vector<NatalCard> rows) {
  if (!whole_ || rows.empty()) return;
  cards_ = std::move(rows);
  base_ = position;
  search_.clear();
  relations_.clear();
  searchWithRelations_.clear();
  describe(0, cards_.size());
  if (related_) chosen_ = rowOfId(chosenCard_.id);
  exhausted_ = base_ + static_cast<qint64>(cards_.size()) >= matching_;
  emit dataChanged(
      index(static_cast<int>(base_), 0),
      index(std::min(rowCount() - 1, static_cast<int>(base_) + static_cast<int>(cards_.size()) - 1),
            columnCount() - 1));
}

void CardTableModel::becomeWhole() {
  if (!paged_ || whole_ || matching_ < 0) return;
  // The rows not held yet are there from now on, empty until they come.
  const int held = rowCount();
  if (matching_ > held) {
    beginInsertRows({}, held, static_cast<int>(matching_) - 1);
    whole_ = true;
    endInsertRows();
  } else {
    whole_ = true;
  }
}

void CardTableModel::want(int row) const {
  // The topmost row the view paints without a card, of those since the last ask.
  wanted_ = wantAsked_ ? std::min<qint64>(wanted_, row) : row;
  if (wantAsked_) return;
  wantAsked_ = true;
  // After the view's paint, which asks for every row it shows.
  QMetaObject::invokeMethod(
      const_cast<CardTableModel*>(this),
      [this] {
        wantAsked_ = false;
        const_cast<CardTableModel*>(this)->askWanted();
      },
      Qt::QueuedConnection);
}

void CardTableModel::askWanted() {
  if (!whole_ || wanted_ < 0 || wanted_ >= rowCount() || held(static_cast<int>(wanted_))) return;
  // One page for a place at a time; the latest place the view came to counts.
  if (jumping_ || fetching_ || awaitingFirst_ > 0) return;
  const qint64 end = base_ + static_cast<qint64>(cards_.size());
  if (!cards_.empty() && wanted_ >= end && wanted_ < end + kPageRows) {
    fetching_ = true;
    askPage(Landing::After);
  } else if (!cards_.empty() && wanted_ < base_ && wanted_ >= base_ - kPageRows) {
    fetching_ = true;
    askPage(Landing::Before);
  } else {
    // Further off: the page that holds it, a little before it so that the
    // rows above come too.
    askPage(Landing::At, std::max<qint64>(0, wanted_ - kPageRows / 4));
  }
}

bool CardTableModel::canFetchMore(const QModelIndex& parent) const {
  // Once counted, every row is there already; before, they come at the end.
  return !parent.isValid() && paged_ && !whole_ && !exhausted_ && !fetching_ && pendingPages_ == 0;
}

void CardTableModel::fetchMore(const QModelIndex& parent) {
  if (!canFetchMore(parent)) return;
  fetching_ = true;
  askPage(Landing::After);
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
      return lang::chartText(sign.name());
    }
    case CardColumn::Owner:
      return card.owner ? tr("да") : QString();
    case CardColumn::OldStyle:
      return card.oldStyle ? tr("ст. ст.") : QString();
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
  base_ = 0;
  // As many rows as the card file counted, once it has for this query.
  whole_ = paged_ && counted_ == generation_ && !atLeast_ && matching_ >= 0;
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
    recount();
  }
  if (base_ > 0) {
    // Far down the card file: the top, with the new card on it, is shown anew.
    beginResetModel();
    base_ = 0;
    cards_ = {std::move(card)};
    search_.clear();
    relations_.clear();
    searchWithRelations_.clear();
    describe(0, 1);
    if (related_) chosen_ = rowOfId(chosenCard_.id);
    endResetModel();
    return;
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
    recount();
  }
  const auto found = std::lower_bound(cards_.begin(), cards_.end(), card.id,
                                      [](const NatalCard& c, qint64 key) { return c.id > key; });
  const auto place = found - cards_.begin();
  const int row = static_cast<int>(base_ + place);
  beginInsertRows({}, row, row);
  search_.insert(search_.begin() + place, makeSearchText(card));
  cards_.insert(cards_.begin() + place, std::move(card));
  if (related_) {
    if (chosen_ >= 0 && row <= chosen_) ++chosen_;
    relations_.insert(relations_.begin() + place,
                      relationOf(cards_[static_cast<std::size_t>(place)]));
    searchWithRelations_.insert(searchWithRelations_.begin() + place,
                                searchWithRelation(static_cast<std::size_t>(place)));
  }
  endInsertRows();
}

void CardTableModel::removeCardAt(int row) {
  const bool removesA = row == chosen_;
  if (paged_) {
    // The rows after it in the card file move up by one.
    if (matching_ > 0) --matching_;
    if (all_ > 0) --all_;
    recount();
  }
  beginRemoveRows({}, row, row);
  const auto place = static_cast<std::ptrdiff_t>(at(row));
  cards_.erase(cards_.begin() + place);
  search_.erase(search_.begin() + place);
  if (related_) {
    relations_.erase(relations_.begin() + place);
    searchWithRelations_.erase(searchWithRelations_.begin() + place);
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
  relationTable_ = store::relationsOf(computeChart(birth->date, birth->time), a.id, sign,
                                      [](std::string_view text) { return lang::chartText(text); });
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
    relations_.push_back(static_cast<qint64>(row) + base_ == chosen_ ? store::CardRelations::Texts{}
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
  if (parent.isValid()) return 0;
  const qint64 heldTo = base_ + static_cast<qint64>(cards_.size());
  return static_cast<int>(whole_ ? std::max(matching_, heldTo) : heldTo);
}

int CardTableModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return related_ ? kStoredColumns + 2 : kStoredColumns;
}

QVariant CardTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // A row not held shows empty while its page is asked for.
  if (!held(index.row())) {
    if (role == Qt::DisplayRole) want(index.row());
    return {};
  }
  // The chosen card stays marked wherever the search or a sort puts it.
  if (role == Qt::FontRole && related_ && index.row() == chosen_) {
    QFont bold;
    bold.setBold(true);
    return bold;
  }
  if (index.column() >= kStoredColumns) {
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const store::CardRelations::Texts& r = relations_[at(index.row())];
    return lang::chartText(index.column() == kStoredColumns ? r.aToCard : r.cardToA);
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
    const QString sign = lang::chartText(chartField(sign_).label);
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
      !store_->canEdit() || !held(index.row()))
    return flags;
  const CardColumn column = tableColumnAt(index.column());
  if (isTyped(column)) flags |= Qt::ItemIsEditable;
  if (column == CardColumn::Owner) flags |= Qt::ItemIsUserCheckable;
  return flags;
}

bool CardTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.column() >= kStoredColumns || !store_ || !editable_ ||
      !held(index.row()))
    return false;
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
  NatalCard& c = cards_[at(row)];
  const Expected<store::Done> saved =
      store_->call<store::Done>([id = c.id, column, text](store::CardStore& cards) {
        return cards.setText(id, column, text);
      });
  if (!saved) {
    emit saveFailed(QString::fromStdString(saved.error()));
    return false;
  }
  c.setText(column, text);
  const std::size_t place = at(row);
  search_[place] = makeSearchText(c);
  if (related_) searchWithRelations_[place] = searchWithRelation(place);
  const QModelIndex cell = index(row, cardTableColumn(column));
  emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole, Qt::CheckStateRole});
  return true;
}

int CardTableModel::rowOfId(qint64 id) const {
  if (id <= 0) return -1;
  // Newest first is falling keys: a binary search, then a look around in
  // case cards came without an order by key.
  const auto sorted = std::lower_bound(cards_.begin(), cards_.end(), id,
                                       [](const NatalCard& c, qint64 key) { return c.id > key; });
  if (sorted != cards_.end() && sorted->id == id)
    return static_cast<int>(base_ + (sorted - cards_.begin()));
  const auto found =
      std::find_if(cards_.begin(), cards_.end(), [id](const NatalCard& c) { return c.id == id; });
  return found == cards_.end() ? -1 : static_cast<int>(base_ + (found - cards_.begin()));
}

}  // namespace zentarile::gui
