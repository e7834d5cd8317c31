// The cards of the card file as a table for the card-file window: newest
// first, one column per stored field, headers in Russian. Name, family name,
// comment and owner are edited in place and saved to the card file at once;
// when saving fails the model says why (saveFailed) and the cell keeps its value.
//
// Over a card file (a worker given) the model holds no more than a window
// of the rows around the view: it asks the card file, on the worker's
// thread, for the count and for pages of kPageRows cards in the query's
// order and search (setQuery()), the first page at once and the next ones
// as the view scrolls to them (fetchMore()). Once the card file has said
// how many cards match, the model has that many rows: those it does not
// hold show empty until the page that holds them comes, asked for when the
// view comes to them, so that Ctrl+End or a drag of the scroll bar costs
// one page anywhere in a million cards (the page next to one held is found
// from its edge, on the sort's index; one further off by its place). The
// model keeps at most kHeldRows, letting go of those far from the view.
// The answer to the latest query is used however late it comes; an answer
// to a query that a newer one replaced is not read at all, and a read a
// newer query has made useless is stopped. Meanwhile busy() is true and
// the rows shown stay.
//
//   CardTableModel model(&worker);
//   model.setQuery(store::CardQuery::of("анна"));  // pageShown() when the first page is in
//   model.index(0, 0).data();                 // the newest Анна's name
//   model.setData(model.index(0, 0), "Анна"); // saved, or false and saveFailed(why)
//
// Without a worker (the card choice) it holds all the cards it is given
// (setCards()), and CardFilterModel searches and sorts them in memory.
//
// The day column shows the day sign's name, which the card keeps as its
// number. Each row also has a lower-case search text over all its columns,
// so that filtering 100,000 cards is one substring search per row.
//
// Relations: one card is chosen (A) and two more columns follow the stored
// ones, "A → карта" and "карта → A": on one sign (Год by default), how A's
// sign relates to each card's and back. A's chart is computed from its birth
// data when the card or the sign is chosen; a card's relations then follow
// from its stored sign alone (store::CardRelations), so that over a card file
// the database searches and sorts by them, a page at a time like any column.
// The chosen card's row is bold and has no relations of its own, nor has a
// card without birth data.
//
//   model.showRelations(3, FieldId::Year);   // row 3 is A; columns 15 and 16 appear
//   model.index(0, model.relationColumn(RelationColumn::AtoCard)).data();  // "Шут+"
//   model.hideRelations();                   // back to the stored columns
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/ChartFields.h"
#include "store/CardFileWorker.h"
#include "store/CardSearch.h"
#include "store/NatalCard.h"

namespace zentarile::gui {

// The header of a card column in the table.
QString columnHeader(store::CardColumn column);
// The card column a table column shows; the order is store's kTableColumns.
store::CardColumn tableColumnAt(int section);
// The table column that shows a card column.
int cardTableColumn(store::CardColumn column);

class CardTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum class RelationColumn { AtoCard, CardToA };

  // Rows asked of the card file at a time.
  static constexpr int kPageRows = 200;
  // A search's count is first taken up to this many, at once; the exact
  // number follows when there are more.
  static constexpr qint64 kCountBound = 10000;
  // Rows held at most, over a card file whose count is known.
  static constexpr int kHeldRows = 4000;

  explicit CardTableModel(store::CardFileWorker* store, QObject* parent = nullptr);

  // Over a card file: shows the cards of `query`, asked of it anew. A new
  // search keeps the count of all cards; requery() (F5, news from another
  // program) asks for it again too.
  void setQuery(store::CardQuery query);
  void requery();
  const store::CardQuery& query() const { return query_; }
  // A model that only shows (a choice of cards): nothing is edited in place.
  void setEditable(bool editable) { editable_ = editable; }
  // True while the rows come from the card file page by page (a worker, no
  // relations shown); false while all cards are held.
  bool paged() const { return paged_; }
  // A page or a count asked of the card file has not come yet.
  bool busy() const { return pendingPages_ > 0 || pendingCounts_ > 0; }
  // The first page of the latest query has not come yet: the rows held are
  // about to be replaced.
  bool awaitingFirstPage() const { return awaitingFirst_ > 0; }
  // How many cards match the query, and how many the card file holds; the
  // rows held until the card file has said.
  qint64 matchingCount() const;
  qint64 allCount() const;
  // The card file has said only that more than matchingCount() match, so
  // far: the exact number is on its way.
  bool matchingIsAtLeast() const { return paged_ && atLeast_; }

  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

  // Replaces all rows with cards held in memory; `oldestFirst` as
  // CardStore::cards() gives them. Over a card file, until setQuery().
  void setCards(std::vector<store::NatalCard> oldestFirst);
  // A card just saved: the new first row.
  void prependCard(store::NatalCard card);
  // A card back in the card file (a delete undone): the row its key places
  // it in, newest first.
  void insertCard(store::NatalCard card);
  void removeCardAt(int row);
  // The row of the card with that key; -1 when the table does not show it.
  int rowOfId(qint64 id) const;

  // Whether a row's card is held (over a card file, a row far from the
  // view is not, until the view comes to it), and the card of a row held.
  bool held(int row) const {
    return row >= base_ && row - base_ < static_cast<qint64>(cards_.size());
  }
  const store::NatalCard& card(int row) const { return cards_[at(row)]; }
  // How many cards are held now.
  int heldRows() const { return static_cast<int>(cards_.size()); }
  // All of a row's texts, lower case, for the search box; the relations too
  // while they are shown.
  const QString& searchText(int row) const {
    return (related_ ? searchWithRelations_ : search_)[at(row)];
  }

  // Chooses the card of `row` as A and shows its relations on `sign` (Year,
  // Month, Day or Hour) to every other card; the model is reset once. False,
  // and nothing changes, when that card has no usable birth data.
  bool showRelations(int row, FieldId sign);
  // The same for a card wherever it is (another sign for the chosen card).
  bool showRelationsOf(const store::NatalCard& a, FieldId sign);
  void hideRelations();
  bool relationsShown() const { return related_; }
  // The chosen card, and its row: -1 when no relations are shown, or the
  // rows held do not have it (over a card file, a search or the pages read
  // so far may leave it out); it follows the card when rows are added or
  // removed above it.
  const store::NatalCard& chosenCard() const { return chosenCard_; }
  int chosenRow() const { return static_cast<int>(chosen_); }
  FieldId relationSign() const { return sign_; }
  // The table column of a relation; -1 while relations are not shown.
  int relationColumn(RelationColumn column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Saves a typed name, family name or comment, or the owner tick, to the
  // card file at once. When saving fails, the cell keeps its value, the
  // result is false and saveFailed() says why.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  // The same for the card with that key, wherever the view shows it (an
  // edit undone or redone); false after saveFailed() said why.
  bool setCardText(qint64 id, store::CardColumn column, const QString& text);

  // A column's text as the table shows it.
  static QString displayText(const store::NatalCard& card, store::CardColumn column);

 signals:
  // The first page of a query is shown (setQuery(), requery()).
  void pageShown();
  // A page or count asked of the card file came or was asked: busy() may differ.
  void busyChanged();
  void readFailed(const QString& message);
  void saveFailed(const QString& message);
  // A change the user made in a cell is in the card file: what the column
  // held before and holds now, so that it can be undone.
  void textSaved(qint64 id, store::CardColumn column, const QString& before, const QString& after);

 private:
  static QString makeSearchText(const store::NatalCard& card);
  // Saves a column of a row's card and updates the row; false after saving failed.
  bool saveText(int row, store::CardColumn column, const QString& text);
  // Relates A's chart to every card and builds the search texts with them.
  void computeRelations();
  store::CardRelations::Texts relationOf(const store::NatalCard& card) const;
  // Chooses `a`, shown in `row` (or not held, -1), and relates it.
  bool relate(const store::NatalCard& a, int row, FieldId sign);
  // Forgets A and its relations (the caller resets the model).
  void endRelations();
  QString searchWithRelation(std::size_t row) const;

  // Where a page asked of the card file goes: the first of the query (the
  // rows anew), after the rows held, before them, or instead of them at a
  // place the view jumped to.
  enum class Landing { First, After, Before, At };
  // Asks the card file for a page: the first, the one next to the rows
  // held, or the one from `position` on (At).
  void askPage(Landing landing, qint64 position = 0);
  void pageRead(int generation, Landing landing, qint64 position,
                Expected<std::vector<store::NatalCard>> page);
  // Adds rows read after or before those held, and lets go of those
  // furthest from them beyond kHeldRows.
  void addRows(std::vector<store::NatalCard> rows, bool after);
  // The rows held are now those of `rows`, from `position` on.
  void holdRowsAt(qint64 position, std::vector<store::NatalCard> rows);
  // The card file has said how many match: every row is there.
  void becomeWhole();
  // The view came to a row not held: its page is asked for soon.
  void want(int row) const;
  void askWanted();
  std::size_t at(int row) const { return static_cast<std::size_t>(row - base_); }
  // Each card's search text and relations, for rows added to those held.
  void describe(std::size_t from, std::size_t to);
  void askCount(bool all);
  void askExactCount();
  // A card saved or deleted here: the counts are asked anew.
  void recount();
  // The worker counts run on: a second connection of its own, or the
  // pages' worker where there can be none.
  store::CardFileWorker* counter();
  // A read's job, run once more when a cancel meant for an older read
  // stopped it instead.
  template <class T>
  static Expected<T> readAnew(const store::CardFileWorker::Read& read, store::CardStore& cards,
                              const std::function<Expected<T>(store::CardStore&)>& job);
  void setRows(std::vector<store::NatalCard> rows);

  store::CardFileWorker* store_;
  bool editable_ = true;
  bool paged_ = false;
  store::CardQuery query_;
  // Each query's number; a job whose query is no longer the latest is not run.
  int generation_ = 0;
  std::shared_ptr<std::atomic<int>> latest_ = std::make_shared<std::atomic<int>>(0);
  int pendingPages_ = 0;
  int pendingCounts_ = 0;
  int awaitingFirst_ = 0;
  bool fetching_ = false;           // a next page is on its way
  bool exhausted_ = true;           // the card file has no more rows for the query
  qint64 base_ = 0;                 // the row of the first card held
  bool whole_ = false;              // as many rows as the card file counted (matching_)
  int counted_ = -1;                // the query whose exact count matching_ is
  int changes_ = 0;                 // cards saved or deleted here so far
  bool jumping_ = false;            // a page for a place the view came to is on its way
  mutable qint64 wanted_ = -1;      // a row the view came to, not held
  mutable bool wantAsked_ = false;  // askWanted() is on its way
  qint64 matching_ = -1;            // what the card file counted; -1: not yet
  bool atLeast_ = false;            // matching_ is the bound, more match
  std::unique_ptr<store::CardFileWorker> counter_;
  bool counterFailed_ = false;
  qint64 all_ = -1;
  std::vector<store::NatalCard> cards_;  // in the view's order: newest first, or the query's
  std::vector<QString> search_;

  bool related_ = false;  // relations shown
  int chosen_ = -1;       // A's row; -1: not among the rows held
  store::NatalCard chosenCard_;
  FieldId sign_ = FieldId::Year;
  store::CardRelations relationTable_;                  // by the card's sign
  std::vector<store::CardRelations::Texts> relations_;  // by row, while shown
  std::vector<QString> searchWithRelations_;
};

}  // namespace zentarile::gui
