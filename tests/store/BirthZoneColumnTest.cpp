// The place of birth in the card file (column BirthZone) and in its files.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <memory>
#include <sstream>

#include "BackendTest.h"
#include "OlderLayouts.h"
#include "TestDatabase.h"
#include "store/CardCsv.h"
#include "store/CardStore.h"
#include "support/ChartCard.h"

namespace zentarile::store {
namespace {

using test::Backend;
using test::TestDatabase;

NatalCard zonedCard(const char* date, const char* time, const char* zone) {
  NatalCard card = test::chartCard(date, time);
  card.birthZone = QString::fromUtf8(zone);
  return card;
}

class BirthZoneColumnTest : public test::BackendTest {};

TEST_P(BirthZoneColumnTest, NewCardFileKeepsThePlaceOfBirthAndNullWithoutOne) {
  auto store = openStore();
  EXPECT_TRUE(store->hasZoneColumn());
  const NatalCard cards[] = {zonedCard("01.07.1985", "12:30", "Europe/Moscow"),
                             zonedCard("01.07.1985", "12:30", "")};
  for (const NatalCard& card : cards) ASSERT_TRUE(store->append(card));

  const std::vector<NatalCard> all = test::readCards(db_->url());
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].birthZone, QStringLiteral("Europe/Moscow"));
  EXPECT_EQ(all[1].birthZone, QString());
  // No place of birth is NULL, not an empty text.
  test::Connection other(db_->url());
  QSqlQuery nulls =
      other.run(QStringLiteral("SELECT COUNT(*) FROM natal_cards WHERE \"BirthZone\" IS NULL"));
  ASSERT_TRUE(nulls.next());
  EXPECT_EQ(nulls.value(0).toInt(), 1);
}

TEST_P(BirthZoneColumnTest, OlderTablesGainTheColumnWhenOpenedToSave) {
  const struct {
    int layout;
    OpenMode mode;
    bool gains;  // the table gains BirthZone and the card keeps its zone
  } kCases[] = {
      {2, OpenMode::MayCreateFile, true},  // from before places of birth
      {2, OpenMode::MayCreateFolder, true},
      // Opened only to be read: left as it is.
      {2, OpenMode::Existing, false},
      // The fifteen columns gain the birth data first, then the place.
      {1, OpenMode::MayCreateFile, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE("layout " + std::to_string(c.layout) + ", mode " +
                 std::to_string(static_cast<int>(c.mode)));
    test::makeOlderLayout(*db_, c.layout);
    {
      test::Connection other(db_->url());
      other.run(QStringLiteral("INSERT INTO natal_cards (\"Name\") VALUES ('старая')"));
    }
    CardStore store(*StoreUrl::parse(db_->url()));
    const Expected<Done> opened = store.open(c.mode);
    ASSERT_TRUE(opened) << opened.error();
    EXPECT_EQ(store.hasZoneColumn(), c.gains) << store.notes().join(u'\n').toStdString();
    ASSERT_TRUE(store.append(zonedCard("01.07.1985", "12:30", "Europe/Moscow")));
    const Expected<std::vector<NatalCard>> all = store.cards();
    ASSERT_TRUE(all) << all.error();
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ((*all)[0].name, QStringLiteral("старая"));  // the cards it held stay
    EXPECT_EQ((*all)[0].birthZone, QString());
    EXPECT_EQ((*all)[1].birthZone, c.gains ? QStringLiteral("Europe/Moscow") : QString());
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, BirthZoneColumnTest,
                         ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const ::testing::TestParamInfo<Backend>& p) {
                           return test::backendName(p.param);
                         });

TEST(BirthZoneCard, ChartBirthIsTheClockReadingLessTheSummerTime) {
  const struct {
    NatalCard card;
    const char* date;  // of the chart; null: no chart
    const char* time;
  } kCases[] = {
      {zonedCard("01.07.1985", "12:30", "Europe/Moscow"), "01.07.1985", "11:30"},
      {zonedCard("01.07.1985", "00:30", "Europe/Moscow"), "30.06.1985", "23:30"},
      {zonedCard("01.07.1985", "12:30", ""), "01.07.1985", "12:30"},  // no zone
      // A repeated hour: its first time, on summer time.
      {zonedCard("29.09.1985", "02:30", "Europe/Moscow"), "29.09.1985", "01:30"},
      // A zone this machine does not know: no chart rather than a wrong one.
      {zonedCard("01.07.1985", "12:30", "Mars/Olympus"), nullptr, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.card.birthDate.toStdString() + " " + c.card.birthZone.toStdString());
    const std::optional<CardBirth> birth = cardBirth(c.card);
    ASSERT_EQ(birth.has_value(), c.date != nullptr);
    if (!birth) {
      const Expected<CardBirth> required = requireCardBirth(c.card);
      EXPECT_EQ(required.error(), "unknown time zone 'Mars/Olympus'");
      EXPECT_EQ(required.errorKind(), ErrorKind::UnknownZone);
      continue;
    }
    EXPECT_EQ(birth->date, *parseDate(c.date));
    EXPECT_EQ(birth->time.timeOfDay(), parseTime(c.time)->timeOfDay());
    // The saved texts stay the clock reading.
    const std::optional<CardBirth> saved = savedCardBirth(c.card);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->date, *parseDate(displayBirthDate(c.card).toStdString()));
  }
}

TEST(BirthZoneCard, CsvCarriesTheZoneAndImportComputesWithIt) {
  const auto header = *readCardHeader({"date", "time", "zone", "name"});
  const struct {
    std::vector<std::string> fields;
    std::string zoneForAll;
    const char* zone;  // kept; null: the record is refused
    const char* hour;
  } kCases[] = {
      {{"01.07.1985", "12:30", "Europe/Moscow", "Анна"}, "", "Europe/Moscow", "Коза"},
      {{"01.07.1985", "12:30", "", "Анна"}, "", "", "Лошадь"},
      {{"01.07.1985", "12:30", "", "Анна"}, "Europe/Moscow", "Europe/Moscow", "Коза"},
      // The record's own wins over the zone for all.
      {{"01.07.1985", "12:30", "UTC", "Анна"}, "Europe/Moscow", "UTC", "Лошадь"},
      {{"27.03.2005", "03:30", "Europe/Kiev", "Анна"}, "", nullptr, nullptr},
      {{"01.07.1985", "12:30", "Mars/Olympus", "Анна"}, "", nullptr, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.fields[2] + "/" + c.zoneForAll);
    const Expected<NatalCard> card = readCard(header, c.fields, c.zoneForAll);
    ASSERT_EQ(card.ok(), c.zone != nullptr);
    if (!card) continue;
    EXPECT_EQ(card->birthZone.toStdString(), c.zone);
    EXPECT_EQ(card->hour.toStdString(), c.hour);
    EXPECT_EQ(card->birthTime, QStringLiteral("12:30"));  // as typed
  }

  // Export then import gives the zone back.
  std::ostringstream out;
  writeCardsCsv(out, {zonedCard("01.07.1985", "12:30", "Europe/Moscow")});
  std::istringstream lines(out.str());
  std::string headerLine, row;
  std::getline(lines, headerLine);
  std::getline(lines, row);
  EXPECT_TRUE(headerLine.ends_with(",zone,oldStyle,groups")) << headerLine;
  EXPECT_TRUE(row.ends_with(",Europe/Moscow,false,")) << row;
  const auto split = [](const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    if (line.ends_with(',')) fields.emplace_back();
    return fields;
  };
  const Expected<NatalCard> back = readCard(*readCardHeader(split(headerLine)), split(row));
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(back->birthZone, QStringLiteral("Europe/Moscow"));
  EXPECT_EQ(back->hour.toStdString(), "Коза");
}

}  // namespace
}  // namespace zentarile::store
