#include "zone/ZoneList.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <QLocale>
#include <QTimeZone>
#include <algorithm>

namespace zentarile::zone {
namespace {

QString displayCountry(QLocale::Territory territory, const QString& languageCode) {
  if (territory == QLocale::AnyTerritory) return {};
  const QByteArray code = QLocale::territoryToCode(territory).toLatin1();
  const icu::Locale country("", code.constData());
  const icu::Locale reader(languageCode.toLatin1().constData());
  icu::UnicodeString name;
  country.getDisplayCountry(reader, name);
  return QString(reinterpret_cast<const QChar*>(name.getBuffer()), name.length());
}

}  // namespace

std::vector<ZoneEntry> zoneList(const QString& languageCode) {
  std::vector<ZoneEntry> list;
  // By country: the database's table of zones by country is read once, a
  // zone's own file not at all.
  for (int t = QLocale::AnyTerritory + 1; t <= QLocale::LastTerritory; ++t) {
    const auto territory = static_cast<QLocale::Territory>(t);
    const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds(territory);
    if (ids.isEmpty()) continue;
    const QString country = displayCountry(territory, languageCode);
    for (const QByteArray& id : ids) list.push_back(ZoneEntry{id, country});
  }
  std::sort(list.begin(), list.end(),
            [](const ZoneEntry& a, const ZoneEntry& b) { return a.id < b.id; });
  list.erase(std::unique(list.begin(), list.end(),
                         [](const ZoneEntry& a, const ZoneEntry& b) { return a.id == b.id; }),
             list.end());
  return list;
}

QString countryName(const QByteArray& zoneId, const QString& languageCode) {
  const QTimeZone zone(zoneId);
  if (!zone.isValid()) return {};
  return displayCountry(zone.territory(), languageCode);
}

}  // namespace zentarile::zone
