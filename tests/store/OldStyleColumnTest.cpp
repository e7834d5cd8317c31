// The old-style mark in the card file (column OldStyle) and in its files.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <memory>
#include <sstream>

#include "BackendTest.h"
#include "OlderLayouts.h"
#include "TestDatabase.h"
#include "store/CardCsv.h"
#include "store/CardImport.h"
#include "store/CardStore.h"
#include "zone/BirthRoad.h"

namespace zentarile::store {
namespace {

using test::Backend;

// The card the windows and `cards add` save for a typed birth.
NatalCard typedCard(const char* date, const char* time, DateStyle style, const char* zone = "") {
  const Expected<TypedBirth> typed = readTypedBirth(date, time, zone, style);
  EXPECT_TRUE(typed) << typed.error();
  const zone::BirthOutcome drawn = zone::drawUpBirth(*typed, {0, false});
  EXPECT_TRUE(drawn);
  return cardFromBirthChart(*drawn.chart);
}

class OldStyleColumnTest : public test::BackendTest {};

TEST_P(OldStyleColumnTest, ACardKeepsTheDateAsTypedAndItsMark) {
  auto store = openStore();
  EXPECT_TRUE(store->hasOldStyleColumn());
  // 29.02.1900 is a day only the old style has; its chart is of 13.03.1900.
  ASSERT_TRUE(store->append(typedCard("29.02.1900", "12:30", DateStyle::Old)));
  ASSERT_TRUE(store->append(typedCard("13.03.1900", "12:30", DateStyle::New)));

  const std::vector<NatalCard> all = test::readCards(db_->url());
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].birthDate, QStringLiteral("1900-02-29"));
  EXPECT_TRUE(all[0].oldStyle);
  EXPECT_FALSE(all[1].oldStyle);
  // The same chart, and the mark brought back with the typed birth.
  EXPECT_EQ(all[0].day, all[1].day);
  const std::optional<TypedBirth> reopened = cardTypedBirth(all[0]);
  ASSERT_TRUE(reopened);
  ASSERT_TRUE(reopened->oldStyle());
  EXPECT_EQ(formatDate(reopened->typedDate()), "29.02.1900");
  EXPECT_EQ(formatDate(cardBirth(all[0])->date), "13.03.1900");
}

TEST_P(OldStyleColumnTest, OlderTablesGainTheColumnWhenOpenedToSave) {
  const struct {
    int layout;
    OpenMode mode;
    bool gains;  // the table gains OldStyle and an old-style card can be saved
  } kCases[] = {
      {3, OpenMode::MayCreateFile, true},  // from before the mark
      {2, OpenMode::MayCreateFile, true},  // before places of birth too
      // Opened only to be read: left as it is, and an old-style card refused.
      {3, OpenMode::Existing, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE("layout " + std::to_string(c.layout) + ", mode " +
                 std::to_string(static_cast<int>(c.mode)));
    test::makeOlderLayout(*db_, c.layout);
    {
      test::Connection other(db_->url());
      other.run(QStringLiteral(
          "INSERT INTO natal_cards (\"Name\", \"BirthDate\") VALUES ('старая', '1900-03-13')"));
    }
    CardStore store(*StoreUrl::parse(db_->url()));
    const Expected<Done> opened = store.open(c.mode);
    ASSERT_TRUE(opened) << opened.error();
    EXPECT_EQ(store.hasOldStyleColumn(), c.gains);
    {
      // An import refuses it alike (and, left uncommitted, imports nothing).
      Expected<std::unique_ptr<CardImport>> import = CardImport::begin(store);
      ASSERT_TRUE(import) << import.error();
      EXPECT_EQ((*import)->add(typedCard("26.05.1799", "", DateStyle::Old)).ok(), c.gains);
    }
    const Expected<qint64> saved = store.append(typedCard("26.05.1799", "", DateStyle::Old));
    ASSERT_EQ(saved.ok(), c.gains);
    if (!saved) {
      EXPECT_EQ(saved.error(),
                "Cannot save the card: this card file has no column OldStyle to mark its date as "
                "old style, and it cannot be added");
    }
    // A card of a new-style date is saved either way.
    ASSERT_TRUE(store.append(typedCard("06.06.1799", "", DateStyle::New)));
    const Expected<std::vector<NatalCard>> all = store.cards();
    ASSERT_TRUE(all) << all.error();
    ASSERT_EQ(all->size(), c.gains ? 3u : 2u);
    EXPECT_EQ((*all)[0].name, QStringLiteral("старая"));  // the cards it held stay,
    EXPECT_FALSE((*all)[0].oldStyle);                     // of the new style (NULL)
    if (c.gains) {
      EXPECT_TRUE((*all)[1].oldStyle);
      EXPECT_EQ((*all)[1].birthDate, QStringLiteral("1799-05-26"));
      // Both name the same day.
      EXPECT_EQ((*all)[1].day, (*all)[2].day);
    }
    EXPECT_FALSE(all->back().oldStyle);
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, OldStyleColumnTest,
                         ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const ::testing::TestParamInfo<Backend>& p) {
                           return test::backendName(p.param);
                         });

TEST(OldStyleCard, CsvCarriesTheMarkAndImportConvertsWithIt) {
  const auto header = *readCardHeader({"date", "time", "oldStyle", "name"});
  const struct {
    std::vector<std::string> fields;
    bool markForAll;
    const char* error;  // null: read, and its chart is of `day`
    bool oldStyle;
    const char* chartOf;
  } kCases[] = {
      {{"29.02.1900", "12:30", "true", "Анна"}, false, nullptr, true, "13.03.1900"},
      {{"26.05.1799", "12:30", "1", "Анна"}, false, nullptr, true, "06.06.1799"},
      {{"26.05.1799", "12:30", "", "Анна"}, false, nullptr, false, "26.05.1799"},
      // Empty takes the mark for all; the record's own false wins over it.
      {{"26.05.1799", "12:30", "", "Анна"}, true, nullptr, true, "06.06.1799"},
      {{"26.05.1799", "12:30", "false", "Анна"}, true, nullptr, false, "26.05.1799"},
      {{"01.02.1918", "12:30", "true", "Анна"},
       false,
       "old style applies from 05.10.1582 to 31.01.1918: Russia used the new style from "
       "14.02.1918",
       false,
       nullptr},
      {{"26.05.1799", "12:30", "maybe", "Анна"},
       false,
       "oldStyle must be true or false, not 'maybe'",
       false,
       nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.fields[0] + " " + c.fields[2]);
    const Expected<NatalCard> card = readCard(header, c.fields, {}, c.markForAll);
    ASSERT_EQ(card.ok(), c.error == nullptr);
    if (!card) {
      EXPECT_EQ(card.error(), c.error);
      continue;
    }
    EXPECT_EQ(card->oldStyle, c.oldStyle);
    EXPECT_EQ(displayBirthDate(*card).toStdString(), c.fields[0]);  // as typed
    EXPECT_EQ(formatDate(cardBirth(*card)->date), c.chartOf);
  }

  // Export then import gives the date as typed and the mark back.
  std::ostringstream out;
  writeCardsCsv(out, {typedCard("29.02.1900", "12:30", DateStyle::Old)});
  std::istringstream lines(out.str());
  std::string headerLine, row;
  std::getline(lines, headerLine);
  std::getline(lines, row);
  EXPECT_TRUE(headerLine.ends_with(",oldStyle,groups")) << headerLine;
  EXPECT_TRUE(row.starts_with("29.02.1900,12:30,")) << row;
  EXPECT_TRUE(row.ends_with(",true,")) << row;
  const auto split = [](const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    if (line.ends_with(',')) fields.emplace_back();
    return fields;
  };
  const Expected<NatalCard> back = readCard(*readCardHeader(split(headerLine)), split(row));
  ASSERT_TRUE(back) << back.error();
  EXPECT_TRUE(back->oldStyle);
  EXPECT_EQ(back->birthDate, QStringLiteral("1900-02-29"));
}

}  // namespace
}  // namespace zentarile::store
