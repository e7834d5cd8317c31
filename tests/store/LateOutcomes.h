// A card-file worker's late outcomes, handed over to the test's own thread.
//
//   LateOutcomes late(worker);
//   QSignalSpy spy(&late, &LateOutcomes::outcome);
//   ASSERT_TRUE(spy.wait(kWatchdogMs));  // "The card file has now done what was asked."
//
// The worker emits lateOutcome() on its own thread. Passed on through a
// queued connection, each outcome arrives in the event loop that
// QSignalSpy::wait() runs, so it can neither slip in before the wait begins
// nor be counted while the test reads the spy.
#pragma once

#include <QObject>
#include <QString>

#include "store/CardFileWorker.h"

namespace zentarile::test {

class LateOutcomes : public QObject {
  Q_OBJECT

 public:
  explicit LateOutcomes(const store::CardFileWorker& worker) {
    connect(&worker, &store::CardFileWorker::lateOutcome, this, &LateOutcomes::outcome,
            Qt::QueuedConnection);
  }

 signals:
  void outcome(const QString& message);
};

}  // namespace zentarile::test
