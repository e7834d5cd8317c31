// The places of birth to choose from: every zone of the system's database
// that belongs to a country, with the country's name in the language the
// user reads (ICU's names: Qt knows them in English only).
//
//   zoneList("ru")   // {..., {"Europe/Moscow", "Россия"}, ...}, sorted by id
//   zoneList("en")   // {..., {"Europe/Moscow", "Russia"}, ...}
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
  QString country;  // "Россия"
};

std::vector<ZoneEntry> zoneList(const QString& languageCode);

// The name of the country zone `zoneId` belongs to, or "" when none.
QString countryName(const QByteArray& zoneId, const QString& languageCode);

}  // namespace zentarile::zone
