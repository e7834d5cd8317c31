// Faults from outside: other processes, a killed process, a file that cannot
// be written. The other process is store_helper.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <memory>

#include "CardStore.h"
#include "TestCards.h"
#include "TestDatabase.h"

namespace zentarile::store {
namespace {

using test::Backend;
using test::TestDatabase;

constexpr int kProcessTimeoutMs = 120000;

std::unique_ptr<TestDatabase> sqliteDatabase() {
  std::string unused;
  return TestDatabase::create(Backend::Sqlite, unused);
}

std::unique_ptr<QProcess> startHelper(const QStringList& args, const QString& asUser = {}) {
  auto process = std::make_unique<QProcess>();
  if (asUser.isEmpty()) {
    process->start(QStringLiteral(STORE_HELPER_PATH), args);
  } else {
    process->start(
        QStringLiteral("setpriv"),
        QStringList{QStringLiteral("--reuid=") + asUser, QStringLiteral("--regid=") + asUser,
                    QStringLiteral("--clear-groups"), QStringLiteral(STORE_HELPER_PATH)} +
            args);
  }
  EXPECT_TRUE(process->waitForStarted()) << process->errorString().toStdString();
  return process;
}

std::vector<NatalCard> readAll(const QString& url) {
  CardStore store(*StoreUrl::parse(url));
  const Expected<Done> opened = store.open();
  EXPECT_TRUE(opened) << opened.error();
  Expected<std::vector<NatalCard>> all = store.cards();
  EXPECT_TRUE(all) << all.error();
  return all ? *all : std::vector<NatalCard>{};
}

TEST(StoreFaults, TwoProcessesAppendingToOneFileLoseNothing) {
  auto db = sqliteDatabase();
  ASSERT_EQ(readAll(db->url()).size(), 0u);  // creates the file and the table
  auto first = startHelper({db->url(), QStringLiteral("append"), QStringLiteral("1000")});
  auto second = startHelper({db->url(), QStringLiteral("append"), QStringLiteral("1000")});
  for (QProcess* p : {first.get(), second.get()}) {
    ASSERT_TRUE(p->waitForFinished(kProcessTimeoutMs));
    EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
  }
  EXPECT_EQ(readAll(db->url()).size(), 2000u);
}

TEST(StoreFaults, KilledImportLeavesOnlyWholeRows) {
  auto db = sqliteDatabase();
  auto import = startHelper({db->url(), QStringLiteral("import"), QStringLiteral("100000000")});
  // Killed after two commits, while later batches are being written.
  QByteArray output;
  while (!output.contains("committed 2000")) {
    ASSERT_TRUE(import->waitForReadyRead(kProcessTimeoutMs));
    output += import->readAllStandardOutput();
  }
  ::kill(static_cast<pid_t>(import->processId()), SIGKILL);
  ASSERT_TRUE(import->waitForFinished(kProcessTimeoutMs));

  const std::vector<NatalCard> all = readAll(db->url());
  ASSERT_GE(all.size(), 1000u);
  EXPECT_EQ(all.size() % 1000, 0u) << "a batch was cut in two";
  NatalCard expected = test::chartCard("06.08.2008", "12:30");
  for (const NatalCard& card : all) {
    expected.id = card.id;
    ASSERT_EQ(card, expected);
  }
}

TEST(StoreFaults, ReadOnlyFileGivesAClearErrorAndLosesNothing) {
  auto db = sqliteDatabase();
  {
    CardStore store(*StoreUrl::parse(db->url()));
    ASSERT_TRUE(store.open());
    ASSERT_TRUE(store.append(test::chartCard("06.08.2008", "12:30")));
  }
  const QString folder = QFileInfo(db->path()).absolutePath();
  // Root writes any file, so as root the helper runs as "nobody"; the card
  // file and its folder then belong to someone else and are not writable.
  const bool root = ::geteuid() == 0;
  const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther |
                                      QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
  ASSERT_TRUE(QFile::setPermissions(
      db->path(), readOnly & ~(QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther)));
  ASSERT_TRUE(QFile::setPermissions(folder, readOnly));
  if (root) {
    ASSERT_TRUE(QFile::setPermissions(QFileInfo(folder).absolutePath(), readOnly));
  }

  auto helper = startHelper({db->url(), QStringLiteral("append"), QStringLiteral("1")},
                            root ? QStringLiteral("65534") : QString());
  ASSERT_TRUE(helper->waitForFinished(kProcessTimeoutMs));
  EXPECT_EQ(helper->exitCode(), 1);
  const std::string message = helper->readAllStandardError().toStdString();
  EXPECT_EQ(message, "Cannot save the card: the card file " + db->path().toStdString() +
                         " is read-only. Nothing was changed.\n");

  QFile::setPermissions(folder, readOnly | QFile::WriteOwner);
  EXPECT_EQ(readAll(db->url()).size(), 1u);
}

}  // namespace
}  // namespace zentarile::store
