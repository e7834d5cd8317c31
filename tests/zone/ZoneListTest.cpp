#include <gtest/gtest.h>

#include <algorithm>

#include "zone/ZoneList.h"

namespace zentarile::zone {
namespace {

TEST(ZoneList, NamesEachZonesCountryInTheReadersLanguage) {
  const struct {
    const char* zone;
    const char* language;
    const char* country;
  } kCases[] = {
      {"Europe/Moscow", "ru", "Россия"},
      {"Europe/Moscow", "en", "Russia"},
      {"Europe/Kyiv", "ru", "Украина"},
      // The old name: a link in the database, in no country's list; still a
      // zone of its own (BirthZoneTest).
      {"Europe/Kiev", "ru", ""},
      {"America/New_York", "ru", "Соединенные Штаты"},
      {"Etc/GMT+3", "ru", ""},  // no country
      {"Mars/Olympus", "ru", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.language);
    EXPECT_EQ(countryName(c.zone, c.language).toStdString(), c.country);
  }
}

TEST(ZoneList, ListsEveryCountrysZonesOnceSortedById) {
  const std::vector<ZoneEntry> list = zoneList("ru");
  EXPECT_TRUE(std::is_sorted(list.begin(), list.end(),
                             [](const ZoneEntry& a, const ZoneEntry& b) { return a.id < b.id; }));
  EXPECT_EQ(std::adjacent_find(list.begin(), list.end(),
                               [](const ZoneEntry& a, const ZoneEntry& b) { return a.id == b.id; }),
            list.end());
  const auto moscow = std::find_if(list.begin(), list.end(),
                                   [](const ZoneEntry& e) { return e.id == "Europe/Moscow"; });
  ASSERT_NE(moscow, list.end());
  EXPECT_EQ(moscow->country.toStdString(), "Россия");
  EXPECT_TRUE(std::all_of(list.begin(), list.end(),
                          [](const ZoneEntry& e) { return !e.country.isEmpty(); }));
}

TEST(ZoneList, FindsAZoneByItsCityOrCountryInEitherLanguage) {
  const std::vector<ZoneEntry> list = zoneList("ru");
  const auto ids = [&](const char* text) {
    std::vector<std::string> found;
    for (const ZoneEntry& e : findZones(list, QString::fromUtf8(text)))
      found.push_back(e.id.toStdString());
    return found;
  };
  const auto finds = [&](const char* text, const char* id) {
    const std::vector<std::string> found = ids(text);
    return std::find(found.begin(), found.end(), id) != found.end();
  };
  const struct {
    const char* text;
    const char* zone;
  } kCases[] = {
      {"Москва", "Europe/Moscow"},       // the city in the reader's language
      {"моск", "Europe/Moscow"},         // a beginning, any case
      {"Moscow", "Europe/Moscow"},       // the city in English
      {"Россия", "Asia/Yekaterinburg"},  // every zone of the country
      {"Russia", "Europe/Moscow"},      {"europe/mosc", "Europe/Moscow"},  // the id itself
      {"new york", "America/New_York"},                                    // "_" reads as a space
      {"киев", "Europe/Kyiv"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(finds(c.text, c.zone));
  }
  // Every word must be found: the country narrows the city down.
  EXPECT_EQ(ids("Россия моск"), std::vector<std::string>{"Europe/Moscow"});
  EXPECT_TRUE(ids("Марс").empty());
  // ё and е are one letter to the search.
  EXPECT_EQ(foldedForSearch(QStringLiteral("Ёлкино")), foldedForSearch(QStringLiteral("елкино")));
}

}  // namespace
}  // namespace zentarile::zone
