// The rows of a CardTableModel that match the search box, in the order the
// user sorted them by (a click on a column header; again: the other way).
//
// A search is words: a row matches when every word occurs in some column,
// in any order, letter case ignored, е and ё, ъ and ь taken as the same
// letter (people type "петр" for "Пётр" and "обезьяна" for "Обезъяна"):
//
//   filter.setSearch("анна иванова");  // Анна Иванова, and Иванова Анна
//   filter.setSearch("");              // every card
//   filter.sort(cardTableColumn(CardColumn::BirthDate), Qt::AscendingOrder);
//                                      // the oldest birth first; the search stays
//   filter.sort(-1);                   // back to the newest card first
//
// Over a card file (CardTableModel::paged()) the search and the sort go to
// the card file as its query, and the rows are shown as the model has them.
// Held in memory (the card choice, relations shown), they are searched and
// sorted here. Built for 100,000 cards and more: each search is one substring test per
// word and row over a prepared folded text (foldForSearch), a longer search
// only looks at the rows the shorter one left, the sort order is kept apart
// and only walked by a search, and the view gets one reset instead of
// thousands of row insertions and removals (which is what makes
// QSortFilterProxyModel slow here).
#pragma once

#include <QAbstractProxyModel>
#include <QStringList>
#include <vector>

#include "store/CardSearch.h"

namespace zentarile::gui {

class CardTableModel;

// A text as the search compares it (the card file folds the same way).
using store::foldForSearch;

class CardFilterModel : public QAbstractProxyModel {
  Q_OBJECT

 public:
  explicit CardFilterModel(CardTableModel* cards, QObject* parent = nullptr);

  void setSearch(const QString& text);
  // The search's words, folded.
  const QStringList& searchWords() const { return words_; }
  // The words typed beyond the sixteen a search looks for (store/CardSearch.h).
  int wordsLeftOut() const { return wordsLeftOut_; }

  // Sorts the rows by a table column (-1: the cards' own order, newest
  // first); birth dates sort as dates. Kept until the next sort.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
  int sortColumn() const { return sortColumn_; }
  Qt::SortOrder sortOrder() const { return sortOrder_; }

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
  QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  bool matches(int sourceRow) const;
  void sortSource();
  // The shown rows after the search or the cards changed; narrowing: the
  // search only got longer, so only the shown rows can still match.
  void refilter(bool narrowing);
  void rebuildSourceToView();
  // Every row of the source, in its order: the card file searched and sorted.
  void rebuildIdentity();
  void forwardDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                          const QList<int>& roles);

  CardTableModel* cards_;
  QStringList words_;
  int wordsLeftOut_ = 0;
  int sortColumn_ = -1;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
  std::vector<int> sorted_;        // every source row in sort order; empty: unsorted
  std::vector<int> rows_;          // the source rows shown, in view order
  std::vector<int> sourceToView_;  // view row of each source row, -1 when hidden
};

}  // namespace zentarile::gui
