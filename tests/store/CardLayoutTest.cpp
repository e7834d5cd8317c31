// The card file's layout through the versions: every older layout, as its
// program made it (OlderLayouts.h), is brought up once when it is opened
// to save cards, keeps its cards and, on SQLite, a copy of itself as it
// was; a layout newer than this program's is read and never written; what
// the card file needs beside its table is made again when it is missing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <memory>

#include "BackendTest.h"
#include "OlderLayouts.h"
#include "TestDatabase.h"
#include "store/CardImport.h"
#include "store/CardLayout.h"
#include "store/CardSearch.h"
#include "store/CardStore.h"
#include "support/ChartCard.h"
#include "support/SmallDisk.h"

namespace zentarile::store {
namespace {

using test::Backend;

class CardLayoutTest : public test::BackendTest {
 protected:
  bool sqlite() const { return GetParam() == Backend::Sqlite; }

  // The layout version the card file records, read by another program.
  int recordedVersion() {
    test::Connection other(db_->url());
    QSqlQuery version = other.run(QString::fromLatin1(
        sqlite() ? "PRAGMA user_version"
                 : "SELECT coalesce(substring(obj_description('natal_cards'::regclass, "
                   "'pg_class') from 'layout ([0-9]+)$'), '0')"));
    return version.next() ? version.value(0).toInt() : -1;
  }

  void recordVersion(int version) {
    db_->exec(sqlite() ? QStringLiteral("PRAGMA user_version = %1").arg(version)
                       : QStringLiteral("COMMENT ON TABLE natal_cards IS "
                                        "'Zentarile card file, layout %1'")
                             .arg(version));
  }

  // Where a SQLite file's copy as it was before this layout is kept.
  QString copyPath() const {
    return db_->path() + QStringLiteral(".before-v%1").arg(kLayoutVersion);
  }

  // The names of the card file's files (SQLite), the copies among them.
  QStringList filesBeside() const {
    return QDir(QFileInfo(db_->path()).absolutePath()).entryList(QDir::Files);
  }
};

TEST_P(CardLayoutTest, EveryOlderLayoutIsBroughtUpOnceAndKeepsItsCards) {
  for (int layout = test::kOldestLayout; layout <= test::kNewestOlderLayout; ++layout) {
    SCOPED_TRACE("layout " + std::to_string(layout));
    test::makeOlderLayout(*db_, layout);
    if (sqlite()) QFile::remove(copyPath());
    {
      test::Connection other(db_->url());
      other.run(QStringLiteral("INSERT INTO natal_cards (\"Name\") VALUES ('Старая')"));
    }
    {
      // Only read: left as it is.
      CardStore reader(*StoreUrl::parse(db_->url()));
      ASSERT_TRUE(reader.open(OpenMode::Existing));
      EXPECT_EQ(reader.layoutVersion(), layout);
      EXPECT_EQ(reader.countCards(CardQuery::of(QStringLiteral("старая"))).value(), 1);
    }
    auto store = openStore();
    EXPECT_EQ(store->layoutVersion(), kLayoutVersion);
    EXPECT_EQ(recordedVersion(), kLayoutVersion);
    EXPECT_EQ(store->missingStructures().value(), QStringList())
        << store->notes().join(u'\n').toStdString();
    EXPECT_TRUE(store->hasBirthColumns() && store->hasZoneColumn() && store->hasOldStyleColumn() &&
                store->hasSearchText());
    // The card it had, found by the search text it has now; new cards keep everything.
    EXPECT_EQ(store->countCards(CardQuery::of(QStringLiteral("старая"))).value(), 1);
    NatalCard card = test::chartCard("01.07.1985", "12:30");
    card.birthZone = QStringLiteral("Europe/Moscow");
    ASSERT_TRUE(store->append(card));
    EXPECT_EQ(readAll(*store).back().birthZone, QStringLiteral("Europe/Moscow"));

    // A SQLite file that a step changed keeps a copy of itself as it was;
    // a layout that needed no step, none.
    const bool copied = sqlite() && layout < kLayoutVersion;
    EXPECT_EQ(store->keptCopy().has_value(), copied);
    if (copied) {
      EXPECT_EQ(*store->keptCopy(), copyPath());
      CardStore before(*StoreUrl::parse(QStringLiteral("sqlite:") + *store->keptCopy()));
      ASSERT_TRUE(before.open(OpenMode::Existing));
      EXPECT_EQ(before.layoutVersion(), layout);
      EXPECT_EQ(before.cards()->size(), 1u);
    }
    // The next opening finds nothing to do, and says nothing.
    auto again = openStore();
    EXPECT_EQ(again->notes(), QStringList());
    EXPECT_FALSE(again->keptCopy());
  }
}

TEST_P(CardLayoutTest, ANewerLayoutIsReadButNeverWritten) {
  {
    auto store = openStore();
    ASSERT_TRUE(store->append(test::chartCard("06.08.2008", "12:30")));
  }
  recordVersion(kLayoutVersion + 1);
  auto store = openStore();
  EXPECT_EQ(store->layoutVersion(), kLayoutVersion + 1);
  EXPECT_EQ(store->readOnlyReason(),
            QStringLiteral("this card file was made by a newer version of Zentarile"));
  EXPECT_EQ(readAll(*store).size(), 1u);
  const std::string refused =
      ": this card file was made by a newer version of Zentarile; nothing was changed";
  EXPECT_EQ(store->append(test::chartCard("15.03.1985", "09:05")).error(),
            "Cannot save the card" + refused);
  EXPECT_EQ(store->setText(1, CardColumn::Name, QStringLiteral("Анна")).error(),
            "Cannot change the card" + refused);
  EXPECT_EQ(store->remove(1).error(), "Cannot delete the card" + refused);
  EXPECT_EQ(CardImport::begin(*store).error(), "Cannot import the cards" + refused);
  EXPECT_EQ(db_->rowCount(), 1);
  EXPECT_EQ(recordedVersion(), kLayoutVersion + 1);
}

TEST_P(CardLayoutTest, AMissingIndexIsNamedByTheCheckAndMadeAgainAtTheNextOpening) {
  {
    auto store = openStore();
    ASSERT_TRUE(store->append(test::chartCard("06.08.2008", "12:30")));
  }
  db_->exec(QStringLiteral("DROP INDEX natal_cards_by_name"));
  db_->exec(sqlite() ? QStringLiteral("DROP TABLE natal_cards_search")  // its triggers stay behind
                     : QStringLiteral("DROP INDEX natal_cards_search_trgm"));
  {
    CardStore reader(*StoreUrl::parse(db_->url()));
    ASSERT_TRUE(reader.open(OpenMode::Existing));
    const Expected<QStringList> missing = reader.missingStructures();
    ASSERT_TRUE(missing) << missing.error();
    ASSERT_EQ(missing->size(), 2) << missing->join(u'\n').toStdString();
    EXPECT_EQ((*missing)[0], QStringLiteral("the index that sorts by Name (natal_cards_by_name)"));
    EXPECT_TRUE((*missing)[1].startsWith(QStringLiteral("the full-text index of the search (")))
        << (*missing)[1].toStdString();
  }
  auto store = openStore();
  EXPECT_EQ(store->missingStructures().value(), QStringList());
  EXPECT_EQ(store->countCards(CardQuery::of(QStringLiteral("крыса"))).value(), 1);
  ASSERT_TRUE(store->append(test::chartCard("15.03.1985", "09:05")));
  EXPECT_EQ(store->countCards(CardQuery::of(QStringLiteral("бык"))).value(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, CardLayoutTest,
                         ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const ::testing::TestParamInfo<Backend>& p) {
                           return test::backendName(p.param);
                         });

// On a server, only the indexes of the table the program uses count: one
// of the same name in another schema stops nothing.
TEST(CardLayoutOnAServer, AnIndexOfTheSameNameInAnotherSchemaIsNotTakenForOurs) {
  std::string reason;
  const auto db = test::TestDatabase::create(Backend::Postgres, reason);
  if (!db) GTEST_SKIP() << reason;
  db->exec(QStringLiteral("CREATE SCHEMA elsewhere"));
  db->exec(QStringLiteral("CREATE TABLE elsewhere.natal_cards (\"Name\" TEXT)"));
  db->exec(QStringLiteral("CREATE INDEX natal_cards_by_name ON elsewhere.natal_cards (\"Name\")"));
  CardStore store(*StoreUrl::parse(db->url()));
  ASSERT_TRUE(store.open());
  EXPECT_EQ(store.missingStructures().value(), QStringList());
  test::Connection other(db->url());
  QSqlQuery ours = other.run(
      QStringLiteral("SELECT count(*) FROM pg_indexes WHERE schemaname = 'public' AND indexname = "
                     "'natal_cards_by_name'"));
  ASSERT_TRUE(ours.next());
  EXPECT_EQ(ours.value(0).toInt(), 1);
}

// A SQLite file on a full disk is not changed: it stays as it was, says
// why, and is brought up another time; nothing half-made is left beside it.
TEST(CardLayoutOnADisk, AFileOnAFullDiskStaysAsItWas) {
  const struct {
    int cards;
    std::size_t room;   // left on the disk
    const char* cause;  // in the note
  } kCases[] = {
      {1, 4 * 1024, "No space left on device"},
      // Room for the write-ahead log, not for the copy of a larger file.
      {3000, 200 * 1024, "cannot keep a copy of the card file as "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.cards);
    test::SmallDisk disk;
    if (!disk.mount(4096)) GTEST_SKIP() << disk.why();
    const QString path = QString::fromStdString((disk.path() / "cards.sqlite").string());
    const QString url = QStringLiteral("sqlite:") + path;
    {
      test::Connection made(url);
      for (const QString& statement : test::olderLayout(Backend::Sqlite, 3)) made.run(statement);
      made.run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < %1) INSERT INTO natal_cards (\"Name\", \"Comment\") "
                              "SELECT 'Старая ' || i, hex(randomblob(100)) FROM n")
                   .arg(c.cards));
    }
    disk.fillLeaving(c.room);
    CardStore store(*StoreUrl::parse(url));
    ASSERT_TRUE(store.open());
    EXPECT_EQ(store.layoutVersion(), 3);
    ASSERT_EQ(store.notes().size(), 1) << store.notes().join(u'\n').toStdString();
    const QString& note = store.notes()[0];
    EXPECT_TRUE(
        note.startsWith(QStringLiteral("The card file %1 stays as it was for now: ").arg(path)))
        << note.toStdString();
    EXPECT_TRUE(note.contains(QLatin1String(c.cause))) << note.toStdString();
    EXPECT_FALSE(store.keptCopy());
    EXPECT_EQ(store.cards()->size(), static_cast<std::size_t>(c.cards));
    store.close();
    QStringList files = QDir(QString::fromStdString(disk.path().string())).entryList(QDir::Files);
    files.removeAll(QStringLiteral("filler"));
    EXPECT_EQ(files, QStringList{QStringLiteral("cards.sqlite")});
  }
}

}  // namespace
}  // namespace zentarile::store
