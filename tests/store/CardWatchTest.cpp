// Noticing other programs' changes to the card file, on each backend: what
// another connection saves, edits or deletes is news; the store's own
// changes are not.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "BackendTest.h"
#include "TestCards.h"
#include "store/CardFileWorker.h"
#include "store/CardStore.h"

namespace zentarile::store {
namespace {

using test::Backend;

class CardWatchTest : public test::BackendTest {
 protected:
  // Whether the store hears of a change within `wait` (a server's notice
  // arrives through the event loop).
  static bool heard(CardStore& store, int waitMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    do {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      if (store.changedElsewhere()) return true;
      QThread::msleep(20);
    } while (clock.elapsed() < waitMs);
    return false;
  }
};

TEST_P(CardWatchTest, OthersChangesAreNewsAndOwnAreNot) {
  auto watcher = openStore();
  watcher->watchChanges();
  auto other = openStore();
  const qint64 own = watcher->append(test::chartCard("06.08.2008", "12:30")).value();
  ASSERT_TRUE(watcher->setText(own, CardColumn::Name, QStringLiteral("Анна")));
  EXPECT_FALSE(heard(*watcher, 500)) << "its own changes";

  const qint64 id = other->append(test::chartCard("01.07.1985", "12:30")).value();
  EXPECT_TRUE(heard(*watcher)) << "a card saved";
  EXPECT_FALSE(watcher->changedElsewhere()) << "heard once";
  ASSERT_TRUE(other->setText(id, CardColumn::Comment, QStringLiteral("клиент")));
  EXPECT_TRUE(heard(*watcher)) << "a comment changed";
  ASSERT_TRUE(other->remove(id));
  EXPECT_TRUE(heard(*watcher)) << "a card deleted";
  EXPECT_FALSE(heard(*watcher, 300)) << "nothing since";
}

TEST_P(CardWatchTest, TheWorkerSaysSoOnItsOwn) {
  openStore();  // the table, before the worker opens it to read only
  CardFileWorker worker(*StoreUrl::parse(db_->url()));
  ASSERT_TRUE(worker.open(OpenMode::MayCreateFile));
  int told = 0;
  QObject::connect(&worker, &CardFileWorker::changedElsewhere, [&told] { ++told; });
  auto other = openStore();
  ASSERT_TRUE(other->append(test::chartCard("06.08.2008", "12:30")));
  QElapsedTimer clock;
  clock.start();
  while (told == 0 && clock.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(told, 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, CardWatchTest,
                         ::testing::Values(test::Backend::Sqlite, test::Backend::Postgres),
                         [](const ::testing::TestParamInfo<test::Backend>& p) {
                           return test::backendName(p.param);
                         });

}  // namespace
}  // namespace zentarile::store
