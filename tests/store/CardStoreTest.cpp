// The same suite runs against a SQLite file and a PostgreSQL server.
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "BackendTest.h"
#include "TestDatabase.h"
#include "store/CardStore.h"
#include "support/ChartCard.h"

namespace zentarile::store {
namespace {

using test::Backend;
using test::chartCard;
using test::TestDatabase;

// The tests compare whole messages with this text: a store that was never opened gives the same
// error for every operation.
constexpr const char* kClosed = "ADOTable1: Cannot perform this operation on a closed dataset";

// Adds nothing to the base, which supplies db_ and openStore(). The suite is instantiated once per
// backend at the end, so every test here must hold on both.
class CardStoreTest : public test::BackendTest {};

// The store is built from a valid URL but open() is never called. Each operation then has to
// return the error as a value, and must not open the database by itself.
TEST_P(CardStoreTest, ClosedStoreRefusesEveryOperationAndWritesNothing) {
  CardStore store(*StoreUrl::parse(db_->url()));
  const NatalCard card = chartCard("06.08.2008", "12:30");
  Expected<qint64> appended = store.append(card);
  ASSERT_FALSE(appended);
  EXPECT_EQ(appended.error(), kClosed);
  EXPECT_EQ(store.appendAll({card}).error(), kClosed);
  EXPECT_EQ(store.cards().error(), kClosed);
  EXPECT_EQ(store.setText(1, CardColumn::Name, QStringLiteral("x")).error(), kClosed);
  EXPECT_EQ(store.remove(1).error(), kClosed);

  // A second store, this one opened, looks into the same database, since the closed one could not
  // show whether a refused call had left a row.
  EXPECT_TRUE(readAll(*openStore()).empty());
}

TEST_P(CardStoreTest, AppendStoresTheChartWithEmptyNameCommentAndOwner) {
  auto store = openStore();
  const NatalCard card = chartCard("06.08.2008", "12:30");
  Expected<qint64> id = store->append(card);
  ASSERT_TRUE(id) << id.error();

  const std::vector<NatalCard> all = readAll(*store);
  ASSERT_EQ(all.size(), 1u);
  // The id is given out on saving, so the expected card is the input with only the returned id put
  // in. Comparing whole cards then also covers the chart texts.
  NatalCard expected = card;
  expected.id = *id;
  EXPECT_EQ(all[0], expected);
  EXPECT_EQ(all[0].name, QString());
  EXPECT_EQ(all[0].familyName, QString());
  EXPECT_EQ(all[0].comment, QString());
  EXPECT_FALSE(all[0].owner);
  // The birth date is kept as year-month-day text, whatever order it was typed in: 06.08.2008
  // becomes 2008-08-06.
  EXPECT_EQ(all[0].birthDate, QStringLiteral("2008-08-06"));
  EXPECT_EQ(all[0].birthTime, QStringLiteral("12:30"));
}

// Equal cards are not duplicates to be merged or refused. Each append makes its own row with a
// larger id, and reading returns the rows in that order.
TEST_P(CardStoreTest, TwoAppendsGiveTwoEqualRowsOldestFirst) {
  auto store = openStore();
  const NatalCard card = chartCard("06.08.2008", "12:30");
  const Expected<qint64> first = store->append(card);
  const Expected<qint64> second = store->append(card);
  ASSERT_TRUE(first && second);
  EXPECT_LT(*first, *second);

  std::vector<NatalCard> all = readAll(*store);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].id, *first);
  EXPECT_EQ(all[1].id, *second);
  // The ids are the one permitted difference, so both are set to 0 before the rows are compared as
  // wholes.
  all[0].id = all[1].id = 0;
  EXPECT_EQ(all[0], all[1]);
}

TEST_P(CardStoreTest, UndeterminedHourTextsAreStored) {
  // Both times leave the hour undetermined, and the texts that depend on it are stored as words
  // instead of being left empty. Revers does not depend on it and keeps its value.
  for (const char* time : {"00:00", "14:00"}) {
    auto store = openStore();
    ASSERT_TRUE(store->append(chartCard("06.08.2008", time)));
    // The rows of earlier passes stay in the table, so the card just saved is the last one; this
    // relies on the oldest-first order.
    const NatalCard stored = readAll(*store).back();
    EXPECT_EQ(stored.hour, QStringLiteral("Не определен")) << time;
    EXPECT_EQ(stored.position, QStringLiteral("Не определено")) << time;
    EXPECT_EQ(stored.altEgo, QStringLiteral("Не определен")) << time;
    EXPECT_EQ(stored.accept, QStringLiteral("Не определен")) << time;
    EXPECT_EQ(stored.revers, QStringLiteral("Вектор")) << time;
  }
}

TEST_P(CardStoreTest, MissingColumnStopsTheAppendAndWritesNothing) {
  const struct {
    QStringList dropped;
    const char* message;
  } kCases[] = {
      {{"Family Name"}, "ADOTable1: Field 'Family Name' not found"},
      // Two missing: the first in the append's order is reported.
      {{"Comment", "Name"}, "ADOTable1: Field 'Name' not found"},
      {{"Year"}, "ADOTable1: Field 'Year' not found"},
      {{"Owner"}, "ADOTable1: Field 'Owner' not found"},
  };
  for (const auto& c : kCases) {
    // Each case needs a table without its own columns, so the table of the previous case has to go
    // first.
    db_->exec(QStringLiteral("DROP TABLE IF EXISTS natal_cards"));
    QStringList columns = test::fifteenColumnNames();
    for (const QString& name : c.dropped) columns.removeAll(name);
    db_->createCardTable(columns);

    // Opening succeeds although one of the fifteen columns is missing, and does not add it. The
    // gap is reported only when a card is appended.
    auto store = openStore();
    const Expected<qint64> appended = store->append(chartCard("06.08.2008", "12:30"));
    ASSERT_FALSE(appended);
    EXPECT_EQ(appended.error(), c.message);
    // A batch reports the same message as a single append. The row count below then covers both
    // attempts.
    EXPECT_EQ(store->appendAll({chartCard("01.01.2000", "10:30")}).error(), c.message);
    EXPECT_EQ(db_->rowCount(), 0);
  }
}

TEST_P(CardStoreTest, FifteenColumnTableInOtherLetterCaseTakesTheFifteen) {
  QStringList columns;
  // The size is read before the name is added, so columns 0, 2, 4 and so on are in lower case and
  // the odd ones in upper case. The store therefore has to find its columns without regard to
  // case.
  for (const QString& name : test::fifteenColumnNames())
    columns << (columns.size() % 2 ? name.toUpper() : name.toLower());
  db_->createCardTable(columns);
  NatalCard card = chartCard("06.08.2008", "12:30");
  card.name = QStringLiteral("Анна");
  card.owner = true;
  {
    // Opened to read, the table stays as another program made it.
    CardStore store(*StoreUrl::parse(db_->url()));
    ASSERT_TRUE(store.open(OpenMode::Existing));
    EXPECT_FALSE(store.hasBirthColumns());
    ASSERT_TRUE(store.append(card));
    const std::vector<NatalCard> all = readAll(store);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_FALSE(all[0].hasBirthData());
    EXPECT_FALSE(cardBirth(all[0]));
    // The table has nowhere to put the birth date and time, so they come back empty while
    // everything else, name and owner included, is as saved.
    NatalCard expected = card;
    expected.birthDate.clear();
    expected.birthTime.clear();
    expected.id = all[0].id;
    EXPECT_EQ(all[0], expected);
    // SQLite rows keep their rowid, so even a keyless table can be edited there.
    EXPECT_EQ(store.canEdit(), GetParam() == Backend::Sqlite);
  }
  // Opened to save, it gains the later columns beside its own spellings of the fifteen.
  auto store = openStore();
  EXPECT_TRUE(store->hasBirthColumns());
  ASSERT_TRUE(store->append(card));
  const std::vector<NatalCard> all = readAll(*store);
  ASSERT_EQ(all.size(), 2u);
  // The row saved before the birth columns existed stays without birth data: adding the columns
  // does not fill them in for old cards.
  EXPECT_FALSE(all[0].hasBirthData());
  NatalCard expected = card;
  expected.id = all[1].id;
  EXPECT_EQ(all[1], expected);
}

// Texts with quotes, semicolons, line breaks and placeholder marks would alter or break a
// statement if they were pasted into it. They must be treated as plain values.
TEST_P(CardStoreTest, HostileTextsAreStoredAndReadBackUnchanged) {
  const QString kTexts[] = {
      QStringLiteral("O'Brien"),
      QStringLiteral("\"quoted\" name"),
      QStringLiteral("a;b;c;"),
      QStringLiteral("'; DROP TABLE natal_cards; --"),
      QStringLiteral("x'); DELETE FROM natal_cards; --"),
      QStringLiteral("\\' OR 1=1 --"),
      QStringLiteral("два\nстроки\tи таб"),
      QStringLiteral("?, $1, :name, %1"),  // placeholders of every driver
  };
  auto store = openStore();
  for (const QString& text : kTexts) {
    NatalCard card = chartCard("06.08.2008", "12:30");
    card.name = card.familyName = card.comment = text;
    Expected<qint64> id = store->append(card);
    ASSERT_TRUE(id) << id.error();
    // The append above takes the text through an insert and this call through an update, so both
    // ways are tried. Doubling it shows that the update took place: "a;b;c;" becomes
    // "a;b;c;a;b;c;".
    ASSERT_TRUE(store->setText(*id, CardColumn::Comment, text + text));
  }
  const std::vector<NatalCard> all = readAll(*store);
  // Had one of the DELETE or DROP texts been executed, earlier rows would be gone and the count
  // would fall short. The loop below pairs row i with text i, which relies on the rows coming back
  // in saving order.
  ASSERT_EQ(all.size(), std::size(kTexts));
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].name, kTexts[i]);
    EXPECT_EQ(all[i].familyName, kTexts[i]);
    EXPECT_EQ(all[i].comment, kTexts[i] + kTexts[i]);
  }
}

TEST_P(CardStoreTest, EditableColumnsChangeAndDeletedCardsGo) {
  auto store = openStore();
  const qint64 first = *store->append(chartCard("06.08.2008", "12:30"));
  const qint64 second = *store->append(chartCard("15.03.1985", "09:05"));

  ASSERT_TRUE(store->setText(first, CardColumn::Name, QStringLiteral("Анна")));
  ASSERT_TRUE(store->setText(first, CardColumn::FamilyName, QStringLiteral("Иванова")));
  ASSERT_TRUE(store->setText(first, CardColumn::Comment, QStringLiteral("клиент")));
  // setText() takes text for every column, the yes-or-no one included: "1" is read back as true.
  ASSERT_TRUE(store->setText(first, CardColumn::Owner, QStringLiteral("1")));
  // Chart columns hold the computed chart and stay as they are.
  EXPECT_FALSE(store->setText(first, CardColumn::Year, QStringLiteral("Бык")));

  std::vector<NatalCard> all = readAll(*store);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].name, QStringLiteral("Анна"));
  EXPECT_EQ(all[0].familyName, QStringLiteral("Иванова"));
  EXPECT_EQ(all[0].comment, QStringLiteral("клиент"));
  EXPECT_TRUE(all[0].owner);
  // The refused edit left the computed year in place, and the second card below shows that edits
  // reach only the row whose id was given.
  EXPECT_EQ(all[0].year, QStringLiteral("Крыса"));
  EXPECT_EQ(all[1].name, QString());

  ASSERT_TRUE(store->remove(first));
  all = readAll(*store);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].id, second);
}

// Saving a reopened card again: its chart and birth columns are rewritten,
// what the user typed into it (name, comment, owner) stays, and no other row
// changes.
TEST_P(CardStoreTest, UpdateChartRewritesOnlyTheChartAndBirthOfItsRow) {
  auto store = openStore();
  const qint64 first = *store->append(chartCard("06.08.2008", "12:30"));
  const qint64 second = *store->append(chartCard("15.03.1985", "09:05"));
  ASSERT_TRUE(store->setText(first, CardColumn::Name, QStringLiteral("Анна")));
  ASSERT_TRUE(store->setText(first, CardColumn::Owner, QStringLiteral("1")));

  NatalCard replacement = chartCard("07.08.2008", "14:30");
  // A name that must not reach the row. If the update wrote all columns, this text would replace
  // the one the user typed.
  replacement.name = QStringLiteral("не то имя");
  const Expected<Done> updated = store->updateChart(first, replacement);
  ASSERT_TRUE(updated) << updated.error();

  const std::vector<NatalCard> all = readAll(*store);
  ASSERT_EQ(all.size(), 2u);
  // The expected row is a mix: chart and birth from the replacement, id, name and owner from the
  // row as it stood.
  NatalCard expected = replacement;
  expected.id = first;
  expected.name = QStringLiteral("Анна");
  expected.owner = true;
  EXPECT_EQ(all[0], expected);
  EXPECT_EQ(all[1].id, second);
  EXPECT_EQ(all[1].birthDate, QStringLiteral("1985-03-15"));
}

TEST_P(CardStoreTest, AppendAllIsAllOrNothing) {
  // A rule of the database that rejects one card of the batch.
  db_->createCardTable(test::allColumnNames(), QStringLiteral("CHECK (\"Name\" <> 'refused')"));
  auto store = openStore();
  std::vector<NatalCard> cards(3, chartCard("06.08.2008", "12:30"));
  // The refused card stands in the middle, so neither the good card before it nor the one after it
  // may remain in the table.
  cards[1].name = QStringLiteral("refused");
  const Expected<Done> done = store->appendAll(cards);
  ASSERT_FALSE(done);
  EXPECT_NE(done.error().find("Cannot save the card"), std::string::npos) << done.error();
  EXPECT_EQ(db_->rowCount(), 0);

  // The same store and the same batch are used again with only the name changed, so a failed batch
  // must leave the store able to save.
  cards[1].name = QStringLiteral("accepted");
  ASSERT_TRUE(store->appendAll(cards));
  EXPECT_EQ(db_->rowCount(), 3);
}

TEST_P(CardStoreTest, CardsOutliveTheConnection) {
  {
    // The inner scope destroys the first store before the second is opened, so the card can only
    // come from the database and not from memory.
    auto store = openStore();
    ASSERT_TRUE(store->append(chartCard("06.08.2008", "12:30")));
  }
  auto store = openStore();
  const std::vector<NatalCard> all = readAll(*store);
  ASSERT_EQ(all.size(), 1u);
  const std::optional<CardBirth> birth = cardBirth(all[0]);
  ASSERT_TRUE(birth);
  EXPECT_EQ(birth->date.date(), (CivilDate{2008, 8, 6}));
}

// Runs each test above on both backends. The lambda puts the backend's name into the test name in
// place of an index, so a failure tells which database it happened on.
INSTANTIATE_TEST_SUITE_P(Backends, CardStoreTest,
                         ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const ::testing::TestParamInfo<Backend>& p) {
                           return test::backendName(p.param);
                         });

}  // namespace
}  // namespace zentarile::store
