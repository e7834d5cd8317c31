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

}  // namespace
}  // namespace zentarile::zone
