// The places of birth to choose from: every zone of the system's database
// that belongs to a country, with its city and the country's name in the
// language the user reads (ICU's names: Qt knows them in English only), and
// the search that finds one by any of those names.
//
//   zoneList("ru")   // {..., {"Europe/Moscow", "Москва", "Россия"}, ...}, sorted by id
//   zoneList("en")   // {..., {"Europe/Moscow", "Moscow", "Russia"}, ...}
//   findZones(zoneList("ru"), "моск")     // Europe/Moscow: the city in Russian
//   findZones(zoneList("ru"), "Moscow")   // the same: the city in English
//   findZones(zoneList("ru"), "Россия")   // every zone of Russia
//   findZones(zoneList("ru"), "кие")      // Europe/Kyiv ("Киев"); ё and е alike
//   countryName("Europe/Kyiv", "ru")   // "Украина"
//   countryName("Etc/GMT+3", "ru")     // "": no country
//   countryName("Europe/Kiev", "ru")   // "": an old name, kept as a link,
//                                      // is in no country's list
//
// A language ICU does not know gives the names in English.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace zentarile::zone {

struct ZoneEntry {
  QByteArray id;    // "Europe/Moscow"
  QString city;     // "Москва"
  QString country;  // "Россия"
  // Every name the entry is found by, folded (foldedForSearch()): the id,
  // the city and the country in the language asked for and in English.
  QString searchText;
};

std::vector<ZoneEntry> zoneList(const QString& languageCode);

// The entries every word of `text` occurs in (folded), in the list's order.
// An empty text finds them all.
std::vector<ZoneEntry> findZones(const std::vector<ZoneEntry>& list, const QString& text);

// A text as the search compares it: case folded, "ё" read as "е", "_" and
// "/" as spaces.
QString foldedForSearch(const QString& text);

// The name of the country zone `zoneId` belongs to, or "" when none.
QString countryName(const QByteArray& zoneId, const QString& languageCode);

// The name of the zone's city ("Москва" for Europe/Moscow in "ru"), or "".
QString cityName(const QByteArray& zoneId, const QString& languageCode);

}  // namespace zentarile::zone
