// Faults from outside: other processes, a killed process, a file that cannot
// be written. The other process is store_helper.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include "TestDatabase.h"
#include "store/CardStore.h"
#include "support/ChartCard.h"

namespace zentarile::store {
namespace {

using test::Backend;
using test::fileMode;
using test::readCards;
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

TEST(StoreFaults, TwoProcessesAppendingToOneFileLoseNothing) {
  auto db = sqliteDatabase();
  ASSERT_EQ(readCards(db->url()).size(), 0u);  // creates the file and the table
  auto first = startHelper({db->url(), QStringLiteral("append"), QStringLiteral("1000")});
  auto second = startHelper({db->url(), QStringLiteral("append"), QStringLiteral("1000")});
  for (QProcess* p : {first.get(), second.get()}) {
    ASSERT_TRUE(p->waitForFinished(kProcessTimeoutMs));
    EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
  }
  EXPECT_EQ(readCards(db->url()).size(), 2000u);
}

// A card file with three cards of its own, none equal to the helper's.
void addThreeCards(const QString& url) {
  CardStore store(*StoreUrl::parse(url));
  ASSERT_TRUE(store.open());
  for (const char* date : {"15.03.1985", "01.01.2000", "31.12.1999"}) {
    ASSERT_TRUE(store.append(test::chartCard(date, "09:05")));
  }
}

// Waits until the helper has printed `line`.
void waitFor(QProcess& process, const QByteArray& line) {
  QByteArray output;
  while (!output.contains(line)) {
    ASSERT_TRUE(process.waitForReadyRead(kProcessTimeoutMs))
        << output.toStdString() << process.readAllStandardError().toStdString();
    output += process.readAllStandardOutput();
  }
}

TEST(StoreFaults, KilledImportLeavesTheCardFileAsBefore) {
  auto db = sqliteDatabase();
  const mode_t umask = ::umask(0);  // the journal must not follow an open umask
  addThreeCards(db->url());
  const std::vector<NatalCard> before = readCards(db->url());
  auto import = startHelper({db->url(), QStringLiteral("import"), QStringLiteral("100000000")});
  ::umask(umask);
  // Far more than SQLite's page cache holds, so the file itself has been written to.
  waitFor(*import, "added 30000\n");
  ::kill(static_cast<pid_t>(import->processId()), SIGKILL);
  ASSERT_TRUE(import->waitForFinished(kProcessTimeoutMs));

  // The write-ahead log holds what the import wrote, and its index; both
  // are as private as the card file.
  for (const char* suffix : {"-wal", "-shm"}) {
    const QString beside = db->path() + QLatin1String(suffix);
    ASSERT_TRUE(QFile::exists(beside)) << "the import was not under way";
    EXPECT_EQ(fileMode(beside), 0600u) << suffix;
  }
  EXPECT_EQ(readCards(db->url()), before);
}

TEST(StoreFaults, ServerLostMidImportIsReportedAndNothingIsImported) {
  std::string skipReason;
  auto db = TestDatabase::create(Backend::Postgres, skipReason);
  if (!db) GTEST_SKIP() << skipReason;
  addThreeCards(db->url());
  auto import = startHelper({db->url(), QStringLiteral("import"), QStringLiteral("100000000")});
  waitFor(*import, "added 5000\n");
  db->exec(
      QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                     "WHERE datname = current_database() AND pid <> pg_backend_pid()"));
  ASSERT_TRUE(import->waitForFinished(kProcessTimeoutMs));
  EXPECT_EQ(import->exitCode(), 1);
  // The helper's last line; Qt's own warnings before it are the command line's to drop.
  const QByteArray err = import->readAllStandardError();
  EXPECT_EQ(err.mid(err.lastIndexOf('\n', err.size() - 2) + 1).toStdString(),
            "Cannot import the cards: the connection to the server was lost; nothing was "
            "imported.\n");
  EXPECT_EQ(db->rowCount(), 3);
}

// The connection is lost while the server commits: whether the card was
// saved cannot be known, and the message must not say "nothing was changed"
// (the user would save it again). A deferred trigger ends its own backend
// at COMMIT, the only moment such a loss can be placed from here.
TEST(StoreFaults, ConnectionLostAtCommitSaysTheOutcomeIsUnknown) {
  std::string skipReason;
  auto db = TestDatabase::create(Backend::Postgres, skipReason);
  if (!db) GTEST_SKIP() << skipReason;
  addThreeCards(db->url());
  db->exec(QStringLiteral(
      "CREATE FUNCTION end_own_backend() RETURNS trigger AS $$ BEGIN "
      "PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NULL; END $$ LANGUAGE plpgsql"));
  db->exec(QStringLiteral(
      "CREATE CONSTRAINT TRIGGER end_at_commit AFTER INSERT ON natal_cards "
      "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION end_own_backend()"));
  CardStore store(*StoreUrl::parse(db->url()));
  ASSERT_TRUE(store.open());
  const Expected<qint64> saved = store.append(test::chartCard("06.08.2008", "12:30"));
  ASSERT_FALSE(saved);
  EXPECT_EQ(saved.error(),
            "Cannot write to the card file: the connection to the server was lost. Whether the "
            "card file took the change is not known: look at it before trying again.");
}

// A file system of its own, small enough to fill; root only (mount).
class SmallDisk {
 public:
  SmallDisk() {
    mounted_ =
        ::geteuid() == 0 &&
        QProcess::execute(QStringLiteral("mount"),
                          {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                           QStringLiteral("size=1m"), QStringLiteral("tmpfs"), dir_.path()}) == 0;
  }
  ~SmallDisk() {
    if (mounted_) QProcess::execute(QStringLiteral("umount"), {dir_.path()});
  }
  bool mounted() const { return mounted_; }
  QString filePath(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
  bool mounted_ = false;
};

// A full disk ends the import with a sentence, and leaves the card file
// whole by itself: no journal or log beside it that it would need, with
// either journal (a rollback journal where no write-ahead log can be had,
// whose connection cannot roll back after a full disk and is opened again
// to do so).
TEST(StoreFaults, FullDiskMidImportIsReportedAndLeavesTheFileWholeAlone) {
  for (const bool log : {true, false}) {
    SCOPED_TRACE(log ? "write-ahead log" : "rollback journal");
    const SmallDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << "needs root to mount a small tmpfs";
    const QString path = disk.filePath(QStringLiteral("natal_cards.sqlite"));
    const QString url = QStringLiteral("sqlite:") + path;
    addThreeCards(url);
    const std::vector<NatalCard> before = readCards(url);

    QStringList args{url, QStringLiteral("import"), QStringLiteral("100000")};
    if (!log) args << QStringLiteral("rollback-journal");
    auto import = startHelper(args);
    ASSERT_TRUE(import->waitForFinished(kProcessTimeoutMs));
    EXPECT_EQ(import->exitCode(), 1);
    const QByteArray err = import->readAllStandardError();
    EXPECT_EQ(err.mid(err.lastIndexOf('\n', err.size() - 2) + 1).toStdString(),
              "Cannot import the cards: cannot write the card file " + path.toStdString() +
                  ": No space left on device; nothing was imported.\n");
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
              QStringList{QStringLiteral("natal_cards.sqlite")});
    {
      test::Connection alone(url);
      QSqlQuery check = alone.run(QStringLiteral("PRAGMA integrity_check"));
      ASSERT_TRUE(check.next());
      EXPECT_EQ(check.value(0).toString(), QStringLiteral("ok"));
    }
    EXPECT_EQ(readCards(url), before);
  }
}

// Two imports of the same file at once give what one after the other
// gives, into an empty card file as into one with a card: the second
// waits for the first (it says so), then finds every card there already.
void importTwiceAtOnce(Backend backend) {
  const QString cards = QStringLiteral("30000");
  for (const bool empty : {true, false}) {
    SCOPED_TRACE(empty ? "empty" : "one card");
    std::string skipReason;
    auto db = TestDatabase::create(backend, skipReason);
    if (!db) {
      GTEST_SKIP() << skipReason;
    }
    {
      CardStore store(*StoreUrl::parse(db->url()));
      ASSERT_TRUE(store.open());
      if (!empty) {
        ASSERT_TRUE(store.append(test::chartCard("15.03.1985", "09:05")));
      }
    }
    // The first holds still in the middle of its import until the second waits.
    auto first = startHelper({db->url(), QStringLiteral("import"), cards, QStringLiteral("pause")});
    waitFor(*first, "added 1000\n");
    auto second = startHelper({db->url(), QStringLiteral("import"), cards});
    waitFor(*second, "waiting\n");
    first->write("go on\n");
    ASSERT_TRUE(first->waitForBytesWritten(kProcessTimeoutMs));
    QByteArray said;
    for (QProcess* p : {first.get(), second.get()}) {
      ASSERT_TRUE(p->waitForFinished(kProcessTimeoutMs));
      EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
      const QByteArray out = p->readAllStandardOutput();
      said += out.mid(out.lastIndexOf("committed"));
    }
    EXPECT_EQ(said.toStdString(),
              "committed: added 30000, skipped 0\ncommitted: added 0, skipped 30000\n");
    EXPECT_EQ(db->rowCount(), empty ? 30000 : 30001);
    test::Connection other(db->url());
    QSqlQuery distinct =
        other.run(QStringLiteral("SELECT count(DISTINCT \"Name\") FROM natal_cards"));
    ASSERT_TRUE(distinct.next());
    EXPECT_EQ(distinct.value(0).toInt(), empty ? 30000 : 30001);
  }
}

TEST(StoreFaults, TwoImportsAtOnceGiveWhatOneAfterTheOtherGives) {
  importTwiceAtOnce(Backend::Sqlite);
}

TEST(StoreFaults, TwoImportsAtOnceOnAServerGiveWhatOneAfterTheOtherGives) {
  importTwiceAtOnce(Backend::Postgres);
}

TEST(StoreFaults, ReadOnlyFileOrFolderGivesAClearErrorAndLosesNothing) {
  const QFile::Permissions read = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
  const QFile::Permissions write = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
  const QFile::Permissions enter = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
  const struct {
    QFile::Permissions file;
    QFile::Permissions folder;
    const char* message;  // %1 the file, %2 its folder
  } kCases[] = {
      {read, read | enter,
       "Cannot save the card: the card file %1 is read-only. Nothing was changed.\n"},
      // A writable file in a read-only folder: SQLite has nowhere for its journal.
      {read | write, read | enter,
       "Cannot save the card: cannot write in the folder %2 of the card file: "
       "Permission denied. Nothing was changed.\n"},
  };
  for (const auto& c : kCases) {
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
    ASSERT_TRUE(QFile::setPermissions(db->path(), c.file));
    ASSERT_TRUE(QFile::setPermissions(folder, c.folder));
    if (root) {
      ASSERT_TRUE(QFile::setPermissions(QFileInfo(folder).absolutePath(), read | enter));
    }

    auto helper = startHelper({db->url(), QStringLiteral("append"), QStringLiteral("1")},
                              root ? QStringLiteral("65534") : QString());
    ASSERT_TRUE(helper->waitForFinished(kProcessTimeoutMs));
    EXPECT_EQ(helper->exitCode(), 1);
    EXPECT_EQ(helper->readAllStandardError().toStdString(),
              QString::fromUtf8(c.message)
                  .replace(QStringLiteral("%1"), db->path())
                  .replace(QStringLiteral("%2"), folder)
                  .toStdString());

    QFile::setPermissions(folder, read | enter | QFile::WriteOwner);
    QFile::setPermissions(QFileInfo(folder).absolutePath(), read | enter | QFile::WriteOwner);
    EXPECT_EQ(readCards(db->url()).size(), 1u);
  }
}

TEST(StoreFaults, NoRightToReadTheTableIsSaidPlainly) {
  std::string skipReason;
  auto db = TestDatabase::create(Backend::Postgres, skipReason);
  if (!db) GTEST_SKIP() << skipReason;
  addThreeCards(db->url());
  const QString url = db->urlAs(db->addRole("reader"));
  const QString database = QUrl(url).path().mid(1);
  CardStore store(*StoreUrl::parse(url));
  const Expected<Done> opened = store.open(OpenMode::Existing);
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.error(), "Cannot open the card file " + database.toStdString() +
                                " on 127.0.0.1: no right to read the table natal_cards");
}

}  // namespace
}  // namespace zentarile::store
