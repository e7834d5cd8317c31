#include "zone/ZoneList.h"

#include <unicode/locid.h>
#include <unicode/tznames.h>
#include <unicode/unistr.h>

#include <QLocale>
#include <QStringList>
#include <QTimeZone>
#include <algorithm>
#include <memory>

#include "zone/ZoneIds.h"

namespace zentarile::zone {
namespace {

QString fromIcu(const icu::UnicodeString& text) {
  return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

QString displayCountry(QLocale::Territory territory, const QString& languageCode) {
  if (territory == QLocale::AnyTerritory) return {};
  const QByteArray code = QLocale::territoryToCode(territory).toLatin1();
  const icu::Locale country("", code.constData());
  const icu::Locale reader(languageCode.toLatin1().constData());
  icu::UnicodeString name;
  country.getDisplayCountry(reader, name);
  return fromIcu(name);
}

// "New York" for America/New_York: what ICU says of a zone it has no name for.
QString cityOfId(const QByteArray& zoneId) {
  return QString::fromLatin1(zoneId.mid(zoneId.lastIndexOf('/') + 1))
      .replace(QLatin1Char('_'), QLatin1Char(' '));
}

// ICU's names of zones' cities in one language.
class CityNames {
 public:
  explicit CityNames(const QString& languageCode) {
    UErrorCode status = U_ZERO_ERROR;
    names_.reset(icu::TimeZoneNames::createInstance(
        icu::Locale(languageCode.toLatin1().constData()), status));
    if (U_FAILURE(status)) names_.reset();
  }
  QString operator()(const QByteArray& zoneId) const {
    if (!names_) return {};
    const QString name = exemplar(zoneId);
    // A zone newer than ICU's copy of the database is known there by an
    // older name, which the database keeps as a link (Europe/Kiev); for a
    // zone it does not know, ICU only spells out the id's last part.
    if (name != cityOfId(zoneId)) return name;
    for (const QByteArray& link : linksTo(zoneId)) {
      const QString other = exemplar(link);
      if (!other.isEmpty() && other != cityOfId(link)) return other;
    }
    return name;
  }

 private:
  QString exemplar(const QByteArray& zoneId) const {
    icu::UnicodeString name;
    names_->getExemplarLocationName(icu::UnicodeString::fromUTF8(zoneId.toStdString()), name);
    return fromIcu(name);
  }

  std::unique_ptr<icu::TimeZoneNames> names_;
};

}  // namespace

QString foldedForSearch(const QString& text) {
  QString f = text.toCaseFolded();
  f.replace(QChar(u'ё'), QChar(u'е'));
  f.replace(QLatin1Char('_'), QLatin1Char(' '));
  f.replace(QLatin1Char('/'), QLatin1Char(' '));
  return f;
}

std::vector<ZoneEntry> zoneList(const QString& languageCode) {
  const CityNames city(languageCode);
  const CityNames englishCity(QStringLiteral("en"));
  std::vector<ZoneEntry> list;
  // By country: the database's table of zones by country is read once, a
  // zone's own file not at all.
  for (int t = QLocale::AnyTerritory + 1; t <= QLocale::LastTerritory; ++t) {
    const auto territory = static_cast<QLocale::Territory>(t);
    const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds(territory);
    if (ids.isEmpty()) continue;
    const QString country = displayCountry(territory, languageCode);
    const QString englishCountry = displayCountry(territory, QStringLiteral("en"));
    for (const QByteArray& id : ids) {
      ZoneEntry entry{id, city(id), country, {}};
      entry.searchText = foldedForSearch(
          QStringList{QString::fromLatin1(id), entry.city, englishCity(id), country, englishCountry}
              .join(QLatin1Char(' ')));
      list.push_back(std::move(entry));
    }
  }
  std::sort(list.begin(), list.end(),
            [](const ZoneEntry& a, const ZoneEntry& b) { return a.id < b.id; });
  list.erase(std::unique(list.begin(), list.end(),
                         [](const ZoneEntry& a, const ZoneEntry& b) { return a.id == b.id; }),
             list.end());
  return list;
}

std::vector<ZoneEntry> findZones(const std::vector<ZoneEntry>& list, const QString& text) {
  const QStringList words = foldedForSearch(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  std::vector<ZoneEntry> found;
  std::copy_if(list.begin(), list.end(), std::back_inserter(found), [&](const ZoneEntry& e) {
    return std::all_of(words.begin(), words.end(),
                       [&](const QString& w) { return e.searchText.contains(w); });
  });
  return found;
}

QString countryName(const QByteArray& zoneId, const QString& languageCode) {
  const QTimeZone zone(zoneId);
  if (!zone.isValid()) return {};
  return displayCountry(zone.territory(), languageCode);
}

QString cityName(const QByteArray& zoneId, const QString& languageCode) {
  return CityNames(languageCode)(zoneId);
}

}  // namespace zentarile::zone
