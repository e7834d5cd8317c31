// Noticing other programs' changes to the card file, on each backend: what
// another connection saves, edits or deletes is news; the store's own
// changes are not.
#include <gtest/gtest.h>

#include <QObject>
#include <QTest>

#include "BackendTest.h"
#include "store/CardFileWorker.h"
#include "store/CardStore.h"
#include "support/ChartCard.h"

namespace zentarile::store {
namespace {

using test::Backend;

// How long a notice that should not come is given to come anyway: a
// server's notice of a commit arrives within milliseconds on loopback.
constexpr int kQuietMs = 500;

class CardWatchTest : public test::BackendTest {
 protected:
  // Whether the store hears of a change within `waitMs`, as soon as it does:
  // the event loop runs meanwhile, which is where a server's notice arrives.
  static bool heard(CardStore& store, int waitMs = 5000) {
    return QTest::qWaitFor([&store] { return store.changedElsewhere(); }, waitMs);
  }
};

TEST_P(CardWatchTest, OthersChangesAreNewsAndOwnAreNot) {
  auto watcher = openStore();
  watcher->watchChanges();
  auto other = openStore();
  const qint64 own = watcher->append(test::chartCard("06.08.2008", "12:30")).value();
  ASSERT_TRUE(watcher->setText(own, CardColumn::Name, QStringLiteral("Анна")));
  EXPECT_FALSE(heard(*watcher, kQuietMs)) << "its own changes";

  const qint64 id = other->append(test::chartCard("01.07.1985", "12:30")).value();
  EXPECT_TRUE(heard(*watcher)) << "a card saved";
  EXPECT_FALSE(watcher->changedElsewhere()) << "heard once";
  ASSERT_TRUE(other->setText(id, CardColumn::Comment, QStringLiteral("клиент")));
  EXPECT_TRUE(heard(*watcher)) << "a comment changed";
  ASSERT_TRUE(other->remove(id));
  EXPECT_TRUE(heard(*watcher)) << "a card deleted";
  EXPECT_FALSE(heard(*watcher, kQuietMs)) << "nothing since";
}

TEST_P(CardWatchTest, TheWorkerSaysSoOnItsOwn) {
  openStore();  // the table, before the worker opens it to read only
  CardFileWorker worker(*StoreUrl::parse(db_->url()));
  ASSERT_TRUE(worker.open(OpenMode::MayCreateFile));
  // Received here, on the test's thread, as a window receives it.
  QObject receiver;
  int told = 0;
  QObject::connect(&worker, &CardFileWorker::changedElsewhere, &receiver, [&told] { ++told; });
  auto other = openStore();
  ASSERT_TRUE(other->append(test::chartCard("06.08.2008", "12:30")));
  EXPECT_TRUE(QTest::qWaitFor([&told] { return told > 0; }, 5000));
  EXPECT_EQ(told, 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, CardWatchTest,
                         ::testing::Values(test::Backend::Sqlite, test::Backend::Postgres),
                         [](const ::testing::TestParamInfo<test::Backend>& p) {
                           return test::backendName(p.param);
                         });

}  // namespace
}  // namespace zentarile::store
