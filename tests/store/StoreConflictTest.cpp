// Another program at the card file at the same time: it holds the write
// lock, keeps reading through our commit, or deletes a card we still show.
// The other program is a connection of the test's own (test::Connection).
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <chrono>
#include <functional>
#include <memory>

#include "BackendTest.h"
#include "LateOutcomes.h"
#include "TestDatabase.h"
#include "store/CardFileWorker.h"
#include "store/CardImport.h"
#include "store/CardSearch.h"
#include "store/CardStore.h"
#include "store/StoreUrl.h"
#include "support/ChartCard.h"

namespace zentarile::store {
namespace {

using test::Backend;
using test::chartCard;
using test::Connection;
using test::LateOutcomes;
using test::TestDatabase;

// Far longer than any wait below; reached only when something hangs.
constexpr int kWatchdogMs = 60000;
constexpr std::chrono::milliseconds kShortPatience{100};
constexpr const char* kBusy = "the card file %1 is busy in another program; try again";
constexpr const char* kNothingChanged = ". Nothing was changed.";

class StoreConflictTest : public test::BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    if (IsSkipped()) return;
    reopenStore();
  }

  void reopenStore() { store_ = openStore(); }

  bool sqlite() const { return GetParam() == Backend::Sqlite; }

  // Another program takes the card file for its own writes until it rolls
  // back: SQLite's write lock, or on a server a lock on the table that lets
  // others read but not write.
  static void holdTheWriteLock(Connection& other, Backend backend) {
    if (backend == Backend::Sqlite) {
      other.run(QStringLiteral("BEGIN IMMEDIATE"));
    } else {
      other.run(QStringLiteral("BEGIN"));
      other.run(QStringLiteral("LOCK TABLE natal_cards IN EXCLUSIVE MODE"));
    }
  }

  // The reason a change gives up on a lock held all through its wait.
  std::string busyAfterWaiting(const char* doing) const {
    if (sqlite()) {
      return QStringLiteral("%1: %2%3")
          .arg(QLatin1String(doing), QString::fromLatin1(kBusy).arg(db_->path()),
               QLatin1String(kNothingChanged))
          .toStdString();
    }
    return QStringLiteral(
               "%1: the card file on %2 is busy (locked by another session); nothing "
               "was changed")
        .arg(QLatin1String(doing), StoreUrl::parse(db_->url())->host)
        .toStdString();
  }

  std::vector<NatalCard> readAll() { return BackendTest::readAll(*store_); }

  // Three cards; the id of each.
  std::vector<qint64> addThreeCards() {
    std::vector<qint64> ids;
    for (const char* date : {"15.03.1985", "01.01.2000", "31.12.1999"}) {
      const Expected<qint64> id = store_->append(chartCard(date, "09:05"));
      EXPECT_TRUE(id) << id.error();
      ids.push_back(id ? *id : 0);
    }
    return ids;
  }

  std::unique_ptr<CardStore> store_;
};

// A change to one card, and what the card file holds after it went through.
struct Change {
  const char* what;
  std::function<Expected<Done>(CardStore&, qint64 id)> run;
  const char* doing;  // the start of its error sentence
  std::function<void(std::vector<NatalCard>&, qint64 id)> effect;
  // On a server, when it differs: there the statement itself waits, not
  // the transaction's start.
  const char* serverDoing = nullptr;
};

const Change kChanges[] = {
    {"append",
     [](CardStore& store, qint64) -> Expected<Done> {
       if (Expected<qint64> id = store.append(chartCard("06.08.2008", "12:30")); !id)
         return Error{id.error()};
       return Done{};
     },
     "Cannot write to the card file",
     [](std::vector<NatalCard>& cards, qint64) {
       cards.push_back(chartCard("06.08.2008", "12:30"));
     },
     "Cannot save the card"},
    {"setText",
     [](CardStore& store, qint64 id) {
       return store.setText(id, CardColumn::Name, QStringLiteral("Анна"));
     },
     "Cannot change the card",
     [](std::vector<NatalCard>& cards, qint64 id) {
       for (NatalCard& card : cards) {
         if (card.id == id) card.name = QStringLiteral("Анна");
       }
     }},
    {"remove", [](CardStore& store, qint64 id) { return store.remove(id); },
     "Cannot delete the card",
     [](std::vector<NatalCard>& cards, qint64 id) {
       std::erase_if(cards, [id](const NatalCard& card) { return card.id == id; });
     }},
};

// The new card's key is the card file's to choose.
void takeNewIds(std::vector<NatalCard>& expected, const std::vector<NatalCard>& actual) {
  for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
    if (expected[i].id == 0) expected[i].id = actual[i].id;
  }
}

// SQLite lets one writer at a time in; the others wait for it. A server's
// writer waits for a lock another session holds on the table, as long as the
// lock timeout lets it.
TEST_P(StoreConflictTest, WriterWaitsForAnotherWritersLockAndGoesOnWhenItIsReleased) {
  for (const Change& c : kChanges) {
    db_->exec(QStringLiteral("DELETE FROM natal_cards"));
    const qint64 middle = addThreeCards()[1];
    std::vector<NatalCard> expected = readAll();
    c.effect(expected, middle);

    Connection other(db_->url());
    holdTheWriteLock(other, GetParam());
    // The worker lets the test go on while the change waits for the lock:
    // its "still working" answer is the sign that the change is waiting.
    CardFileWorker worker(*StoreUrl::parse(db_->url()), kShortPatience);
    ASSERT_TRUE(worker.open(OpenMode::Existing));
    LateOutcomes late(worker);
    QSignalSpy outcomes(&late, &LateOutcomes::outcome);
    const Expected<Done> waiting =
        worker.call<Done>([&c, middle](CardStore& store) { return c.run(store, middle); });
    ASSERT_FALSE(waiting) << c.what << " did not wait for the lock";
    EXPECT_EQ(waiting.error(), stillWorkingMessage(kShortPatience).toStdString()) << c.what;

    other.run(QStringLiteral("ROLLBACK"));
    ASSERT_TRUE(outcomes.wait(kWatchdogMs)) << c.what;
    EXPECT_EQ(outcomes.at(0).at(0).toString().toStdString(),
              "The card file has now done what was asked.")
        << c.what;
    const std::vector<NatalCard> after = readAll();
    takeNewIds(expected, after);
    EXPECT_EQ(after, expected) << c.what;
  }
}

TEST_P(StoreConflictTest, WriterGivesUpOnALockThatIsNotReleasedAndChangesNothing) {
  for (const Change& c : kChanges) {
    db_->exec(QStringLiteral("DELETE FROM natal_cards"));
    const qint64 middle = addThreeCards()[1];
    const std::vector<NatalCard> before = readAll();

    Connection other(db_->url());
    holdTheWriteLock(other, GetParam());
    // Held all through the store's wait.
    const Expected<Done> done = c.run(*store_, middle);
    other.run(QStringLiteral("ROLLBACK"));
    ASSERT_FALSE(done) << c.what;
    EXPECT_EQ(done.error(), busyAfterWaiting(sqlite() || !c.serverDoing ? c.doing : c.serverDoing));
    EXPECT_EQ(readAll(), before) << c.what;
  }
}

// Saving the card and importing end with a COMMIT of their own, which the
// card file may refuse after every statement before it went through.
TEST_P(StoreConflictTest, RefusedCommitIsRolledBackAndSaysNothingWasChanged) {
  const char* refusedName = "";
  std::string reason;  // why the commit is refused (on PostgreSQL a part of it)
  if (sqlite()) {
    // In a card file that keeps a rollback journal (where no write-ahead
    // log can be had), a reader keeps its read lock through the whole
    // wait, so the writer never gets the file to itself to write in.
    reason = QString::fromLatin1(kBusy).arg(db_->path()).toStdString();
    store_ = std::make_unique<CardStore>(*StoreUrl::parse(db_->url()));
    store_->setWriteAheadLog(false);
    ASSERT_TRUE(store_->open());
  } else {
    // A rule the server checks only at COMMIT.
    refusedName = "Никто";
    reason = "violates foreign key constraint";
    db_->exec(QStringLiteral("DROP TABLE natal_cards"));
    db_->exec(QStringLiteral("CREATE TABLE known_names (name TEXT PRIMARY KEY)"));
    db_->exec(QStringLiteral("INSERT INTO known_names VALUES ('')"));
    db_->createCardTable(test::allColumnNames(),
                         QStringLiteral("FOREIGN KEY (\"Name\") REFERENCES known_names (name) "
                                        "DEFERRABLE INITIALLY DEFERRED"));
    reopenStore();
  }
  NatalCard refused = chartCard("06.08.2008", "12:30");
  refused.name = QString::fromUtf8(refusedName);

  const struct {
    const char* what;
    std::function<Expected<Done>(CardStore&)> run;
    const char* doing;
    const char* outcome;
  } kCases[] = {
      {"append",
       [&refused](CardStore& store) -> Expected<Done> {
         if (Expected<qint64> id = store.append(refused); !id) return Error{id.error()};
         return Done{};
       },
       "Cannot write to the card file: ", ". Nothing was changed."},
      // Many cards in one transaction, written before the COMMIT.
      {"import",
       [&refused](CardStore& store) -> Expected<Done> {
         Expected<std::unique_ptr<CardImport>> import = CardImport::begin(store);
         if (!import) return Error{import.error()};
         for (int i = 0; i < 450; ++i) {
           if (Expected<Done> added = (*import)->add(refused); !added) return added;
         }
         return (*import)->commit();
       },
       "Cannot import the cards: ", "; nothing was imported."},
  };
  for (const auto& c : kCases) {
    db_->exec(QStringLiteral("DELETE FROM natal_cards"));
    addThreeCards();
    const std::vector<NatalCard> before = readAll();
    {
      Connection reader(db_->url());
      if (sqlite()) {
        reader.run(QStringLiteral("BEGIN"));
        reader.run(QStringLiteral("SELECT COUNT(*) FROM natal_cards"));
      }
      const Expected<Done> done = c.run(*store_);
      ASSERT_FALSE(done) << c.what;
      const std::string& error = done.error();
      EXPECT_EQ(error.rfind(c.doing, 0), 0u) << error;
      EXPECT_NE(error.find(reason), std::string::npos) << error;
      const std::string outcome = c.outcome;
      ASSERT_GE(error.size(), outcome.size()) << error;
      EXPECT_EQ(error.substr(error.size() - outcome.size()), outcome) << error;
      if (sqlite()) {
        EXPECT_EQ(error, c.doing + reason + outcome);
        reader.run(QStringLiteral("COMMIT"));
      }
    }
    EXPECT_EQ(readAll(), before) << c.what;
    // Rolled back, not left open: the next change is a transaction of its own.
    EXPECT_TRUE(store_->append(chartCard("06.08.2008", "12:30"))) << c.what;
    EXPECT_EQ(readAll().size(), before.size() + 1) << c.what;
  }
}

// A card still shown here, deleted meanwhile by another program.
// A reader in the middle of its reading holds up no save and no import:
// it goes on seeing the card file as it was when it began, and sees the new
// cards when it reads again.
TEST_P(StoreConflictTest, AReaderHoldsUpNoSaveAndNoImport) {
  addThreeCards();
  Connection reader(db_->url());
  reader.run(QString::fromLatin1(sqlite() ? "BEGIN" : "BEGIN ISOLATION LEVEL REPEATABLE READ"));
  const auto count = [&reader] {
    QSqlQuery rows = reader.run(QStringLiteral("SELECT count(*) FROM natal_cards"));
    return rows.next() ? rows.value(0).toInt() : -1;
  };
  EXPECT_EQ(count(), 3);
  // With a rollback journal the reader's lock would refuse both commits.
  ASSERT_TRUE(store_->append(chartCard("06.08.2008", "12:30")));
  {
    Expected<std::unique_ptr<CardImport>> import = CardImport::begin(*store_);
    ASSERT_TRUE(import) << import.error();
    for (int i = 0; i < 1500; ++i)  // large: the window's indexes are set aside
      ASSERT_TRUE((*import)->add(chartCard("02.02.2002", "10:30")));
    const Expected<Done> committed = (*import)->commit();
    ASSERT_TRUE(committed) << committed.error();
  }
  EXPECT_EQ(count(), 3);
  reader.run(QStringLiteral("COMMIT"));
  EXPECT_EQ(count(), 1504);
  EXPECT_EQ(store_->countCards(CardQuery::of(QStringLiteral("02.02.2002"))).value(), 1500);
}

TEST_P(StoreConflictTest, CardDeletedElsewhereIsSaidToBeGoneAndNothingElseChanges) {
  const struct {
    const char* what;
    std::function<Expected<Done>(CardStore&, qint64)> run;
    const char* message;
  } kCases[] = {
      {"name",
       [](CardStore& store, qint64 id) {
         return store.setText(id, CardColumn::Name, QStringLiteral("Анна"));
       },
       "Cannot change the card: it is no longer in the card file"},
      // The owner flag is bound as a boolean: a statement of its own.
      {"owner",
       [](CardStore& store, qint64 id) {
         return store.setText(id, CardColumn::Owner, QStringLiteral("1"));
       },
       "Cannot change the card: it is no longer in the card file"},
      {"remove", [](CardStore& store, qint64 id) { return store.remove(id); },
       "Cannot delete the card: it is no longer in the card file"},
      // Saving a reopened card again rewrites its chart.
      {"chart",
       [](CardStore& store, qint64 id) {
         NatalCard card;
         card.year = QStringLiteral("Крыса");
         return store.updateChart(id, card);
       },
       "Cannot change the card: it is no longer in the card file"},
  };
  for (const auto& c : kCases) {
    db_->exec(QStringLiteral("DELETE FROM natal_cards"));
    const qint64 gone = addThreeCards()[1];
    db_->exec(QStringLiteral("DELETE FROM natal_cards WHERE id = %1").arg(gone));
    const std::vector<NatalCard> before = readAll();
    ASSERT_EQ(before.size(), 2u);

    const Expected<Done> done = c.run(*store_, gone);
    ASSERT_FALSE(done) << c.what;
    EXPECT_EQ(done.error(), c.message);
    EXPECT_EQ(readAll(), before) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreConflictTest,
                         ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const ::testing::TestParamInfo<Backend>& p) {
                           return test::backendName(p.param);
                         });

}  // namespace
}  // namespace zentarile::store
