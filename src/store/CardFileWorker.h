// The card file for the windows: every call runs on a thread of its own, so
// that a locked SQLite file or a slow server never freezes a window. The
// caller waits for the answer at most a bounded time, during which its own
// thread goes on painting and running timers (but takes no keys or clicks,
// so nothing can start a second call halfway through the first).
//
//   CardFileWorker cardFile(*StoreUrl::parse("sqlite:/home/anna/cards.sqlite"));
//   if (auto opened = cardFile.open(OpenMode::MayCreateFile); !opened) show(opened.error());
//   Expected<qint64> id = cardFile.call<qint64>(
//       [&card](CardStore& store) { return store.append(card); });
//
// A call that outlasts the wait (5 s unless set otherwise) returns an error
// that says it is still going on; it still completes on the worker, and then
// says what became of it, once: to the call's own `late` handler when it has
// one (a save updates its window), else through lateOutcome(). Nothing
// happens unreported. Calls run one at a time, in the order they were made.
//
// Once open, the card file is asked twice a second whether another program
// changed it; changedElsewhere() says so, and a window reads it again.
//
// Work that may take long whatever the card file (reading a large one) is
// posted instead: post() returns at once and hands the answer, however late,
// to a function run on the caller's thread; the caller shows it is busy
// meanwhile and takes input as usual.
//
//   cardFile.post<std::vector<NatalCard>>(window, readAll, [window](auto cards) { ... });
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "store/CardStore.h"
#include "store/StoreUrl.h"

class QThread;
class QTimer;

namespace zentarile::store {

class CardFileWorker : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kPatience{5000};
  // How often an open card file is asked whether others changed it.
  static constexpr std::chrono::milliseconds kWatchInterval{500};

  explicit CardFileWorker(StoreUrl url, std::chrono::milliseconds patience = kPatience,
                          QObject* parent = nullptr);
  // Lets the call in progress finish, closes the card file and ends the thread.
  ~CardFileWorker() override;
  CardFileWorker(const CardFileWorker&) = delete;
  CardFileWorker& operator=(const CardFileWorker&) = delete;

  Expected<Done> open(OpenMode mode);
  bool isOpen() const { return open_; }
  // What the open card file allows (CardStore.h); false before open().
  bool canEdit() const { return canEdit_; }
  // Why not, when it cannot (CardStore::readOnlyReason()); set by open().
  QString readOnlyReason() const;
  bool hasBirthColumns() const { return hasBirthColumns_; }
  bool hasZoneColumn() const { return hasZoneColumn_; }
  const StoreUrl& url() const { return url_; }
  // A call that outlasted its wait is still running.
  bool overdue() const { return overdue_ > 0; }

  // Runs `job` with the open card file on the worker thread and returns its
  // answer, or an error when it did not come within the wait.
  template <class T>
  Expected<T> call(std::function<Expected<T>(CardStore&)> job,
                   std::function<void(const Expected<T>&)> late = {});

  // Runs `job` on the worker thread and returns at once; `done` gets the
  // answer on this object's thread (the caller's, where `receiver` lives),
  // unless `receiver` is gone by then.
  template <class T>
  void post(QObject* receiver, std::function<Expected<T>(CardStore&)> job,
            std::function<void(Expected<T>)> done);

  // A read that a newer one makes useless, as its caller numbers them: it
  // is outdated once `latest` has moved past `generation`.
  struct Read {
    std::shared_ptr<std::atomic<int>> latest;
    int generation = 0;
    bool outdated() const { return latest && latest->load() != generation; }
  };
  // As post(), for such a read: while it runs, cancelOutdated() stops it.
  template <class T>
  void postRead(QObject* receiver, Read read, std::function<Expected<T>(CardStore&)> job,
                std::function<void(Expected<T>)> done);
  // Stops the read running now if it is outdated (from the caller's
  // thread): its statement is interrupted, its call fails at once
  // (CardStore::wasInterrupted()). Writes are never stopped.
  void cancelOutdated();

  // Opens the card file on the worker thread, without waiting: what is
  // posted after it finds it open (or a closed card file, if it could not be).
  void openLater(OpenMode mode);

 signals:
  // A call that outlasted its wait has finished: what it did, in the
  // program's language, or why not; `succeeded` tells which of the two.
  void lateOutcome(const QString& message, bool succeeded = false);
  // Another program (or another window's card file) saved, changed or
  // deleted cards since the last time: within kWatchInterval of its commit.
  void changedElsewhere();

 private:
  // Runs a function on the thread this object belongs to (the caller's).
  void deliver(QObject* receiver, std::function<void()> answer);
  // The late message of a call that did what was asked.
  static QString doneLateMessage();

  // Runs `job` on the worker; true when it finished within the wait. A job
  // finished later reports lateText() through lateOutcome().
  // lateText gives the message and whether the job succeeded; empty: the
  // job reports itself (a call with its own late handler).
  bool runAndWait(std::function<void(CardStore&)> job,
                  std::function<std::pair<QString, bool>()> lateText);
  void runLater(std::function<void(CardStore&)> job);
  // Takes a card file just opened (worker thread).
  void adopt(std::unique_ptr<CardStore> store);
  // Marks the read that runs now (worker thread), or none.
  void running(const Read* read, CardStore* store);
  // Starts asking the open card file for others' changes (worker thread).
  void watch();

  StoreUrl url_;
  std::chrono::milliseconds patience_;
  QThread* thread_;
  QObject* context_;                  // lives on the worker thread; jobs are posted to it
  std::unique_ptr<CardStore> store_;  // created, used and destroyed on the worker thread
  QTimer* watch_ = nullptr;           // on the worker thread, once open
  std::atomic<bool> open_ = false;
  std::atomic<bool> canEdit_ = false;
  mutable std::mutex readOnlyMutex_;
  QString readOnly_;
  std::atomic<bool> hasBirthColumns_ = false;
  std::atomic<bool> hasZoneColumn_ = false;
  std::atomic<int> overdue_ = 0;
  std::mutex runningMutex_;                 // guards the two below
  std::optional<Read> running_;             // the read that runs now
  std::function<void()> interruptRunning_;  // its store's interrupter
};

// The message of a call that did not answer within the wait.
QString stillWorkingMessage(std::chrono::milliseconds waited);

template <class T>
Expected<T> CardFileWorker::call(std::function<Expected<T>(CardStore&)> job,
                                 std::function<void(const Expected<T>&)> late) {
  auto answer = std::make_shared<std::optional<Expected<T>>>();
  std::function<std::pair<QString, bool>()> lateText;
  if (late) {
    lateText = [this, answer, late = std::move(late)]() -> std::pair<QString, bool> {
      deliver(this, [answer, late] { late(**answer); });
      return {};
    };
  } else {
    lateText = [answer]() -> std::pair<QString, bool> {
      if (**answer) return {doneLateMessage(), true};
      return {QString::fromStdString((**answer).error()), false};
    };
  }
  const bool inTime =
      runAndWait([answer, job = std::move(job)](CardStore& store) { answer->emplace(job(store)); },
                 std::move(lateText));
  if (!inTime) return Error{stillWorkingMessage(patience_).toStdString()};
  return std::move(**answer);
}

template <class T>
void CardFileWorker::post(QObject* receiver, std::function<Expected<T>(CardStore&)> job,
                          std::function<void(Expected<T>)> done) {
  // Watched on the caller's thread, where the receiver lives and may be
  // deleted: the worker thread never touches it.
  QPointer<QObject> guard(receiver);
  runLater([this, guard, job = std::move(job), done = std::move(done)](CardStore& store) {
    auto answer = std::make_shared<Expected<T>>(job(store));
    deliver(this, [guard, answer, done] {
      if (guard) done(std::move(*answer));
    });
  });
}

template <class T>
void CardFileWorker::postRead(QObject* receiver, Read read,
                              std::function<Expected<T>(CardStore&)> job,
                              std::function<void(Expected<T>)> done) {
  post<T>(
      receiver,
      [this, read, job = std::move(job)](CardStore& store) {
        running(&read, &store);
        Expected<T> answer = job(store);
        running(nullptr, nullptr);
        return answer;
      },
      std::move(done));
}

}  // namespace zentarile::store
