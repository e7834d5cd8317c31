// The place of birth in the birth-data window: an editable list of the time
// zones of the system's database, each shown with its city and country in
// the program's language ("Europe/Moscow — Москва, Россия"). Typing shows
// the zones the text finds by id, city or country, in Russian or in English,
// ё and е alike ("моск", "Moscow", "Россия"); Tab reaches it.
//
//   PlacePicker picker(window);
//   picker.setZoneId("Europe/Moscow");
//   picker.zoneId();   // "Europe/Moscow"
//   // typed "europe/moscow": "Europe/Moscow", the database's spelling
//   // typed "Москва" (one zone has that city): "Europe/Moscow"
//   // typed "Moscow" is a city shared by no id: "Moscow", which the window
//   // refuses with a suggestion (zone/BirthZone.h)
//
// The list is built the first time it is needed (the picker gets the focus
// or is asked for its list), not while the window opens. Both the search's
// list and the whole list are as wide as their widest entry, so that no
// entry loses its city or country.
#pragma once

#include <QComboBox>
#include <vector>

#include "zone/ZoneList.h"

class QAbstractItemView;
class QStringListModel;

namespace zentarile::gui {

class PlacePicker : public QComboBox {
  Q_OBJECT

 public:
  explicit PlacePicker(QWidget* parent = nullptr);

  // The zone id the text names; "" for no place. A text that names no zone
  // comes back as typed, for the caller to refuse.
  QString zoneId() const;
  void setZoneId(const QString& zoneId);

  // Builds the list now, if it is not built yet.
  void ensureListed();
  // The zones the search shows for `text`, as the list shows them.
  QStringList matchesOf(const QString& text);

  void showPopup() override;

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  void search(const QString& text);
  int listWidth(const QAbstractItemView* list, const QStringList& texts) const;

  std::vector<zone::ZoneEntry> entries_;  // empty until ensureListed()
  QStringListModel* matches_;
};

}  // namespace zentarile::gui
