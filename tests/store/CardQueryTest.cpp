// What a window asks of a card file of any size: how many cards match a
// search, and a page of them in an order, found by the database itself; and
// the search text and indexes that a card file gains, in one transaction,
// when it is opened to save cards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <thread>

#include "BackendTest.h"
#include "TestCards.h"
#include "TestDatabase.h"
#include "core/Comparison.h"
#include "store/CardImport.h"
#include "store/CardSearch.h"
#include "store/CardStore.h"

namespace zentarile::store {
namespace {

using test::Backend;

NatalCard person(const char* name, const char* family, const char* date, const char* comment = "") {
  NatalCard card = test::chartCard(date, "12:30");
  card.name = QString::fromUtf8(name);
  card.familyName = QString::fromUtf8(family);
  card.comment = QString::fromUtf8(comment);
  return card;
}

// The names of the cards of a page, in its order.
QStringList names(const std::vector<NatalCard>& cards) {
  QStringList result;
  for (const NatalCard& card : cards) result << card.name;
  return result;
}

class CardQueryTest : public test::BackendTest {
 protected:
  // Five people, saved in this order (the last is the newest).
  void saveFive(CardStore& store) {
    for (const NatalCard& card : {
             person("Анна", "Иванова", "06.08.2008", "сестра"),
             person("Пётр", "Сидоров", "15.03.1985"),
             person("Иван", "Саранная", "01.01.1990", "100% друг"),
             person("Ольга", "", "20.11.1972"),
             person("ОЛЕГ", "Объездчиков", "06.08.2008"),
         })
      ASSERT_TRUE(store.append(card));
  }

  QStringList found(CardStore& store, const CardQuery& query) {
    const Expected<std::vector<NatalCard>> page = store.cardPage(query, 0, 100);
    EXPECT_TRUE(page) << page.error();
    const Expected<qint64> count = store.countCards(query);
    EXPECT_TRUE(count) << count.error();
    if (!page || !count) return {};
    EXPECT_EQ(*count, static_cast<qint64>(page->size()));
    return names(*page);
  }

  // Opens a card file whose table another program made, with rows but no
  // search text, to save cards.
  void makeOldCardFile() {
    db_->createCardTable(test::allColumnNames());
    // SQLite rows have their rowid; a server's table needs a key to be changed.
    if (db_->backend() == Backend::Postgres)
      db_->exec(QStringLiteral("ALTER TABLE natal_cards ADD COLUMN id SERIAL PRIMARY KEY"));
    test::Connection other(db_->url());
    other.run(QStringLiteral(
        "INSERT INTO natal_cards (\"Name\", \"Family Name\", \"Year\", \"Day\") VALUES "
        "('Пётр', 'Старый', 'Крыса', '9')"));
  }

  // Whether the table has the column SearchText.
  bool hasSearchColumn() {
    test::Connection other(db_->url());
    QSqlQuery probe = other.run(QStringLiteral("SELECT * FROM natal_cards WHERE 1 = 0"));
    return probe.record().indexOf(QStringLiteral("SearchText")) >= 0;
  }
};

TEST_P(CardQueryTest, EveryWordIsFoundInAnyColumnLettersFolded) {
  auto store = openStore();
  saveFive(*store);
  const struct {
    const char* typed;
    QStringList names;  // newest first
  } kCases[] = {
      {"", {"ОЛЕГ", "Ольга", "Иван", "Пётр", "Анна"}},
      {"анна", {"Иван", "Анна"}},  // Саранная too: any column, any part of a word
      {"АННА иванова", {"Анна"}},  // every word, in any order
      {"иванова анна", {"Анна"}},
      {"петр", {"Пётр"}},                // ё as е
      {"обьездчиков", {"ОЛЕГ"}},         // ъ as ь
      {"72", {"Ольга"}},                 // shorter than the index's trigrams
      {"06.08.2008", {"ОЛЕГ", "Анна"}},  // the date as typed
      {"100%", {"Иван"}},                // % is a letter, not a pattern
      {"10_%", {}},
      {"сестра", {"Анна"}},  // the comment
      {"нет такого", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(found(*store, CardQuery::of(QString::fromUtf8(c.typed))), c.names);
  }
  // The day sign is found by its name though the card keeps its number; a
  // term of alternatives (a window in English) takes any of them.
  CardQuery alternatives;
  alternatives.terms = {QStringList{QStringLiteral("нет такого"), QStringLiteral("сидоров")}};
  EXPECT_EQ(found(*store, alternatives), QStringList{QStringLiteral("Пётр")});
}

TEST_P(CardQueryTest, PagesComeInTheOrderAskedAndSplitWithoutGapsOrRepeats) {
  auto store = openStore();
  saveFive(*store);
  const struct {
    std::optional<CardColumn> column;
    bool descending;
    QStringList names;
  } kCases[] = {
      {std::nullopt, false, {"ОЛЕГ", "Ольга", "Иван", "Пётр", "Анна"}},
      // Equal dates: the newer card first; the other way, the older first.
      {CardColumn::BirthDate, false, {"Ольга", "Пётр", "Иван", "ОЛЕГ", "Анна"}},
      {CardColumn::BirthDate, true, {"Анна", "ОЛЕГ", "Иван", "Пётр", "Ольга"}},
      {CardColumn::FamilyName, false, {"Ольга", "Анна", "ОЛЕГ", "Иван", "Пётр"}},
      {CardColumn::FamilyName, true, {"Пётр", "Иван", "ОЛЕГ", "Анна", "Ольга"}},
      // The day sign by its number: its pages found by their places alone.
      {CardColumn::Day, false, {"Ольга", "ОЛЕГ", "Иван", "Анна", "Пётр"}},
  };
  for (const auto& c : kCases) {
    CardQuery query;
    query.sortColumn = c.column;
    query.descending = c.descending;
    QStringList paged, fromTheEnd;
    for (qint64 offset = 0; offset < 6; offset += 2) {
      const Expected<std::vector<NatalCard>> page = store->cardPage(query, offset, 2);
      ASSERT_TRUE(page) << page.error();
      paged << names(*page);
      // Knowing the total, a page past the middle is found from the far end.
      fromTheEnd << names(store->cardPage(query, offset, 2, 5).value());
    }
    EXPECT_EQ(paged, c.names);
    EXPECT_EQ(fromTheEnd, c.names);
    // From a card shown, the next page and the one before.
    const std::vector<NatalCard> all5 = store->cardPage(query, 0, 5).value();
    for (std::size_t at = 0; at < all5.size(); ++at) {
      const qint64 edgeAt = static_cast<qint64>(at);
      const Expected<std::vector<NatalCard>> after =
          store->cardPageNextTo(query, all5[at], true, 2, edgeAt);
      const Expected<std::vector<NatalCard>> before =
          store->cardPageNextTo(query, all5[at], false, 2, edgeAt);
      ASSERT_TRUE(after) << after.error();
      ASSERT_TRUE(before) << before.error();
      const qsizetype i = static_cast<qsizetype>(at);
      EXPECT_EQ(names(*after), c.names.mid(i + 1, 2)) << at;
      EXPECT_EQ(names(*before),
                c.names.mid(std::max<qsizetype>(0, i - 2), std::min<qsizetype>(i, 2)))
          << at;
    }
    // All at once, as an export asks: no more than there are.
    const Expected<std::vector<NatalCard>> all =
        store->cardPage(query, 0, std::numeric_limits<int>::max());
    ASSERT_TRUE(all) << all.error();
    EXPECT_EQ(names(*all), c.names);
  }
}

TEST_P(CardQueryTest, DaySignsSortByTheirNumber) {
  auto store = openStore();
  for (const char* day : {"10", "2", "12", "1"}) {
    NatalCard card = test::chartCard("06.08.2008", "12:30");
    card.day = QString::fromLatin1(day);
    card.name = QString::fromLatin1(day);
    ASSERT_TRUE(store->append(card));
  }
  CardQuery query;
  query.sortColumn = CardColumn::Day;
  EXPECT_EQ(names(*store->cardPage(query, 0, 10)), (QStringList{"1", "2", "10", "12"}));
}

TEST_P(CardQueryTest, TheSearchTextFollowsEveryChange) {
  auto store = openStore();
  const Expected<qint64> id = store->append(person("Анна", "Иванова", "06.08.2008"));
  ASSERT_TRUE(id) << id.error();
  ASSERT_TRUE(store->setText(*id, CardColumn::Name, QStringLiteral("Мария")));
  ASSERT_TRUE(store->setText(*id, CardColumn::Comment, QStringLiteral("коллега")));
  ASSERT_TRUE(store->setText(*id, CardColumn::Owner, QStringLiteral("1")));
  const struct {
    const char* typed;
    bool found;
  } kCases[] = {
      {"анна", false}, {"мария", true}, {"коллега", true}, {"да", true}, {"иванова", true}};
  for (const auto& c : kCases)
    EXPECT_EQ(found(*store, CardQuery::of(QString::fromUtf8(c.typed))).size(), c.found ? 1 : 0)
        << c.typed;
  // A reopened card saved again with another birth is found by the new one.
  ASSERT_TRUE(store->updateChart(*id, test::chartCard("15.03.1985", "09:05")));
  EXPECT_EQ(found(*store, CardQuery::of(QStringLiteral("15.03.1985"))).size(), 1);
  EXPECT_EQ(found(*store, CardQuery::of(QStringLiteral("мария 06.08.2008"))).size(), 0);
  // A deleted card is found no more; put back, it is again.
  NatalCard card = **store->card(*id);
  ASSERT_TRUE(store->remove(*id));
  EXPECT_EQ(found(*store, CardQuery::of(QStringLiteral("мария"))).size(), 0);
  ASSERT_TRUE(store->restore(card));
  EXPECT_EQ(found(*store, CardQuery::of(QStringLiteral("мария"))).size(), 1);
}

TEST_P(CardQueryTest, AnOldCardFileGainsItsSearchTextWhenOpenedToSave) {
  makeOldCardFile();
  {
    // Only read: left as it is, and searched column by column.
    CardStore reader(*StoreUrl::parse(db_->url()));
    ASSERT_TRUE(reader.open(OpenMode::Existing));
    EXPECT_FALSE(reader.hasSearchText());
    EXPECT_EQ(found(reader, CardQuery::of(QStringLiteral("старый"))), QStringList{"Пётр"});
  }
  EXPECT_FALSE(hasSearchColumn());
  auto store = openStore();
  EXPECT_TRUE(store->hasSearchText());
  EXPECT_TRUE(hasSearchColumn());
  const struct {
    const char* typed;
    bool found;
  } kCases[] = {{"петр", true},
                {"старый", true},
                {"обезьяна", true} /* day 9 by its name */,
                {"крыса", true},
                {"анна", false}};
  for (const auto& c : kCases)
    EXPECT_EQ(found(*store, CardQuery::of(QString::fromUtf8(c.typed))).size(), c.found ? 1 : 0)
        << c.typed;
  // A card another program adds without a search text is found by its
  // columns at once, and by its search text after the next opening to save.
  {
    test::Connection other(db_->url());
    other.run(QStringLiteral("INSERT INTO natal_cards (\"Name\") VALUES ('Чужая')"));
  }
  EXPECT_EQ(found(*store, CardQuery::of(QStringLiteral("чужая"))).size(), 1);
  EXPECT_EQ(found(*store, CardQuery::of(QStringLiteral("чужая петр"))).size(), 0);
  store = openStore();
  EXPECT_EQ(found(*store, CardQuery::of(QStringLiteral("чужая"))).size(), 1);
  test::Connection other(db_->url());
  QSqlQuery unsearched =
      other.run(QStringLiteral("SELECT count(*) FROM natal_cards WHERE \"SearchText\" IS NULL"));
  ASSERT_TRUE(unsearched.next());
  EXPECT_EQ(unsearched.value(0).toInt(), 0);
}

TEST_P(CardQueryTest, RelationsToAChosenCardAreSearchedAndSortedByTheDatabase) {
  auto store = openStore();
  saveFive(*store);
  NatalCard unborn = person("Безымянный", "", "06.08.2008");
  unborn.birthDate.clear();
  unborn.birthTime.clear();
  ASSERT_TRUE(store->append(unborn));
  const std::vector<NatalCard> newestFirst = *store->cardPage(CardQuery{}, 0, 100);
  const NatalCard& anna = newestFirst.back();
  const auto chartOf = [](const NatalCard& card) {
    const std::optional<CardBirth> birth = cardBirth(card);
    return computeChart(birth->date, birth->time);
  };
  const auto shown = [](std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  };

  bool foundByRelationAlone = false;
  for (const FieldId sign : kComparedSigns) {
    CardQuery query;
    query.relations = relationsOf(chartOf(anna), anna.id, sign, shown);
    // Each card relates as its own chart, computed afresh, does; A and a
    // card without birth data not at all.
    std::vector<std::pair<QString, QString>> expected;  // newest first
    for (const NatalCard& card : newestFirst) {
      const CardRelations::Texts texts = query.relations->of(card);
      if (card.id == anna.id || card.birthDate.isEmpty()) {
        expected.emplace_back();
      } else {
        const ComparedSign row = compareSign(chartOf(anna), chartOf(card), sign);
        expected.emplace_back(shown(row.ab), shown(row.ba));
      }
      EXPECT_EQ(texts.aToCard, expected.back().first) << card.name.toStdString();
      EXPECT_EQ(texts.cardToA, expected.back().second) << card.name.toStdString();
    }
    // A relation's word finds the cards related so, besides those with the
    // word in their own columns (a role of their own chart).
    const auto someone = std::find_if(expected.begin(), expected.end(),
                                      [](const auto& e) { return !e.first.isEmpty(); });
    ASSERT_NE(someone, expected.end());
    const QString word = foldForSearch(someone->first).split(u' ').front();
    ASSERT_FALSE(word.isEmpty());
    QStringList related;
    for (std::size_t i = 0; i < newestFirst.size(); ++i) {
      if (foldForSearch(expected[i].first).contains(word) ||
          foldForSearch(expected[i].second).contains(word) ||
          cardSearchText(newestFirst[i]).contains(word)) {
        related << newestFirst[i].name;
        foundByRelationAlone |= !cardSearchText(newestFirst[i]).contains(word);
      }
    }
    query.terms = {{word}};
    EXPECT_EQ(found(*store, query), related)
        << word.toStdString() << ": " << related.join(u',').toStdString();
    // Sorted by a relation: its text, then the newer card first.
    query.terms.clear();
    query.sortRelation = CardRelations::Side::CardToA;
    std::vector<std::size_t> order(newestFirst.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t l, std::size_t r) {
      return foldForSearch(expected[l].second) < foldForSearch(expected[r].second);
    });
    QStringList sorted;
    for (const std::size_t i : order) sorted << newestFirst[i].name;
    EXPECT_EQ(found(*store, query), sorted);
    // A page at a time, in either direction, without gaps or repeats.
    for (const bool descending : {false, true}) {
      query.descending = descending;
      QStringList paged;
      for (qint64 offset = 0; offset < static_cast<qint64>(newestFirst.size()); offset += 2)
        paged << names(store->cardPage(query, offset, 2).value());
      QStringList whole = names(store->cardPage(query, 0, 100).value());
      EXPECT_EQ(paged, whole);
      // The other way: texts from the last, equal texts oldest first.
      if (descending) std::reverse(whole.begin(), whole.end());
      EXPECT_EQ(whole, sorted);
    }
    query.descending = false;
  }
  EXPECT_TRUE(foundByRelationAlone);
}

// Whatever is typed or pasted into a search is bounded before it reaches
// the card file, and answered without a database's error: a thousand
// words cost what sixteen do, a word is short for the full-text index by
// its characters, LIKE's own signs are letters.
TEST_P(CardQueryTest, AnythingTypedIsAnsweredAndFound) {
  auto store = openStore();
  saveFive(*store);
  ASSERT_TRUE(store->append(person("😀a", "", "01.01.2000")));
  ASSERT_TRUE(store->append(person("x_y", "", "01.01.2000")));
  QString pasted;
  for (int i = 0; i < 1000; ++i) pasted += QStringLiteral("анна%1 ").arg(i);
  const struct {
    QString typed;
    QStringList found;
  } kCases[] = {
      {QStringLiteral("😀a"), {"😀a"}},  // two characters, three UTF-16 units
      {QStringLiteral("😀"), {"😀a"}},
      {QStringLiteral("x_y"), {"x_y"}},  // "_" is no wildcard
      {QStringLiteral("x%y"), {}},
      {QStringLiteral("100%"), {"Иван"}},
      {QStringLiteral("\\"), {}},
      {QStringLiteral("\"ольга"), {}},
      {QStringLiteral("анна анна анна сестра"), {"Анна"}},
      {pasted, {}},  // the first sixteen words, none of which any card holds
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed.left(40).toStdString());
    EXPECT_EQ(found(*store, CardQuery::of(c.typed)), c.found);
  }
  EXPECT_EQ(CardQuery::of(pasted).wordsLeftOut, 1000 - kMostSearchWords);
}

// A count stops at a bound when asked to, at the cost of the bound.
TEST_P(CardQueryTest, ACountStopsAtItsBound) {
  auto store = openStore();
  saveFive(*store);
  const struct {
    const char* typed;
    qint64 atMost;
    qint64 counted;  // atMost + 1 when more match
  } kCases[] = {
      {"", 10, 5}, {"", 4, 5}, {"", 3, 4}, {"анна", 0, 1}, {"никто", 0, 0}, {"а", 1, 2},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(store->countCards(CardQuery::of(QString::fromUtf8(c.typed)), c.atMost).value(),
              c.counted)
        << c.typed << " up to " << c.atMost;
  }
}

// A read that a newer one has made useless is stopped from another thread:
// its call fails at once, says so, and the next read goes as usual.
TEST_P(CardQueryTest, AReadIsStoppedFromAnotherThread) {
  auto store = openStore();
  ASSERT_TRUE(test::importCards(*store, 40000));
  // Sixteen words of two letters: each card is read through, sixteen times.
  const CardQuery slow =
      CardQuery::of(QStringLiteral("аа бб вв гг дд ее жж зз ии кк лл мм нн оо пп рр"));
  const std::function<void()> interrupt = store->interrupter();
  ASSERT_TRUE(interrupt);
  std::atomic<bool> reading = true;
  std::thread stopper([&] {
    while (reading) {
      interrupt();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  const Expected<qint64> stopped = store->countCards(slow);
  reading = false;
  stopper.join();
  ASSERT_FALSE(stopped);
  EXPECT_TRUE(store->wasInterrupted());
  EXPECT_EQ(stopped.error(), "Cannot read the card file: the search was stopped.");
  const Expected<qint64> next = store->countCards(slow);
  ASSERT_TRUE(next) << next.error();
  EXPECT_EQ(*next, 0);
  EXPECT_FALSE(store->wasInterrupted());
}

TEST(SearchWords, AreFoldedTakenOnceAndBounded) {
  const QString longWord = QString(70, u'я');
  const QString longEmoji = QString::fromUtf8("😀").repeated(70);
  const struct {
    QString typed;
    QStringList words;
    int leftOut;
  } kCases[] = {
      {QStringLiteral("  Пётр   ИВАНОВ "), {"петр", "иванов"}, 0},
      {QStringLiteral("анна Анна АННА"), {"анна"}, 0},  // each word once
      {longWord, {QString(kLongestSearchWord, u'я')}, 0},
      // Cut between characters, never inside one.
      {longEmoji, {QString::fromUtf8("😀").repeated(kLongestSearchWord)}, 0},
      {QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18"),
       QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16").split(u' '), 2},
  };
  for (const auto& c : kCases) {
    int leftOut = -1;
    EXPECT_EQ(searchWords(c.typed, &leftOut), c.words) << c.typed.toStdString();
    EXPECT_EQ(leftOut, c.leftOut) << c.typed.toStdString();
  }
  EXPECT_EQ(characterCount(QString::fromUtf8("😀a")), 2);
}

TEST_P(CardQueryTest, AClosedStoreRefusesToBeAsked) {
  CardStore store(*StoreUrl::parse(db_->url()));
  EXPECT_FALSE(store.countCards({}));
  EXPECT_FALSE(store.cardPage({}, 0, 10));
}

INSTANTIATE_TEST_SUITE_P(Backends, CardQueryTest,
                         ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const ::testing::TestParamInfo<Backend>& p) {
                           return test::backendName(p.param);
                         });

// A card file that cannot take its search text now stays whole and is
// searched as it is; the next opening that can, prepares it.
TEST(CardFileSearchText, ALockedCardFileOpensAsItIsAndIsPreparedLater) {
  std::string reason;
  const auto db = test::TestDatabase::create(Backend::Sqlite, reason);
  ASSERT_TRUE(db) << reason;
  db->createCardTable(test::allColumnNames());
  db->exec(QStringLiteral("INSERT INTO natal_cards (\"Name\") VALUES ('Пётр')"));
  {
    test::Connection other(db->url());
    other.run(QStringLiteral("BEGIN IMMEDIATE"));  // another writer, for longer than we wait
    CardStore store(*StoreUrl::parse(db->url()));
    const Expected<Done> opened = store.open(OpenMode::MayCreateFile);
    ASSERT_TRUE(opened) << opened.error();
    EXPECT_FALSE(store.hasSearchText());
    other.run(QStringLiteral("ROLLBACK"));
    const Expected<std::vector<NatalCard>> page = store.cardPage(CardQuery::of("пётр"), 0, 10);
    ASSERT_TRUE(page) << page.error();
    EXPECT_EQ(page->size(), 1u);
    // Saving still works, without a search text.
    ASSERT_TRUE(store.append(test::chartCard("06.08.2008", "12:30")));
  }
  CardStore store(*StoreUrl::parse(db->url()));
  ASSERT_TRUE(store.open(OpenMode::MayCreateFile));
  EXPECT_TRUE(store.hasSearchText());
  EXPECT_EQ(store.countCards(CardQuery::of("петр")).value(), 1);
}

// On a server, a table of another owner that the user may change but not
// alter: the card file opens, stays as it was, and is searched column by column.
TEST(CardFileSearchText, ATableOfAnotherOwnerIsLeftAsItIs) {
  std::string reason;
  const auto db = test::TestDatabase::create(Backend::Postgres, reason);
  if (!db) GTEST_SKIP() << reason;
  db->createCardTable(test::allColumnNames());
  db->exec(QStringLiteral("ALTER TABLE natal_cards ADD COLUMN id SERIAL PRIMARY KEY"));
  db->exec(QStringLiteral("INSERT INTO natal_cards (\"Name\") VALUES ('Пётр')"));
  const QString user = QStringLiteral("zentarile_user_%1").arg(::getpid());
  db->exec(QStringLiteral("CREATE ROLE %1 LOGIN").arg(user));
  db->exec(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON natal_cards TO %1").arg(user));
  db->exec(QStringLiteral("GRANT USAGE ON SEQUENCE natal_cards_id_seq TO %1").arg(user));
  {
    QString url = db->url();
    url.replace(QStringLiteral("://zentarile@"), QStringLiteral("://%1@").arg(user));
    CardStore store(*StoreUrl::parse(url));
    const Expected<Done> opened = store.open(OpenMode::MayCreateFile);
    ASSERT_TRUE(opened) << opened.error();
    EXPECT_FALSE(store.hasSearchText());
    EXPECT_EQ(store.countCards(CardQuery::of("пётр")).value(), 1);
    ASSERT_TRUE(store.append(person("Анна", "", "06.08.2008")));
    EXPECT_EQ(store.countCards(CardQuery::of("анна")).value(), 1);
  }
  db->exec(QStringLiteral("REVOKE ALL ON natal_cards FROM %1").arg(user));
  db->exec(QStringLiteral("REVOKE ALL ON SEQUENCE natal_cards_id_seq FROM %1").arg(user));
  db->exec(QStringLiteral("DROP ROLE %1").arg(user));
}

}  // namespace
}  // namespace zentarile::store
