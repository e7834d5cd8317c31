// The cards of the card file as a table for the card-file window: newest
// first, one column per stored field, headers in Russian. Name, family name,
// comment and owner are edited in place and saved to the card file at once;
// when saving fails the error display says why and the cell keeps its value.
//
//   CardTableModel model(&store);
//   model.setCards(*store.cards());           // oldest first, as the store gives them
//   model.index(0, 0).data();                 // the newest card's name
//   model.setData(model.index(0, 0), "Анна"); // saved, or an error shown
//
// The day column shows the day sign's name, which the card keeps as its
// number. Each row also has a lower-case search text over all its columns,
// so that filtering 100,000 cards is one substring search per row.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <vector>

#include "store/NatalCard.h"

namespace zentarile::store {
class CardStore;
}

namespace zentarile::gui {

struct CardTableColumn {
  store::CardColumn column;
  const char16_t* header;
};

inline constexpr std::array<CardTableColumn, 17> kCardTableColumns = {{
    {store::CardColumn::Name, u"Имя"},
    {store::CardColumn::FamilyName, u"Фамилия"},
    {store::CardColumn::BirthDate, u"Дата рождения"},
    {store::CardColumn::BirthTime, u"Время"},
    {store::CardColumn::Day, u"День"},
    {store::CardColumn::Year, u"Год"},
    {store::CardColumn::Month, u"Месяц"},
    {store::CardColumn::Zodiak, u"Зодиак"},
    {store::CardColumn::Hour, u"Час"},
    {store::CardColumn::Avers, u"Аверс"},
    {store::CardColumn::AltEgo, u"Синхрон"},
    {store::CardColumn::Accept, u"Акцепт"},
    {store::CardColumn::Revers, u"Реверс"},
    {store::CardColumn::StressR, u"Cтрес-реактивность"},  // Latin C, as in the chart window
    {store::CardColumn::Position, u"Позиционирование"},
    {store::CardColumn::Owner, u"Владелец"},
    {store::CardColumn::Comment, u"Комментарий"},
}};

// The table column that shows a card column.
int cardTableColumn(store::CardColumn column);

class CardTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit CardTableModel(store::CardStore* store, QObject* parent = nullptr);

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
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  // A column's text as the table shows it.
  static QString displayText(const store::NatalCard& card, store::CardColumn column);

 private:
  static QString makeSearchText(const store::NatalCard& card);

  store::CardStore* store_;
  std::vector<store::NatalCard> cards_;  // newest first
  std::vector<QString> search_;
};

}  // namespace zentarile::gui
