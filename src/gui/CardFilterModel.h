// The rows of a CardTableModel that match the search box: a row matches when
// any of its columns contains the typed text, letter case ignored.
//
//   filter.setSearch("обезъяна");   // the cards with that sign in any column
//   filter.setSearch("");           // every card
//
// Built for 100,000 cards and more: each search is one substring test per
// row over a prepared lower-case text, a longer search only looks at the rows
// the shorter one left, and the view gets one reset instead of thousands of
// row insertions and removals (which is what makes QSortFilterProxyModel slow
// here).
#pragma once

#include <QAbstractProxyModel>
#include <vector>

namespace zentarile::gui {

class CardTableModel;

class CardFilterModel : public QAbstractProxyModel {
  Q_OBJECT

 public:
  explicit CardFilterModel(CardTableModel* cards, QObject* parent = nullptr);

  void setSearch(const QString& text);
  const QString& search() const { return needle_; }

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
  QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  void refilter(bool narrowing);
  void forwardDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                          const QList<int>& roles);

  CardTableModel* cards_;
  QString needle_;         // lower case
  std::vector<int> rows_;  // the source rows shown, ascending
};

}  // namespace zentarile::gui
