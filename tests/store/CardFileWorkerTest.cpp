// The card file on a thread of its own: answers, a busy card file that the
// caller does not wait out, and calls that outlive the worker's owner.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "LateOutcomes.h"
#include "TestCards.h"
#include "TestDatabase.h"
#include "store/CardFileWorker.h"
#include "store/CardSearch.h"
#include "store/CardStore.h"

namespace zentarile::store {
namespace {

using test::Backend;
using test::chartCard;
using test::Connection;
using test::LateOutcomes;
using test::TestDatabase;

// Far longer than any wait below; reached only when something hangs.
constexpr int kWatchdogMs = 60000;
constexpr std::chrono::milliseconds kPatience{200};
constexpr const char* kClosed = "ADOTable1: Cannot perform this operation on a closed dataset";
constexpr const char* kDoneAfterAll = "The card file has now done what was asked.";

Expected<qint64> appendChart(CardStore& store) {
  return store.append(chartCard("06.08.2008", "12:30"));
}

class CardFileWorkerTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    std::string reason;
    db_ = TestDatabase::create(GetParam(), reason);
    if (!db_) GTEST_SKIP() << reason;
    CardStore store(*StoreUrl::parse(db_->url()));
    const Expected<Done> created = store.open(OpenMode::MayCreateFolder);
    ASSERT_TRUE(created) << created.error();
  }

  std::unique_ptr<CardFileWorker> openWorker(std::chrono::milliseconds patience) {
    auto worker = std::make_unique<CardFileWorker>(*StoreUrl::parse(db_->url()), patience);
    const Expected<Done> opened = worker->open(OpenMode::Existing);
    EXPECT_TRUE(opened) << opened.error();
    return worker;
  }

  // Keeps every other writer out until the connection is closed or rolled
  // back: SQLite's write lock on the whole file, or on PostgreSQL a lock
  // on the table that lets readers through.
  std::unique_ptr<Connection> holdWriteLock() {
    auto other = std::make_unique<Connection>(db_->url());
    if (GetParam() == Backend::Sqlite) {
      other->run(QStringLiteral("BEGIN IMMEDIATE"));
    } else {
      other->run(QStringLiteral("BEGIN"));
      other->run(QStringLiteral("LOCK TABLE natal_cards IN EXCLUSIVE MODE"));
    }
    return other;
  }

  std::unique_ptr<TestDatabase> db_;
};

TEST_P(CardFileWorkerTest, CallReturnsTheJobsAnswer) {
  auto worker = openWorker(CardFileWorker::kPatience);
  EXPECT_TRUE(worker->isOpen());
  EXPECT_TRUE(worker->canEdit());
  EXPECT_TRUE(worker->hasBirthColumns());
  const Expected<qint64> id = worker->call<qint64>(appendChart);
  ASSERT_TRUE(id) << id.error();
  const Expected<std::vector<NatalCard>> all =
      worker->call<std::vector<NatalCard>>([](CardStore& store) { return store.cards(); });
  ASSERT_TRUE(all) << all.error();
  NatalCard expected = chartCard("06.08.2008", "12:30");
  expected.id = *id;
  EXPECT_EQ(*all, std::vector<NatalCard>{expected});
  EXPECT_FALSE(worker->overdue());
}

TEST_P(CardFileWorkerTest, CallsBeforeOpenMeetAClosedCardFile) {
  const struct {
    const char* what;
    std::function<Expected<Done>(CardStore&)> job;
  } kCases[] = {
      {"append",
       [](CardStore& store) -> Expected<Done> {
         if (Expected<qint64> id = appendChart(store); !id) return Error{id.error()};
         return Done{};
       }},
      {"cards",
       [](CardStore& store) -> Expected<Done> {
         if (auto all = store.cards(); !all) return Error{all.error()};
         return Done{};
       }},
      {"setText",
       [](CardStore& store) { return store.setText(1, CardColumn::Name, QStringLiteral("x")); }},
      {"remove", [](CardStore& store) { return store.remove(1); }},
  };
  CardFileWorker worker(*StoreUrl::parse(db_->url()));
  EXPECT_FALSE(worker.isOpen());
  EXPECT_FALSE(worker.canEdit());
  for (const auto& c : kCases) {
    const Expected<Done> done = worker.call<Done>(c.job);
    ASSERT_FALSE(done) << c.what;
    EXPECT_EQ(done.error(), kClosed) << c.what;
  }
  EXPECT_TRUE(test::readCards(db_->url()).empty());
}

TEST_P(CardFileWorkerTest, BusyCardFileAnswersInTimeAndReportsTheOutcomeLater) {
  auto worker = openWorker(kPatience);
  LateOutcomes late(*worker);
  QSignalSpy outcomes(&late, &LateOutcomes::outcome);
  auto other = holdWriteLock();

  // The caller's own events go on while it waits: a window keeps painting.
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
  ticker.start(std::chrono::milliseconds(10));
  QElapsedTimer clock;
  clock.start();
  const Expected<qint64> id = worker->call<qint64>(appendChart);
  const auto waited = std::chrono::milliseconds(clock.elapsed());
  ticker.stop();

  ASSERT_FALSE(id);
  EXPECT_EQ(id.error(),
            "The card file is busy: no answer within 0.2 s. The work goes on in the "
            "background, and its outcome will be reported.");
  // Not the store's own wait for the lock (5 s on SQLite, unbounded on PostgreSQL).
  EXPECT_LT(waited, std::chrono::milliseconds(4000));
  EXPECT_GT(ticks, 0);
  EXPECT_TRUE(worker->overdue());
  EXPECT_TRUE(outcomes.isEmpty());

  other->run(QStringLiteral("ROLLBACK"));
  ASSERT_TRUE(outcomes.wait(kWatchdogMs));
  ASSERT_EQ(outcomes.size(), 1);
  EXPECT_EQ(outcomes.at(0).at(0).toString().toStdString(), kDoneAfterAll);
  EXPECT_FALSE(worker->overdue());
  EXPECT_EQ(test::readCards(db_->url()).size(), 1u);
}

// A read that a newer one has made useless is stopped where it runs; the
// latest read, and writes, run to their end.
TEST_P(CardFileWorkerTest, AnOutdatedReadIsStoppedAndTheLatestIsNot) {
  {
    CardStore store(*StoreUrl::parse(db_->url()));
    ASSERT_TRUE(store.open());
    ASSERT_TRUE(test::importCards(store, 40000));
  }
  auto worker = openWorker(kPatience);
  auto latest = std::make_shared<std::atomic<int>>(1);
  const CardQuery slow =
      CardQuery::of(QStringLiteral("аа бб вв гг дд ее жж зз ии кк лл мм нн оо пп рр"));
  QObject receiver;
  std::optional<Expected<qint64>> outdated, current;
  const auto count = [slow](CardStore& cards) { return cards.countCards(slow); };
  worker->postRead<qint64>(&receiver, {latest, 1}, count,
                           [&](Expected<qint64> answer) { outdated = std::move(answer); });
  worker->postRead<qint64>(&receiver, {latest, 2}, count,
                           [&](Expected<qint64> answer) { current = std::move(answer); });
  // The second is the latest already: the first is stopped as it runs.
  latest->store(2);
  QTimer stopping;
  QObject::connect(&stopping, &QTimer::timeout, [&] { worker->cancelOutdated(); });
  stopping.start(2);
  QElapsedTimer watchdog;
  watchdog.start();
  while ((!outdated || !current) && watchdog.elapsed() < kWatchdogMs)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  stopping.stop();
  ASSERT_TRUE(outdated && current);
  EXPECT_FALSE(*outdated);
  ASSERT_TRUE(*current) << current->error();
  EXPECT_EQ(**current, 0);
  // Nothing outdated runs now: stopping stops nothing.
  worker->cancelOutdated();
  EXPECT_TRUE(worker->call<qint64>(appendChart));
}

TEST_P(CardFileWorkerTest, DestroyingTheWorkerFinishesTheCallsStillQueued) {
  auto worker = openWorker(kPatience);
  LateOutcomes late(*worker);
  QSignalSpy outcomes(&late, &LateOutcomes::outcome);
  auto other = holdWriteLock();
  // The first waits for the lock, the second behind it for the first.
  for (int i = 0; i < 2; ++i) {
    const Expected<qint64> id = worker->call<qint64>(appendChart);
    ASSERT_FALSE(id) << "call " << i << " did not wait for the lock";
  }
  other->run(QStringLiteral("ROLLBACK"));
  worker.reset();

  while (outcomes.size() < 2) ASSERT_TRUE(outcomes.wait(kWatchdogMs));
  for (const QList<QVariant>& outcome : outcomes)
    EXPECT_EQ(outcome.at(0).toString().toStdString(), kDoneAfterAll);
  EXPECT_EQ(test::readCards(db_->url()).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Backends, CardFileWorkerTest,
                         ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const ::testing::TestParamInfo<Backend>& p) {
                           return test::backendName(p.param);
                         });

}  // namespace
}  // namespace zentarile::store
