// Imports and streamed reading, against a SQLite file and a PostgreSQL server.
#include <gtest/gtest.h>

#include <memory>

#include "BackendTest.h"
#include "TestDatabase.h"
#include "store/CardImport.h"
#include "store/CardSearch.h"
#include "store/CardStore.h"
#include "support/ChartCard.h"

namespace zentarile::store {
namespace {

using test::Backend;
using test::chartCard;
using test::TestDatabase;

// A card as a person saved it: the chart and the personal fields.
NatalCard personCard(const char* date, const char* time, const char* name) {
  // The family name and comment are the same for each card, so cards made here differ only by what
  // the caller passes or changes afterwards.
  NatalCard card = chartCard(date, time);
  card.name = QString::fromUtf8(name);
  card.familyName = QStringLiteral("Иванова");
  card.comment = QStringLiteral("клиент");
  return card;
}

// Each test gets an open store in store_ and runs once per backend. Cards go in through import(),
// which follows the order an import needs: begin, add each card, commit. They are read back
// through readAll() or found(), while db_ counts rows and changes the table without the store.
class CardImportTest : public test::BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    // A skip inside the base SetUp returns only from that function, so it has to be checked here
    // before a store is opened.
    if (IsSkipped()) return;
    store_ = openStore();
  }

  std::vector<NatalCard> readAll(CardStore::Order order = CardStore::Order::OldestFirst) {
    std::vector<NatalCard> all;
    // The callback returns true to ask for the next card; returning false would end the reading
    // early.
    const Expected<Done> read = store_->forEachCard(order, [&all](const NatalCard& card) {
      all.push_back(card);
      return true;
    });
    EXPECT_TRUE(read) << read.error();
    return all;
  }

  // Imports the cards in one go; the import, for its counts, or its error.
  Expected<std::unique_ptr<CardImport>> import(const std::vector<NatalCard>& cards) {
    Expected<std::unique_ptr<CardImport>> import = CardImport::begin(*store_);
    if (!import) return import;
    for (const NatalCard& card : cards) {
      // Returning here destroys the import without a commit, which drops the cards added before
      // the failure. The error is wrapped anew because the function returns another Expected type.
      if (Expected<Done> added = (*import)->add(card); !added) return Error{added.error()};
    }
    // The database can still refuse cards at this point, so a failed commit is reported just like
    // a failed add.
    if (Expected<Done> committed = (*import)->commit(); !committed) return Error{committed.error()};
    return import;
  }

  // The names of the cards a search finds, sorted by name.
  QStringList found(const QString& typed) {
    CardQuery query = CardQuery::of(typed);
    query.sortColumn = CardColumn::Name;
    // At most ten cards are read, so a search with more hits gives only the first ten names.
    const Expected<std::vector<NatalCard>> page = store_->cardPage(query, 0, 10);
    EXPECT_TRUE(page) << page.error();
    QStringList names;
    if (page)
      for (const NatalCard& card : *page) names << card.name;
    return names;
  }

  // The indexes, tables and triggers of the card file, by name.
  QStringList schema() {
    test::Connection other(db_->url());
    // SQLite lists the objects of the whole file, while the server's query covers only the indexes
    // of natal_cards.
    QSqlQuery rows = other.run(
        GetParam() == Backend::Sqlite
            ? QStringLiteral("SELECT name FROM sqlite_master ORDER BY name")
            : QStringLiteral("SELECT indexname FROM pg_indexes WHERE tablename = 'natal_cards' "
                             "ORDER BY indexname"));
    QStringList names;
    while (rows.next()) names << rows.value(0).toString();
    return names;
  }

  // Cards with names that sort backwards: "Карта 2999" is the first imported.
  static std::vector<NatalCard> manyCards(int count) {
    std::vector<NatalCard> cards;
    // Counting down makes the order of saving the reverse of the order by name, so a sorted result
    // cannot come from the keys by chance.
    for (int i = count - 1; i >= 0; --i)
      cards.push_back(personCard("06.08.2008", "12:30", ("Карта " + std::to_string(i)).c_str()));
    return cards;
  }

  // Stays empty when the test is skipped.
  std::unique_ptr<CardStore> store_;
};

TEST_P(CardImportTest, SkipsOnlyCardsThatWereThereBefore) {
  const NatalCard anna = personCard("06.08.2008", "12:30", "Анна");
  // Works on a copy, so each case differs from the stored card by its own change and not by those
  // of earlier cases.
  const auto changed = [&anna](auto change) {
    NatalCard card = anna;
    change(card);
    return card;
  };
  // This twin differs only in the zone. With both stored, a card from either zone has a match,
  // while the Berlin case below has none.
  const NatalCard annaInMoscow =
      changed([](NatalCard& c) { c.birthZone = QStringLiteral("Europe/Moscow"); });
  ASSERT_TRUE(store_->append(anna));
  ASSERT_TRUE(store_->append(annaInMoscow));
  // Each case is a card to import and whether it should be taken for one of the two already
  // stored.
  const struct {
    NatalCard card;
    bool skipped;
  } kCases[] = {
      {anna, true},
      {annaInMoscow, true},
      // The chart and the key do not count: the person's data does.
      {changed([](NatalCard& c) { c.id = 99, c.zodiak = QStringLiteral("Рыбы"); }), true},
      // Any one of the seven fields differs: another card; the same clock
      // reading elsewhere is another birth.
      {changed([](NatalCard& c) { c.birthZone = QStringLiteral("Europe/Berlin"); }), false},
      {changed([](NatalCard& c) { c.birthDate = QStringLiteral("2008-08-07"); }), false},
      {changed([](NatalCard& c) { c.birthTime = QStringLiteral("12:31"); }), false},
      {changed([](NatalCard& c) { c.name = QStringLiteral("Анна "); }), false},
      {changed([](NatalCard& c) { c.familyName = QString(); }), false},
      {changed([](NatalCard& c) { c.comment = QStringLiteral("Клиент"); }), false},
      {changed([](NatalCard& c) { c.owner = true; }), false},
      // Texts that could run into each other if they were simply joined.
      {changed([](NatalCard& c) {
         c.name = QStringLiteral("АннаИванова");
         c.familyName = QString();
       }),
       false},
  };
  std::vector<NatalCard> cards;
  std::uint64_t skipped = 0;
  for (const auto& c : kCases) {
    cards.push_back(c.card);
    // The expected count comes from the table itself: 3 of the 11 cases are skipped, so 8 are
    // added and the store ends with 10 cards.
    skipped += c.skipped ? 1 : 0;
  }
  const auto first = import(cards);
  ASSERT_TRUE(first) << first.error();
  EXPECT_EQ((*first)->skipped(), skipped);
  EXPECT_EQ((*first)->added(), cards.size() - skipped);
  const std::vector<NatalCard> stored = readAll();
  ASSERT_EQ(stored.size(), 2 + cards.size() - skipped);
  // The index s starts at 2, past the two cards saved first, and moves on only for a card that was
  // added. Cases 0 to 2 are skipped, so case 3 is compared with stored[2].
  for (std::size_t i = 0, s = 2; i < cards.size(); ++i) {
    if (kCases[i].skipped) continue;
    NatalCard expected = kCases[i].card;
    // The database gives each card its key, so that is taken over from the stored card; the other
    // fields must match as they are.
    expected.id = stored[s].id;
    EXPECT_EQ(stored[s++], expected) << "case " << i;
  }

  // The same file again adds nothing.
  const auto second = import(cards);
  ASSERT_TRUE(second) << second.error();
  // This time the cards added by the first import count as there before, so the 8 that were new
  // are skipped too.
  EXPECT_EQ((*second)->added(), 0u);
  EXPECT_EQ((*second)->skipped(), cards.size());
  EXPECT_EQ(readAll().size(), stored.size());
}

// A card is compared with those stored before the import began, not with others in the same
// import. Equal rows in one file are therefore separate cards.
TEST_P(CardImportTest, EqualCardsWithinOneImportAreAllKept) {
  // More than one statement's worth, so that batches meet in the middle.
  const std::vector<NatalCard> cards(1001, personCard("06.08.2008", "12:30", "Анна"));
  const auto imported = import(cards);
  ASSERT_TRUE(imported) << imported.error();
  EXPECT_EQ((*imported)->added(), 1001u);
  EXPECT_EQ((*imported)->skipped(), 0u);
  EXPECT_EQ(db_->rowCount(), 1001);
}

TEST_P(CardImportTest, AnErrorPartWayImportsNothing) {
  // A table that refuses one name, as a database may refuse any row.
  db_->exec(QStringLiteral("DROP TABLE natal_cards"));
  db_->createCardTable(test::allColumnNames(), QStringLiteral("CHECK (\"Name\" <> 'Яд')"));
  // The table was replaced behind the store's back, so the store is opened again to take in the
  // new one.
  ASSERT_TRUE(store_->open());
  ASSERT_TRUE(store_->append(personCard("15.03.1985", "09:05", "Борис")));

  std::vector<NatalCard> cards(700, personCard("06.08.2008", "12:30", "Анна"));
  cards.push_back(personCard("06.08.2008", "12:30", "Яд"));
  // The refused card is at index 700, with 700 good cards before it and 799 after, so the failure
  // falls well inside the import.
  cards.resize(1500, personCard("06.08.2008", "12:30", "Вера"));
  const auto imported = import(cards);
  ASSERT_FALSE(imported);
  // rfind() with position 0 can match only at the start, so a result of 0 means the message begins
  // with this text.
  EXPECT_EQ(imported.error().rfind("Cannot import the cards: ", 0), 0u) << imported.error();
  const std::string outcome = "; nothing was imported.";
  EXPECT_EQ(imported.error().substr(imported.error().size() - outcome.size()), outcome)
      << imported.error();
  // Only the card saved before the import is left; the 700 good ones ahead of the refused card are
  // gone with it.
  EXPECT_EQ(db_->rowCount(), 1);
  // The card file works on as before.
  EXPECT_TRUE(store_->append(personCard("06.08.2008", "12:30", "Анна")));
  EXPECT_EQ(db_->rowCount(), 2);
}

TEST_P(CardImportTest, AnImportNotCommittedLeavesNothing) {
  {
    Expected<std::unique_ptr<CardImport>> import = CardImport::begin(*store_);
    ASSERT_TRUE(import) << import.error();
    // Each add succeeds, and still nothing may remain: the import is destroyed at the end of the
    // block without a commit.
    for (int i = 0; i < 450; ++i) ASSERT_TRUE((*import)->add(chartCard("06.08.2008", "12:30")));
  }
  EXPECT_EQ(db_->rowCount(), 0);
  // The save also shows that the abandoned import left no open transaction that would block the
  // store.
  EXPECT_TRUE(store_->append(chartCard("06.08.2008", "12:30")));
}

TEST_P(CardImportTest, CardsComeOneAtATimeInEitherOrder) {
  // More than one slice of a PostgreSQL cursor.
  std::vector<NatalCard> cards;
  // The cards share one birth date and time and are told apart by name, which is their place in
  // the order of import.
  for (int i = 0; i < 2500; ++i) {
    cards.push_back(personCard("06.08.2008", "12:30", std::to_string(i).c_str()));
  }
  ASSERT_TRUE(import(cards));

  const std::vector<NatalCard> oldest = readAll(CardStore::Order::OldestFirst);
  const std::vector<NatalCard> newest = readAll(CardStore::Order::NewestFirst);
  ASSERT_EQ(oldest.size(), cards.size());
  ASSERT_EQ(newest.size(), cards.size());
  for (std::size_t i = 0; i < cards.size(); ++i) {
    EXPECT_EQ(oldest[i].name, cards[i].name);
    // The two readings mirror each other: with 2500 cards, newest[2499] is oldest[0].
    EXPECT_EQ(newest[cards.size() - 1 - i], oldest[i]);
  }

  std::vector<qint64> firstTwo;
  // The first call leaves one key in the list and returns true; the second makes it two and
  // returns false. Stopping this way counts as success, not as an error.
  const Expected<Done> stopped =
      store_->forEachCard(CardStore::Order::NewestFirst, [&firstTwo](const NatalCard& card) {
        firstTwo.push_back(card.id);
        return firstTwo.size() < 2;
      });
  ASSERT_TRUE(stopped) << stopped.error();
  EXPECT_EQ(firstTwo, (std::vector<qint64>{newest[0].id, newest[1].id}));
  // A stopped reading leaves the connection ready for the next statement.
  EXPECT_TRUE(store_->append(chartCard("06.08.2008", "12:30")));
}

TEST_P(CardImportTest, AnEmptyCardFileGetsEveryCardAsItWas) {
  // A server's empty card file takes them by its bulk load: texts that its
  // format must escape come back as they were.
  const auto with = [](const char* name, auto change) {
    NatalCard card = personCard("06.08.2008", "12:30", name);
    change(card);
    return card;
  };
  // Tabs, line breaks and backslashes have a meaning of their own in PostgreSQL's text format for
  // COPY, and \N there stands for NULL. Each must come back as plain text. A null and an empty
  // text compare equal as QString, so the card with both checks only that neither gains content.
  const std::vector<NatalCard> cards = {
      with("Анна", [](NatalCard&) {}),
      with("Таб\tи\nслэш\\", [](NatalCard& c) { c.comment = QStringLiteral("a\tb\nc\\N"); }),
      with("Строки", [](NatalCard& c) { c.comment = QStringLiteral("раз\tдва\nтри\r\n"); }),
      with("Пустое",
           [](NatalCard& c) {
             c.familyName = QString();
             c.comment = QStringLiteral("");
           }),
      with("Хозяйка", [](NatalCard& c) { c.owner = true; }),
      with("Москва", [](NatalCard& c) { c.birthZone = QStringLiteral("Europe/Moscow"); }),
      with("Старый стиль",
           [](NatalCard& c) {
             // 29 February 1900 exists in the Julian calendar but not in the Gregorian one, so the
             // date makes sense only together with the old style flag.
             c.birthDate = QStringLiteral("1900-02-29");
             c.oldStyle = true;
           }),
  };
  const auto imported = import(cards);
  ASSERT_TRUE(imported) << imported.error();
  EXPECT_EQ((*imported)->added(), cards.size());
  const std::vector<NatalCard> stored = readAll();
  ASSERT_EQ(stored.size(), cards.size());
  for (std::size_t i = 0; i < cards.size(); ++i) {
    NatalCard expected = cards[i];
    expected.id = stored[i].id;
    EXPECT_EQ(stored[i], expected) << "card " << i;
  }
}

TEST_P(CardImportTest, ARefusalInAnEmptyCardFileImportsNothingAndSaysWhy) {
  db_->exec(QStringLiteral("DROP TABLE natal_cards"));
  db_->createCardTable(test::allColumnNames(), QStringLiteral("CHECK (\"Name\" <> 'Яд')"));
  // The column list gives the table no key of its own, so on the server one is added before the
  // store opens it.
  if (GetParam() == Backend::Postgres)
    db_->exec(QStringLiteral("ALTER TABLE natal_cards ADD COLUMN id SERIAL PRIMARY KEY"));
  ASSERT_TRUE(store_->open());
  std::vector<NatalCard> cards(1500, personCard("06.08.2008", "12:30", "Анна"));
  // The refused card is the 1201st of 1500. The error may come from a later add or from the
  // commit, and import() returns it in either case.
  cards[1200].name = QStringLiteral("Яд");
  const auto imported = import(cards);
  ASSERT_FALSE(imported);
  EXPECT_EQ(imported.error().rfind("Cannot import the cards: ", 0), 0u) << imported.error();
  // The database's own words name the rule.
  EXPECT_NE(QString::fromStdString(imported.error()).toLower().indexOf(QStringLiteral("check")), -1)
      << imported.error();
  EXPECT_TRUE(imported.error().ends_with("; nothing was imported.")) << imported.error();
  // The table was empty before, so not one of the 1200 good cards ahead of the refused one may be
  // left.
  EXPECT_EQ(db_->rowCount(), 0);
  // The card file works on as before.
  EXPECT_TRUE(store_->append(personCard("06.08.2008", "12:30", "Анна")));
  EXPECT_EQ(db_->rowCount(), 1);
}

TEST_P(CardImportTest, ALargeImportIsSearchedAndSortedLikeCardsSavedOneByOne) {
  // Large enough for the import to index its cards at the end, in one go.
  ASSERT_TRUE(store_->append(personCard("15.03.1985", "09:05", "Борис")));
  // The names are taken before the import, to compare with those after it.
  const QStringList before = schema();
  const auto imported = import(manyCards(3000));
  ASSERT_TRUE(imported) << imported.error();
  EXPECT_EQ((*imported)->added(), 3000u);
  // Whatever the import does with indexes while it loads, the same names must be there once it has
  // committed.
  EXPECT_EQ(schema(), before);
  EXPECT_EQ(found(QStringLiteral("карта 2999")), QStringList{QStringLiteral("Карта 2999")});
  // This card was stored before the import, so the search must cover the old cards as well as the
  // new.
  EXPECT_EQ(found(QStringLiteral("борис")), QStringList{QStringLiteral("Борис")});
  // Names sort as text, so 'Карта 10' comes before 'Карта 2'. The cards were saved from 2999 down
  // to 0, so this order can only come from the sort.
  EXPECT_EQ(found(QStringLiteral("карта")).mid(0, 3),
            (QStringList{QStringLiteral("Карта 0"), QStringLiteral("Карта 1"),
                         QStringLiteral("Карта 10")}));
  // Cards saved afterwards are found as before.
  ASSERT_TRUE(store_->append(personCard("06.08.2008", "12:30", "Вероника")));
  // The search must also take in cards saved one by one after the large import.
  EXPECT_EQ(found(QStringLiteral("вероник")), QStringList{QStringLiteral("Вероника")});
}

TEST_P(CardImportTest, ALargeImportGivenUpLeavesTheCardFileAsItWas) {
  ASSERT_TRUE(store_->append(personCard("15.03.1985", "09:05", "Борис")));
  const QStringList before = schema();
  {
    Expected<std::unique_ptr<CardImport>> import = CardImport::begin(*store_);
    ASSERT_TRUE(import) << import.error();
    // The same number of cards as in the committed import above, so giving up is tried at the size
    // where indexing is left to the end.
    for (const NatalCard& card : manyCards(3000)) ASSERT_TRUE((*import)->add(card));
  }
  EXPECT_EQ(db_->rowCount(), 1);
  // Giving up must bring back the indexes as well as the rows, or later saves and searches would
  // work on a changed card file.
  EXPECT_EQ(schema(), before);
  ASSERT_TRUE(store_->append(personCard("06.08.2008", "12:30", "Вероника")));
  // Both searches matter: one finds a card saved after the abandoned import, the other a card from
  // before it.
  EXPECT_EQ(found(QStringLiteral("вероник")), QStringList{QStringLiteral("Вероника")});
  EXPECT_EQ(found(QStringLiteral("борис")), QStringList{QStringLiteral("Борис")});
}

// The suite runs each test above on both databases, with the backend's name as the ending of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Backends, CardImportTest,
                         ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const ::testing::TestParamInfo<Backend>& p) {
                           return test::backendName(p.param);
                         });

}  // namespace
}  // namespace zentarile::store
