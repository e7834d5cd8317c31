// The named groups of cards (natal_cards_groups), on SQLite and a server.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSqlQuery>
#include <memory>
#include <sstream>

#include "BackendTest.h"
#include "OlderLayouts.h"
#include "support/ChartCard.h"
#include "TestDatabase.h"
#include "store/CardCsv.h"
#include "store/CardGroups.h"
#include "store/CardImport.h"
#include "store/CardStore.h"

namespace zentarile::store {
namespace {

using test::Backend;
using test::chartCard;

// The groups go onto the card in the order given, not sorted, so a test can hand them over out of
// order and see what the store makes of them. Without the last argument the card is in no group.
NatalCard personCard(const char* date, const char* time, const char* name,
                     QStringList groups = {}) {
  NatalCard card = chartCard(date, time);
  card.name = QString::fromUtf8(name);
  card.groups = groups;
  return card;
}

// The rows of natal_cards_groups as another program reads them: "card name".
QStringList memberships(const QString& url) {
  // This connection is apart from the store's, so it sees only what the store has committed.
  test::Connection other(url);
  // The order makes the list comparable as a whole: by card key first, then by group name within a
  // card.
  QSqlQuery rows = other.run(QStringLiteral(
      "SELECT card_id, group_name FROM natal_cards_groups ORDER BY card_id, group_name"));
  QStringList read;
  while (rows.next()) read << rows.value(0).toString() + ' ' + rows.value(1).toString();
  return read;
}

// A failed read is reported here and gives an empty list, so the caller's comparison can still run
// without touching a missing value.
std::vector<CardGroup> groupsOf(CardStore& store) {
  const Expected<std::vector<CardGroup>> groups = store.groups();
  EXPECT_TRUE(groups) << groups.error();
  return groups ? *groups : std::vector<CardGroup>{};
}

// Each TEST_P below runs once per backend, with db_ as the database and openStore() giving a
// CardStore on it. The tests change groups through the store and then check them twice over:
// through the store's own reads and through memberships(), which goes round the store to the rows
// themselves.
class CardGroupsTest : public test::BackendTest {};

TEST_P(CardGroupsTest, ACardKeepsItsGroupsAndEveryReadGivesThem) {
  auto store = openStore();
  ASSERT_TRUE(store->hasGroups());
  // The two groups are given in reverse of their sorted order, so the list expected below shows
  // that the store sorts them.
  const Expected<qint64> anna =
      store->append(personCard("06.08.2008", "12:30", "Анна", {"Семья Ивановых", "Отдел продаж"}));
  const Expected<qint64> boris =
      store->append(personCard("15.03.1985", "09:05", "Борис", {"Семья Ивановых"}));
  const Expected<qint64> vera = store->append(personCard("01.01.2000", "00:00", "Вера"));
  // The keys are dereferenced from here on, so the test must stop if one of the saves failed.
  ASSERT_TRUE(anna && boris && vera);

  const QStringList annas = {"Отдел продаж", "Семья Ивановых"};  // sorted
  EXPECT_EQ(readAll(*store)[0].groups, annas);
  // The star takes the value out of the Expected, and the arrow reaches the card inside it. A
  // single card must carry the same groups as one from a full read.
  EXPECT_EQ((*store->card(*anna))->groups, annas);
  EXPECT_TRUE((*store->card(*vera))->groups.isEmpty());
  EXPECT_EQ(test::readCards(db_->url())[1].groups, QStringList{"Семья Ивановых"});
  // The number is how many cards a group holds: two cards name the family and one the department.
  // The card without groups adds nothing.
  EXPECT_EQ(groupsOf(*store), (std::vector<CardGroup>{{"Отдел продаж", 1}, {"Семья Ивановых", 2}}));

  // A group's cards, as a window or `cards list --group` asks for them, with a search too.
  CardQuery query;
  query.group = QStringLiteral("Семья Ивановых");
  // No search text is set, so the group alone narrows the count from three cards to two.
  EXPECT_EQ(*store->countCards(query), 2);
  const Expected<std::vector<NatalCard>> page = store->cardPage(query, 0, 200);
  ASSERT_TRUE(page) << page.error();
  ASSERT_EQ(page->size(), 2u);
  // Newest means saved last, not born last: this card's birth year is 1985 and the other's is
  // 2008.
  EXPECT_EQ((*page)[0].name, QStringLiteral("Борис"));  // newest first
  // The search text and the group must both hold. The text is in lower case and still finds the
  // capitalised name, and one of the group's two cards remains.
  CardQuery searched = CardQuery::of(QStringLiteral("анна"));
  searched.group = query.group;
  EXPECT_EQ(*store->countCards(searched), 1);
  // A group that no card is in is no error; it just matches nothing.
  query.group = QStringLiteral("Никто");
  EXPECT_EQ(*store->countCards(query), 0);
}

TEST_P(CardGroupsTest, DeletingACardRemovesItsGroupsWhoeverDeletesIt) {
  auto store = openStore();
  const qint64 anna = *store->append(personCard("06.08.2008", "12:30", "Анна", {"Семья"}));
  const qint64 boris = *store->append(personCard("15.03.1985", "09:05", "Борис", {"Семья"}));
  // This card is in two groups, so deleting it has two rows to clear, while the group 'Семья' must
  // live on through another card.
  const qint64 vera = *store->append(personCard("01.01.2000", "00:00", "Вера", {"Семья", "Класс"}));
  ASSERT_TRUE(store->remove(anna));
  EXPECT_EQ(memberships(db_->url()),
            (QStringList{QString("%1 Семья").arg(boris), QString("%1 Класс").arg(vera),
                         QString("%1 Семья").arg(vera)}));
  // Another program, on a connection that never turned foreign keys on.
  {
    test::Connection other(db_->url());
    // The statement names only natal_cards and does not pass through CardStore, so the database
    // itself has to remove the two rows in natal_cards_groups.
    other.run(QStringLiteral("DELETE FROM natal_cards WHERE id = %1").arg(vera));
  }
  EXPECT_EQ(memberships(db_->url()), QStringList{QString("%1 Семья").arg(boris)});
  // The store was open all along and still gives the new state. 'Класс' is gone from the list
  // because its last card is gone.
  EXPECT_EQ(groupsOf(*store), (std::vector<CardGroup>{{"Семья", 1}}));
}

TEST_P(CardGroupsTest, DeletingAGroupDeletesNoCard) {
  auto store = openStore();
  ASSERT_TRUE(store->append(personCard("06.08.2008", "12:30", "Анна", {"Семья", "Класс"})));
  ASSERT_TRUE(store->append(personCard("15.03.1985", "09:05", "Борис", {"Семья"})));
  // The value returned is how many cards the group held, here both.
  const Expected<qint64> held = store->deleteGroup(QStringLiteral("Семья"));
  ASSERT_TRUE(held) << held.error();
  EXPECT_EQ(*held, 2);
  EXPECT_EQ(db_->rowCount(), 2);
  // The first card's other group is untouched: only the memberships in the deleted group go.
  EXPECT_EQ(groupsOf(*store), (std::vector<CardGroup>{{"Класс", 1}}));
  EXPECT_EQ(readAll(*store)[0].groups, QStringList{"Класс"});
  EXPECT_EQ(*store->deleteGroup(QStringLiteral("Семья")), 0);  // there is none now
}

TEST_P(CardGroupsTest, CardsGoIntoAGroupAllOrNone) {
  auto store = openStore();
  const qint64 anna = *store->append(personCard("06.08.2008", "12:30", "Анна", {"Семья"}));
  const qint64 boris = *store->append(personCard("15.03.1985", "09:05", "Борис"));
  // One card that is not there, and nothing changes.
  const Expected<qint64> refused = store->addToGroup(QStringLiteral("Семья"), {boris, 99});
  ASSERT_FALSE(refused);
  // The key 99 belongs to neither of the two cards saved. The message names that key and says that
  // the whole call had no effect.
  EXPECT_EQ(refused.error(),
            "Cannot add the cards to the group: there is no card 99 in the card file. Nothing "
            "was changed.");
  // The valid card stood before the missing one in the list, yet it has not joined: only the row
  // from the first save is there.
  EXPECT_EQ(memberships(db_->url()), QStringList{QString("%1 Семья").arg(anna)});
  // A card already in it is not counted again.
  EXPECT_EQ(*store->addToGroup(QStringLiteral("Семья"), {anna, boris}), 1);
  // Taking cards out is more lenient than putting them in: the missing key 99 is passed over, and
  // the count is 1 for the card that was in the group.
  EXPECT_EQ(*store->removeFromGroup(QStringLiteral("Семья"), {anna, 99}), 1);
  EXPECT_EQ(memberships(db_->url()), QStringList{QString("%1 Семья").arg(boris)});
  // A name no group may have.
  const Expected<qint64> bad = store->addToGroup(QStringLiteral("Семья; дети"), {boris});
  ASSERT_FALSE(bad);
  // The reason is the text that checkGroupName gives for this name, with the failed operation put
  // in front.
  EXPECT_EQ(bad.error(),
            "Cannot add the cards to the group: the group name 'Семья; дети' holds ';', which "
            "parts the names of groups in a file.");
}

TEST_P(CardGroupsTest, AnUndoneDeleteGetsItsGroupsBack) {
  auto store = openStore();
  const qint64 anna = *store->append(personCard("06.08.2008", "12:30", "Анна", {"Семья"}));
  // The card is read before it is removed, because restore() needs its key and its groups and the
  // rows that held them are about to go.
  const NatalCard deleted = *store->card(anna).value();
  ASSERT_TRUE(store->remove(anna));
  const Expected<qint64> back = store->restore(deleted);
  ASSERT_TRUE(back) << back.error();
  // The card returns under its old key rather than a new one, so a key held from before the delete
  // still finds it.
  EXPECT_EQ(*back, anna);
  EXPECT_EQ((*store->card(anna))->groups, QStringList{"Семья"});
}

// Export, then import into an empty card file and again: every card with
// its groups, and the second time no card and no group more.
TEST_P(CardGroupsTest, ExportAndImportCarryTheGroups) {
  // The file is kept as text in memory, so that the same content can be imported several times
  // below.
  std::ostringstream file;
  writeCardsCsv(file, {personCard("06.08.2008", "12:30", "Анна", {"Отдел продаж", "Семья"}),
                       personCard("15.03.1985", "09:05", "Борис"),
                       personCard("01.01.2000", "00:00", "Вера", {"Семья"})});
  // Imports the whole file once and returns the counts of cards added and skipped. The groups in
  // forAll are put on each card besides its own.
  const auto importFile = [&](CardStore& store, const QStringList& forAll) {
    std::istringstream lines(file.str());
    std::string line;
    std::getline(lines, line);
    // This split knows no quoting, which is enough because none of the values written above holds
    // a comma; the groups in a cell are parted by semicolons.
    const auto split = [](const std::string& text) {
      std::vector<std::string> fields;
      std::istringstream in(text);
      for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
      // std::getline yields no field after a trailing comma: "a,b," gives only "a" and "b". The
      // empty third one is added here, or a row with an empty last column would come out one field
      // short.
      if (text.ends_with(',')) fields.emplace_back();
      return fields;
    };
    const Expected<CardHeader> header = readCardHeader(split(line));
    // ASSERT_ macros return void and cannot be used in a lambda that returns a pair, so failures
    // here are noted with EXPECT_.
    EXPECT_TRUE(header) << header.error();
    Expected<std::unique_ptr<CardImport>> import = CardImport::begin(store);
    EXPECT_TRUE(import) << import.error();
    while (std::getline(lines, line)) {
      Expected<NatalCard> card = readCard(*header, split(line));
      EXPECT_TRUE(card) << card.error();
      NatalCard read = *card;
      // Joining the two lists can break the order or repeat a name, so the result is sorted again:
      // 'Семья' with 'Импорт' becomes 'Импорт', 'Семья'.
      read.groups = sortedGroups(read.groups + forAll);
      EXPECT_TRUE((*import)->add(read));
    }
    EXPECT_TRUE((*import)->commit());
    return std::pair{(*import)->added(), (*import)->skipped()};
  };
  auto store = openStore();
  EXPECT_EQ(importFile(*store, {}), (std::pair<std::uint64_t, std::uint64_t>{3, 0}));
  const std::vector<NatalCard> all = readAll(*store);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].groups, (QStringList{"Отдел продаж", "Семья"}));
  EXPECT_TRUE(all[1].groups.isEmpty());
  EXPECT_EQ(all[2].groups, QStringList{"Семья"});
  const QStringList once = memberships(db_->url());
  // The cards match those already stored, so all three are skipped, and the rows of groups must be
  // exactly what they were after the first import.
  EXPECT_EQ(importFile(*store, {}), (std::pair<std::uint64_t, std::uint64_t>{0, 3}));
  EXPECT_EQ(memberships(db_->url()), once);
  // A group for all (import --group): the cards already there join it.
  EXPECT_EQ(importFile(*store, {"Импорт"}), (std::pair<std::uint64_t, std::uint64_t>{0, 3}));
  // A card that only gained a group still counts as skipped. Its earlier groups stay, so the new
  // group holds three cards and the other counts do not move.
  EXPECT_EQ(groupsOf(*store),
            (std::vector<CardGroup>{{"Импорт", 3}, {"Отдел продаж", 1}, {"Семья", 2}}));
}

// A large import goes by the server's bulk load until a card with groups
// comes: the cards keep the file's order and each its own groups.
TEST_P(CardGroupsTest, CardsWithGroupsAmongALargeImportKeepTheirOrder) {
  for (const bool there : {false, true}) {
    SCOPED_TRACE(there ? "into a card file with cards" : "into an empty card file");
    auto store = openStore();
    // Both rounds use the same database, so the 2500 cards of the first must go before the second
    // starts.
    db_->exec(QStringLiteral("DELETE FROM natal_cards"));
    if (there) {
      ASSERT_TRUE(store->append(personCard("06.08.2008", "12:30", "Прежний")));
    }
    {
      // The import lives only inside this block, so it is finished and destroyed before the store
      // is read.
      Expected<std::unique_ptr<CardImport>> import = CardImport::begin(*store);
      ASSERT_TRUE(import) << import.error();
      for (int i = 0; i < 2500; ++i) {
        const QString name = QString::number(i);
        NatalCard card = personCard("15.03.1985", "09:05", "");
        // The name is the card's place in the file, which lets the loop further down check the
        // order.
        card.name = name;
        // Only cards 999 and 1999 have a group, so cards without groups come before, between and
        // after them.
        if (i % 1000 == 999) card.groups = QStringList{QStringLiteral("Каждая тысячная")};
        ASSERT_TRUE((*import)->add(card));
      }
      ASSERT_TRUE((*import)->commit());
      EXPECT_EQ((*import)->added(), 2500u);
    }
    const std::vector<NatalCard> all = readAll(*store);
    ASSERT_EQ(all.size(), there ? 2501u : 2500u);
    // The card saved earlier is the oldest and comes first, so the imported ones start one place
    // later.
    const std::size_t first = there ? 1 : 0;
    for (int i = 0; i < 2500; ++i) {
      const NatalCard& card = all[first + static_cast<std::size_t>(i)];
      ASSERT_EQ(card.name, QString::number(i));
      ASSERT_EQ(card.groups.size(), i % 1000 == 999 ? 1 : 0) << i;
    }
  }
}

// A card file of layout 5, as that program left it, gains the table when
// it is next opened to save cards; opened to be read, it stays as it is.
TEST_P(CardGroupsTest, AnOlderCardFileGainsTheTable) {
  test::makeOlderLayout(*db_, 5);
  test::recordLayoutVersion(*db_, 5);
  {
    test::Connection other(db_->url());
    // Plain SQL writes the card, because opening the store to save would add the table of groups
    // before the card was there.
    other.run(QStringLiteral(
        "INSERT INTO natal_cards (\"Name\", \"BirthDate\", \"BirthTime\") VALUES ('Старая', "
        "'2008-08-06', '12:30')"));
  }
  {
    CardStore read(*StoreUrl::parse(db_->url()));
    ASSERT_TRUE(read.open(OpenMode::Existing));
    EXPECT_EQ(read.layoutVersion(), 5);
    EXPECT_FALSE(read.hasGroups());
    // Without the table, reading the groups or counting by one gives an empty answer, not an
    // error.
    EXPECT_TRUE(groupsOf(read).empty());
    CardQuery query;
    query.group = QStringLiteral("Семья");
    EXPECT_EQ(*read.countCards(query), 0);
    // A card with groups is refused outright rather than saved without them. The single card found
    // after the next opening shows that no part of this one was kept.
    const Expected<qint64> refused = read.append(personCard("15.03.1985", "09:05", "Б", {"Семья"}));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(),
              "Cannot save the card: this card file keeps no groups, and the table for them "
              "cannot be added");
  }
  CardStore store(*StoreUrl::parse(db_->url()));
  ASSERT_TRUE(store.open(OpenMode::MayCreateFile));
  EXPECT_EQ(store.layoutVersion(), kLayoutVersion);
  // The number is pinned because the file name and the version texts below spell out 6; a new
  // layout makes this line fail first.
  EXPECT_EQ(kLayoutVersion, 6);
  EXPECT_TRUE(store.hasGroups());
  EXPECT_TRUE(store.missingStructures()->isEmpty())
      << store.missingStructures()->join('\n').toStdString();
  // Only the SQLite case is checked for a copy of the file made before the change, next to the
  // original under a longer name.
  if (db_->backend() == Backend::Sqlite) {
    ASSERT_TRUE(store.keptCopy());
    EXPECT_EQ(*store.keptCopy(), db_->path() + ".before-v6");
    EXPECT_TRUE(QFileInfo::exists(*store.keptCopy()));
  }
  // The card it held joins a group; the version is recorded.
  const std::vector<NatalCard> all = readAll(store);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].name, QStringLiteral("Старая"));
  ASSERT_TRUE(store.addToGroup(QStringLiteral("Семья"), {all[0].id}));
  EXPECT_EQ(readAll(store)[0].groups, QStringList{"Семья"});
  test::Connection other(db_->url());
  // The version is kept in a different place on each backend: SQLite has a number in the file's
  // header, and the server has a comment on the table.
  QSqlQuery version = other.run(db_->backend() == Backend::Sqlite
                                    ? QStringLiteral("PRAGMA user_version")
                                    : QStringLiteral("SELECT obj_description("
                                                     "'natal_cards'::regclass, 'pg_class')"));
  ASSERT_TRUE(version.next());
  // Both are compared as text, so SQLite's integer 6 is turned into "6".
  EXPECT_EQ(version.value(0).toString(), db_->backend() == Backend::Sqlite
                                             ? QStringLiteral("6")
                                             : QStringLiteral("Zentarile card file, layout 6"));
}

// A table of another program's, without a key column of its own, keeps no groups.
TEST_P(CardGroupsTest, ATableWithoutAKeyKeepsNoGroups) {
  db_->createCardTable(test::allColumnNames());
  auto store = openStore();
  EXPECT_FALSE(store->hasGroups());
  // The missing key only rules out groups: a card without any is saved as usual, the same card
  // with one is refused.
  EXPECT_TRUE(store->append(personCard("06.08.2008", "12:30", "Анна")));
  EXPECT_FALSE(store->append(personCard("06.08.2008", "12:30", "Анна", {"Семья"})));
  EXPECT_FALSE(store->addToGroup(QStringLiteral("Семья"), {1}));
}

// The lambda puts the backend's name at the end of each test's name, so that a failure tells which
// database it came from.
INSTANTIATE_TEST_SUITE_P(Backends, CardGroupsTest,
                         ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const ::testing::TestParamInfo<Backend>& p) {
                           return test::backendName(p.param);
                         });

// A good name gives an empty optional, a bad one the reason. These checks need no database, so
// they are plain tests outside the fixture.
TEST(CardGroupNames, WhatANameMayBe) {
  const struct {
    const char* name;
    const char* error;  // null: a name
  } kCases[] = {
      {"Семья Ивановых", nullptr},
      {"Отдел продаж, 2024", nullptr},  // a comma is the CSV's to quote
      {"", "a group needs a name that shows"},
      {" \u200b", "a group needs a name that shows"},  // only invisible characters
      {"Семья; дети",
       "the group name 'Семья; дети' holds ';', which parts the names of groups "
       "in a file"},
      {"a\tb", "the group name 'a\\tb' holds a control character"},
      {" Семья", "the group name ' Семья' begins or ends with a space"},
      {"Семья ", "the group name 'Семья ' begins or ends with a space"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::optional<Error> error = checkGroupName(QString::fromUtf8(c.name));
    // A null text marks a name that must pass. The messages are bare reasons, without the "Cannot
    // add the cards" opening that addToGroup gives them.
    if (!c.error) {
      EXPECT_FALSE(error) << error->message;
    } else {
      ASSERT_TRUE(error);
      EXPECT_EQ(error->message, c.error);
    }
  }
  // The longest length itself is still allowed and one more is not. Length is counted in QChar
  // units: 'я' is one of them, though it takes two bytes in UTF-8.
  EXPECT_FALSE(checkGroupName(QString(kLongestGroupName, u'я')));
  EXPECT_TRUE(checkGroupName(QString(kLongestGroupName + 1, u'я')));
}

TEST(CardGroupNames, AFileCellPartsThemBySemicolons) {
  // Writing puts "; " between names. Reading is more forgiving: it trims each piece, drops the
  // blank one and the repeated one, and sorts the rest, so four pieces become two names.
  EXPECT_EQ(groupsCell({"Отдел продаж", "Семья"}), "Отдел продаж; Семья");
  EXPECT_EQ(*readGroupsCell(" Семья;Отдел продаж; ;Семья "),
            (QStringList{"Отдел продаж", "Семья"}));
  EXPECT_TRUE(readGroupsCell("")->isEmpty());
  // One bad name makes the whole cell an error; the good name beside it is not returned alone.
  EXPECT_FALSE(readGroupsCell("Семья;\x01"));
}

}  // namespace
}  // namespace zentarile::store
