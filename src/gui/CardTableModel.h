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
  const char* header;  // in Russian; shown through CardTableModel::tr()
};

inline constexpr std::array<CardTableColumn, 17> kCardTableColumns = {{
    {store::CardColumn::Name, QT_TRANSLATE_NOOP("zentarile::gui::CardTableModel", "Имя")},
    {store::CardColumn::FamilyName, QT_TRANSLATE_NOOP("zentarile::gui::CardTableModel", "Фамилия")},
    {store::CardColumn::BirthDate,
     QT_TRANSLATE_NOOP("zentarile::gui::CardTableModel", "Дата рождения")},
    {store::CardColumn::BirthTime, QT_TRANSLATE_NOOP("zentarile::gui::CardTableModel", "Время")},
    {store::CardColumn::Day, QT_TRANSLATE_NOOP("zentarile::gui::CardTableModel", "День")},
    {store::CardColumn::Year, QT_TRANSLATE_NOOP("zentarile::gui::CardTableModel", "Год")},
    {store::CardColumn::Month, QT_TRANSLATE_NOOP("zentarile::gui::CardTableModel", "Месяц")},
    {store::CardColumn::Zodiak, QT_TRANSLATE_NOOP("zentarile::gui::CardTableModel", "Зодиак")},
    {store::CardColumn::Hour, QT_TRANSLATE_NOOP("zentarile::gui::CardTableModel", "Час")},
    {store::CardColumn::Avers, QT_TRANSLATE_NOOP("zentarile::gui::CardTableModel", "Аверс")},
    {store::CardColumn::AltEgo, QT_TRANSLATE_NOOP("zentarile::gui::CardTableModel", "Синхрон")},
    {store::CardColumn::Accept, QT_TRANSLATE_NOOP("zentarile::gui::CardTableModel", "Акцепт")},
    {store::CardColumn::Revers, QT_TRANSLATE_NOOP("zentarile::gui::CardTableModel", "Реверс")},
    {store::CardColumn::StressR,
     QT_TRANSLATE_NOOP("zentarile::gui::CardTableModel",
                       "Cтрес-реактивность")},  // Latin C, as in the chart window
    {store::CardColumn::Position,
     QT_TRANSLATE_NOOP("zentarile::gui::CardTableModel", "Позиционирование")},
    {store::CardColumn::Owner, QT_TRANSLATE_NOOP("zentarile::gui::CardTableModel", "Владелец")},
    {store::CardColumn::Comment,
     QT_TRANSLATE_NOOP("zentarile::gui::CardTableModel", "Комментарий")},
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
