// The cards of the card file as a table for the card-file window: newest
// first, one column per stored field, headers in Russian. Name, family name,
// comment and owner are edited in place and saved to the card file at once;
// when saving fails the model says why (saveFailed) and the cell keeps its value.
//
//   CardTableModel model(&store);
//   model.setCards(*store.cards());           // oldest first, as the store gives them
//   model.index(0, 0).data();                 // the newest card's name
//   model.setData(model.index(0, 0), "Анна"); // saved, or false and saveFailed(why)
//
// The day column shows the day sign's name, which the card keeps as its
// number. Each row also has a lower-case search text over all its columns,
// so that filtering 100,000 cards is one substring search per row.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

#include "store/NatalCard.h"

namespace zentarile::store {
class CardFileWorker;
}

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
  explicit CardTableModel(store::CardFileWorker* store, QObject* parent = nullptr);

  // Replaces all rows; `oldestFirst` as CardStore::cards() gives them.
  void setCards(std::vector<store::NatalCard> oldestFirst);
  // A card just saved: the new first row.
  void prependCard(store::NatalCard card);
  void removeCardAt(int row);

  const store::NatalCard& card(int row) const { return cards_[static_cast<std::size_t>(row)]; }
  // All of a row's texts, lower case, for the search box.
  const QString& searchText(int row) const { return search_[static_cast<std::size_t>(row)]; }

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

  // A column's text as the table shows it.
  static QString displayText(const store::NatalCard& card, store::CardColumn column);

 signals:
  void saveFailed(const QString& message);

 private:
  static QString makeSearchText(const store::NatalCard& card);

  store::CardFileWorker* store_;
  std::vector<store::NatalCard> cards_;  // newest first
  std::vector<QString> search_;
};

}  // namespace zentarile::gui
