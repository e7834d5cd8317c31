#include "store/CardFileWorker.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <mutex>

namespace zentarile::store {
namespace {

// One call between the caller, who may stop waiting, and the worker, who
// may finish after that.
struct Pending {
  std::mutex mutex;
  bool waiting = true;  // the caller still waits for the answer
  bool done = false;    // the worker has finished the job
};

}  // namespace

QString stillWorkingMessage(std::chrono::milliseconds waited) {
  return QCoreApplication::translate("CardFile",
                                     "The card file is busy: no answer within %1 s. The work goes "
                                     "on in the background, and its outcome will be reported.")
      .arg(static_cast<double>(waited.count()) / 1000.0);
}

CardFileWorker::CardFileWorker(StoreUrl url, std::chrono::milliseconds patience, QObject* parent)
    : QObject(parent),
      url_(std::move(url)),
      patience_(patience),
      thread_(new QThread),
      context_(new QObject) {
  thread_->setObjectName(QStringLiteral("card file"));
  context_->moveToThread(thread_);
  thread_->start();
}

CardFileWorker::~CardFileWorker() {
  // The connection belongs to the worker thread: it is closed there, after
  // whatever call is still running or queued.
  QMetaObject::invokeMethod(
      context_,
      [this] {
        delete watch_;
        store_.reset();
      },
      Qt::BlockingQueuedConnection);
  thread_->quit();
  thread_->wait();
  delete context_;
  delete thread_;
}

Expected<Done> CardFileWorker::open(OpenMode mode) {
  auto opened = std::make_shared<std::optional<Expected<Done>>>();
  const bool inTime = runAndWait(
      [this, mode, opened](CardStore&) {
        auto store = std::make_unique<CardStore>(url_);
        opened->emplace(store->open(mode));
        if (**opened) {
          adopt(std::move(store));
          watch();
        }
      },
      [opened]() -> std::pair<QString, bool> {
        if (**opened)
          return {QCoreApplication::translate("CardFile", "The card file is open now."), true};
        return {QString::fromStdString((**opened).error()), false};
      });
  if (!inTime) return Error{stillWorkingMessage(patience_).toStdString()};
  return std::move(**opened);
}

void CardFileWorker::running(const Read* read, CardStore* store) {
  const std::lock_guard lock(runningMutex_);
  if (read) {
    running_ = *read;
    interruptRunning_ = store->interrupter();
  } else {
    running_.reset();
    interruptRunning_ = nullptr;
  }
}

void CardFileWorker::cancelOutdated() {
  // Under the lock the read is still in its call, so the interrupt meets it
  // (or, just finished, nothing).
  const std::lock_guard lock(runningMutex_);
  if (running_ && running_->outdated() && interruptRunning_) interruptRunning_();
}

void CardFileWorker::openLater(OpenMode mode) {
  runLater([this, mode](CardStore&) {
    auto store = std::make_unique<CardStore>(url_);
    if (store->open(mode)) adopt(std::move(store));
  });
}

void CardFileWorker::adopt(std::unique_ptr<CardStore> store) {
  canEdit_ = store->canEdit() && store->readOnlyReason().isEmpty();
  {
    const std::lock_guard lock(readOnlyMutex_);
    readOnly_ = store->readOnlyReason();
  }
  hasBirthColumns_ = store->hasBirthColumns();
  hasZoneColumn_ = store->hasZoneColumn();
  store_ = std::move(store);
  open_ = true;
}

void CardFileWorker::watch() {
  store_->watchChanges();
  if (watch_ != nullptr) return;
  // On the worker thread, between calls: a look costs a statement at most.
  watch_ = new QTimer(context_);
  watch_->setInterval(kWatchInterval);
  connect(watch_, &QTimer::timeout, context_, [this] {
    if (store_ && store_->changedElsewhere()) emit changedElsewhere();
  });
  watch_->start();
}

QString CardFileWorker::readOnlyReason() const {
  const std::lock_guard lock(readOnlyMutex_);
  return readOnly_;
}

QString CardFileWorker::doneLateMessage() {
  return QCoreApplication::translate("CardFile", "The card file has now done what was asked.");
}

void CardFileWorker::deliver(QObject* receiver, std::function<void()> answer) {
  // Queued to the receiver's thread; dropped with the receiver if it is gone.
  QMetaObject::invokeMethod(receiver, std::move(answer), Qt::QueuedConnection);
}

void CardFileWorker::runLater(std::function<void(CardStore&)> job) {
  QMetaObject::invokeMethod(
      context_,
      [this, job = std::move(job)] {
        if (store_) {
          job(*store_);
        } else {
          CardStore closed{url_};
          job(closed);
        }
      },
      Qt::QueuedConnection);
}

bool CardFileWorker::runAndWait(std::function<void(CardStore&)> job,
                                std::function<std::pair<QString, bool>()> lateText) {
  auto pending = std::make_shared<Pending>();
  QEventLoop loop;
  QMetaObject::invokeMethod(
      context_,
      [this, pending, job = std::move(job), lateText = std::move(lateText), &loop] {
        if (store_) {
          job(*store_);
        } else {
          // Not open (yet): the job meets a closed card file, which refuses
          // everything with its own message. open()'s job makes the real one.
          CardStore closed{url_};
          job(closed);
        }
        const std::lock_guard lock(pending->mutex);
        pending->done = true;
        if (pending->waiting) {
          // Queued to the caller's thread; dropped unread if the loop is gone.
          QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        } else {
          --overdue_;
          const auto [message, succeeded] = lateText();
          if (!message.isEmpty()) emit lateOutcome(message, succeeded);
        }
      },
      Qt::QueuedConnection);
  QTimer::singleShot(patience_, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  const std::lock_guard lock(pending->mutex);
  pending->waiting = false;
  if (!pending->done) ++overdue_;
  return pending->done;
}

}  // namespace zentarile::store
