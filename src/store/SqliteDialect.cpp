// A card file in a SQLite file.
//
// The file is made by the program, private to its owner, and kept in
// write-ahead-log mode (WAL) from the first time it is opened to save
// cards: readers then never wait for a writer, nor a writer for readers.
// SQLite keeps the log and its index beside the file (PATH-wal, PATH-shm)
// while the file is in use. SQLite takes one writer at a time: a write
// begins with BEGIN IMMEDIATE and waits up to 5 s for another writer; an
// import waits as long as it takes.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <cerrno>
#include <chrono>
#include <thread>

#include "files/OutputFile.h"
#include "store/Dialect.h"
#include "store/LoadedLibrary.h"
#include "store/SqliteFold.h"
#include "store/StoreSql.h"

namespace zentarile::store {
namespace {

// SQLite file locks are not fair, and its own busy handler backs off to
// 100 ms naps, so a process that writes in a loop can starve another one for
// many seconds. We therefore wait ourselves, in 1 ms steps, up to 5 seconds;
// an import waits for another one in longer steps for as long as it runs.
constexpr auto kLockWait = std::chrono::seconds(5);
constexpr auto kLockPoll = std::chrono::milliseconds(1);
constexpr auto kImportPoll = std::chrono::milliseconds(20);
constexpr auto kImportPatience = std::chrono::milliseconds(200);

// SQLite's primary result codes that mean something to a user.
enum class Code {
  Other,
  Permission,
  Busy,
  Locked,
  ReadOnly,
  IoError,
  Corrupt,
  Full,
  CantOpen,
  NotADatabase
};

constexpr struct {
  int code;
  Code meaning;
} kCodes[] = {
    {SQLITE_PERM, Code::Permission},     {SQLITE_BUSY, Code::Busy},
    {SQLITE_LOCKED, Code::Locked},       {SQLITE_READONLY, Code::ReadOnly},
    {SQLITE_IOERR, Code::IoError},       {SQLITE_CORRUPT, Code::Corrupt},
    {SQLITE_FULL, Code::Full},           {SQLITE_CANTOPEN, Code::CantOpen},
    {SQLITE_NOTADB, Code::NotADatabase},
};
// An extended code keeps its primary one in the low byte.
constexpr int kPrimaryCodeMask = 0xff;

Code codeOf(const QSqlError& error) {
  bool number = false;
  const int code = error.nativeErrorCode().toInt(&number) & kPrimaryCodeMask;
  if (!number) return Code::Other;
  for (const auto& c : kCodes) {
    if (c.code == code) return c.meaning;
  }
  return Code::Other;
}

bool busy(const QSqlError& error) {
  const Code code = codeOf(error);
  return code == Code::Busy || code == Code::Locked;
}

constexpr const char* kKey = "id INTEGER PRIMARY KEY AUTOINCREMENT";
constexpr const char* kNoTable = "no such table";
constexpr const char* kTables = "SELECT count(*) FROM sqlite_master WHERE type = 'table'";
constexpr const char* kBegin = "BEGIN IMMEDIATE";
constexpr const char* kCheck = "PRAGMA quick_check";
constexpr const char* kCheckPassed = "ok";
constexpr const char* kUserVersion = "PRAGMA user_version";
constexpr const char* kSetUserVersion = "PRAGMA user_version = %1";
constexpr const char* kDataVersion = "PRAGMA data_version";
constexpr const char* kWal = "PRAGMA journal_mode = WAL";
constexpr const char* kWalMode = "wal";
constexpr const char* kRollbackJournal = "PRAGMA journal_mode = DELETE";
constexpr const char* kCopy = "VACUUM INTO ?";
// The indexes and triggers on natal_cards, the full-text index's table, and
// the groups' table with its indexes.
constexpr const char* kStructures =
    "SELECT name FROM sqlite_master WHERE tbl_name IN ('{cards}', '{cards}_search', "
    "'{cards}_groups')";
constexpr const char* kHasTable = "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?";

// Foreign keys are off on a connection unless it turns them on, and every
// program that opens the file (the sqlite3 shell, another copy of ours)
// would have to: a trigger in the file removes a deleted card's groups
// whoever deletes it. (A rowid as the key is none: groups need one of
// the table's own, CardLayout.h.)
constexpr const char* kGroupsTrigger = "{cards}_groups_delete";
constexpr const char* kMakeGroupsTrigger =
    "CREATE TRIGGER {cards}_groups_delete AFTER DELETE ON {cards} BEGIN "
    "DELETE FROM {cards}_groups WHERE card_id = old.%1; END";
constexpr const char* kGroupsOfRow =
    "(SELECT group_concat(group_name, char(10)) FROM {cards}_groups WHERE card_id = {cards}.%1)";

// SQLite keeps the full-text index beside the table, filled by triggers
// whoever changes the table; the text itself is written with each card.
constexpr const char* kFullTextTable = "{cards}_search";
constexpr const char* kFullTextTriggers[] = {"{cards}_search_insert", "{cards}_search_delete",
                                             "{cards}_search_update"};
constexpr const char* kCreateFullText =
    "CREATE VIRTUAL TABLE {cards}_search USING fts5(%1, content='{cards}', "
    "content_rowid='%2', tokenize='trigram')";
constexpr const char* kMakeFullTextTriggers[] = {
    "CREATE TRIGGER {cards}_search_insert AFTER INSERT ON {cards} BEGIN "
    "INSERT INTO {cards}_search (rowid, %1) VALUES (new.%2, new.%1); END",
    "CREATE TRIGGER {cards}_search_delete AFTER DELETE ON {cards} BEGIN "
    "INSERT INTO {cards}_search ({cards}_search, rowid, %1) "
    "VALUES ('delete', old.%2, old.%1); END",
    "CREATE TRIGGER {cards}_search_update AFTER UPDATE OF %1 ON {cards} BEGIN "
    "INSERT INTO {cards}_search ({cards}_search, rowid, %1) "
    "VALUES ('delete', old.%2, old.%1); "
    "INSERT INTO {cards}_search (rowid, %1) VALUES (new.%2, new.%1); END",
};
constexpr const char* kFillFullText =
    "INSERT INTO {cards}_search ({cards}_search) VALUES ('rebuild')";
constexpr const char* kDropTrigger = "DROP TRIGGER IF EXISTS %1";
constexpr const char* kDropTable = "DROP TABLE IF EXISTS %1";

// A card file holds people's birth data: its owner's alone.
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;
// Bytes 18 and 19 of a SQLite file: 2 and 2 in write-ahead-log mode.
constexpr qint64 kHeaderVersionsAt = 18;
constexpr char kWalVersion = 2;

bool writable(const QString& path) {
  return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

// Creates each missing folder down to `folder`, private to the user.
bool makeFolders(const QString& folder, QString* why) {
  const QString parent = QFileInfo(folder).absolutePath();
  if (QFileInfo(folder).isDir()) return true;
  if (parent != folder && !QFileInfo(parent).exists() && !makeFolders(parent, why)) return false;
  if (::mkdir(QFile::encodeName(folder).constData(), kFolderMode) == 0 || errno == EEXIST) {
    if (QFileInfo(folder).isDir()) return true;
    errno = ENOTDIR;  // a file of that name is in the way
  }
  *why = QCoreApplication::translate("CardFile", "cannot create the folder %1: %2")
             .arg(folder, files::systemReason(errno));
  return false;
}

// True for a file in write-ahead-log mode.
bool inWalMode(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || !file.seek(kHeaderVersionsAt)) return false;
  const QByteArray versions = file.read(2);
  return versions.size() == 2 && versions[0] == kWalVersion && versions[1] == kWalVersion;
}

// A file synced to its disk, and the folder that names it.
bool synced(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

class SqliteDialect final : public Dialect {
 public:
  SqliteDialect(const StoreUrl& url, const QString& connection) : Dialect(url, connection) {}

  const char* driver() const override { return "QSQLITE"; }
  const char* productName() const override { return "SQLite"; }

  Expected<Done> prepareFile(OpenMode mode, bool* created) override {
    const QString& path = url_.path;
    const QFileInfo file(path);
    if (file.isDir())
      return sentence(
          QCoreApplication::translate("CardFile", "%1 is not a card file: it is a folder")
              .arg(path));
    if (file.exists()) {
      // A file in write-ahead-log mode needs its log's index beside it,
      // which a folder we may not write cannot take: such a file is read
      // as it stands (nobody can be writing it where we cannot).
      const QString folder = file.absolutePath();
      standing_ =
          inWalMode(path) && !QFileInfo::exists(path + QLatin1String("-shm")) && !writable(folder);
      return Done{};
    }
    if (mode == OpenMode::Existing)
      return sentence(QCoreApplication::translate("CardFile", "no card file at %1").arg(path));
    const QString folder = file.absolutePath();
    const auto cannotCreate = [&](const QString& why) {
      return sentence(QCoreApplication::translate("CardFile", "Cannot create the card file %1: %2")
                          .arg(path, why));
    };
    if (!QFileInfo(folder).isDir()) {
      // A mistyped folder is more likely than a wish for a new one.
      if (mode != OpenMode::MayCreateFolder)
        return cannotCreate(
            QCoreApplication::translate("CardFile", "there is no folder %1").arg(folder));
      if (QString why; !makeFolders(folder, &why)) return cannotCreate(why);
    }
    // Made here rather than by SQLite, so that it is private from the start.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
    if (fd < 0) return cannotCreate(files::systemReason(errno));
    ::close(fd);
    *created = true;
    return Done{};
  }

  void removeFile() override {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
      ::unlink(QFile::encodeName(url_.path + QLatin1String(suffix)).constData());
  }

  void configure(QSqlDatabase& db) const override {
    // No busy handler of SQLite's own: exec() waits for locks.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=0");
    if (!standing_) {
      db.setDatabaseName(url_.path);
    } else {
      db.setDatabaseName(QUrl::fromLocalFile(url_.path).toString(QUrl::FullyEncoded) +
                         QLatin1String("?immutable=1"));
      options += QLatin1String(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI");
    }
    db.setConnectOptions(options);
  }

  QString startSession(bool) override {
    fold_ = addSqliteFold(database());
    return {};
  }

  Expected<QString> readyToSave(bool writeAheadLog) override {
    QSqlQuery mode(database());
    const QLatin1String wanted(writeAheadLog ? kWal : kRollbackJournal);
    if (!exec(mode, wanted) || !mode.next()) {
      // Another program is at the file, or the disk is full: the next
      // opening tries again.
      if (busy(mode.lastError()) || codeOf(mode.lastError()) == Code::Full)
        return Error{reason(mode).toStdString()};
      return QCoreApplication::translate(
                 "CardFile",
                 "the card file %1 cannot keep a write-ahead log (%2): while cards are saved, "
                 "other programs wait to read it")
          .arg(url_.path, databaseText(mode.lastError()));
    }
    if (!writeAheadLog || mode.value(0).toString() == QLatin1String(kWalMode)) return QString();
    return QCoreApplication::translate(
               "CardFile",
               "the card file %1 cannot keep a write-ahead log on this file system: while cards "
               "are saved, other programs wait to read it")
        .arg(url_.path);
  }

  bool exec(QSqlQuery& query, const QString& sql = {}) const override {
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    while (true) {
      if (sql.isEmpty() ? query.exec() : query.exec(sql)) return true;
      if (!busy(query.lastError()) || std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(kLockPoll);
    }
  }

  const char* beginWrite() const override { return kBegin; }

  bool beginImport(QSqlQuery& run, const std::function<void()>& waiting) const override {
    // The write lock is the import lock: nobody else writes until we
    // commit. A save takes it for moments; what holds it longer is said.
    const auto since = std::chrono::steady_clock::now();
    bool told = false;
    while (!run.exec(QLatin1String(kBegin))) {
      if (!busy(run.lastError())) return false;
      if (!told && std::chrono::steady_clock::now() - since >= kImportPatience) {
        told = true;
        if (waiting) waiting();
      }
      std::this_thread::sleep_for(told ? kImportPoll : kLockPoll);
    }
    return true;
  }

  bool maySetIndexesAside(QSqlQuery&, bool* may) const override {
    // Readers keep the indexes of the snapshot they read.
    *may = true;
    return true;
  }

  const char* keyDefinition() const override { return kKey; }
  // Every SQLite table without an explicit key still has its rowid.
  QString implicitKey() const override { return QStringLiteral("rowid"); }

  bool isMissingTable(const QSqlError& error) const override {
    return error.databaseText().startsWith(QLatin1String(kNoTable));
  }

  std::optional<Error> refuseNewTable(OpenMode mode) override {
    // Some other program's database: not ours to add a table to.
    QSqlQuery tables(database());
    const bool empty =
        exec(tables, QLatin1String(kTables)) && tables.next() && tables.value(0).toInt() == 0;
    if (empty && mode != OpenMode::Existing) return std::nullopt;
    return sentence(
        QCoreApplication::translate("CardFile", "%1 is not a card file: it holds no table %2")
            .arg(url_.path, QLatin1String(kTable)));
  }

  bool reopensToRollBack() const override { return true; }

  bool isDamage(const QSqlError& error) const override {
    const Code code = codeOf(error);
    return code == Code::Corrupt || code == Code::NotADatabase;
  }

  QString findReadOnly() const override {
    if (standing_ || !writable(url_.path))
      return QCoreApplication::translate("CardFile", "the file %1 is read-only").arg(url_.path);
    // SQLite writes its journal beside the file.
    const QString folder = QFileInfo(url_.path).absolutePath();
    if (!writable(folder))
      return QCoreApplication::translate("CardFile", "the folder %1 is read-only").arg(folder);
    return {};
  }

  Expected<std::optional<QString>> damage() override {
    // Every page of the file, the indexes against their table included;
    // the first few findings are enough to say what is wrong.
    QSqlQuery check(database());
    if (!exec(check, QLatin1String(kCheck)) || !check.next())
      return Error{reason(check).toStdString()};
    const QString found = check.value(0).toString();
    if (found == QLatin1String(kCheckPassed)) return std::optional<QString>();
    return std::optional<QString>(found);
  }

  bool readLayoutVersion(QSqlQuery& run, int* version) const override {
    if (!exec(run, QLatin1String(kUserVersion)) || !run.next()) return false;
    *version = run.value(0).toInt();
    run.finish();
    return true;
  }

  bool recordLayoutVersion(QSqlQuery& run, int version) const override {
    return exec(run, QString::fromLatin1(kSetUserVersion).arg(version));
  }

  bool structureNames(QSqlQuery& run, QSet<QString>* names) const override {
    if (!exec(run, sql(kStructures))) return false;
    while (run.next()) names->insert(run.value(0).toString());
    return !run.lastError().isValid();
  }

  const char* tableQuery() const override { return kHasTable; }

  QString groupsOfRow(const QString& key) const override { return sql(kGroupsOfRow).arg(key); }

  std::vector<Structure> ownStructures(const TableShape& shape) const override {
    std::vector<Structure> own;
    if (shape.groups) {
      Structure groups;
      groups.what = QCoreApplication::translate("CardFile",
                                                "the trigger that removes a deleted card's groups");
      groups.names << sql(kGroupsTrigger);
      groups.make << sql(kMakeGroupsTrigger).arg(shape.key);
      groups.drop << QString::fromLatin1(kDropTrigger).arg(sql(kGroupsTrigger));
      own.push_back(groups);
    }
    if (shape.search.isEmpty() || shape.key.isEmpty()) return own;
    const QString key =
        shape.key.startsWith(u'"') ? shape.key.mid(1, shape.key.size() - 2) : shape.key;
    Structure text;
    text.what = QCoreApplication::translate("CardFile", "the full-text index of the search");
    text.names << sql(kFullTextTable);
    text.make << sql(kCreateFullText).arg(shape.search, key);
    for (const char* trigger : kFullTextTriggers) {
      text.names << sql(trigger);
      text.drop << QString::fromLatin1(kDropTrigger).arg(sql(trigger));
    }
    for (const char* trigger : kMakeFullTextTriggers)
      text.make << sql(trigger).arg(shape.search, shape.key);
    text.make << sql(kFillFullText);
    text.drop << QString::fromLatin1(kDropTable).arg(sql(kFullTextTable));
    text.setAside = true;
    // An SQLite without FTS5 searches the column itself.
    text.needs << QStringLiteral("SELECT fts5_source_id()");
    text.missingNote = QCoreApplication::translate(
        "CardFile", "this SQLite has no full-text index (FTS5): a search reads every card");
    own.push_back(text);
    return own;
  }

  Expected<std::optional<QString>> keepCopy(int version) override {
    const QString copy = QStringLiteral("%1.before-v%2").arg(url_.path).arg(version);
    const auto cannot = [&](const QString& why) -> Error {
      return sentence(
          QCoreApplication::translate("CardFile", "cannot keep a copy of the card file as %1: %2")
              .arg(copy, why));
    };
    // Written beside the copy's place under a name of its own, made
    // private first (SQLite writes into an empty file), then renamed over.
    QByteArray scratch = QFile::encodeName(copy + QLatin1String(".XXXXXX"));
    const int fd = ::mkstemp(scratch.data());
    if (fd < 0) return cannot(files::systemReason(errno));
    ::close(fd);
    const QString scratchPath = QFile::decodeName(scratch);
    QSqlQuery vacuum(database());
    vacuum.prepare(QLatin1String(kCopy));
    vacuum.addBindValue(scratchPath);
    const bool copied = exec(vacuum);
    const QString why = !copied && codeOf(vacuum.lastError()) == Code::Full
                            ? files::systemReason(ENOSPC)
                            : databaseText(vacuum.lastError());
    vacuum.finish();
    const QString folder = QFileInfo(copy).absolutePath();
    if (!copied || !synced(scratchPath) ||
        ::rename(scratch.constData(), QFile::encodeName(copy).constData()) != 0 ||
        !synced(folder)) {
      const QString said = copied ? files::systemReason(errno) : why;
      ::unlink(scratch.constData());
      return cannot(said);
    }
    return std::optional<QString>(copy);
  }

  QString foldedColumn(const QString& column) const override {
    if (fold_) return QStringLiteral("%1(%2)").arg(QLatin1String(kSqliteFoldFunction), column);
    // SQLite's lower() without ours knows ASCII only.
    return QStringLiteral("replace(replace(lower(%1), 'ё', 'е'), 'ъ', 'ь')").arg(column);
  }

  const FullTextQueries* fullText() const override {
    static const FullTextQueries queries{
        sql("{cards}.%1 IN (SELECT rowid FROM {cards}_search WHERE {cards}_search MATCH ?)"),
        sql("{cards}_search MATCH ?"),
        sql(" JOIN {cards}_search ON {cards}_search.rowid = {cards}.%1"),
        sql(" ORDER BY {cards}_search.rowid %1"),
        sql("SELECT count(*) FROM (SELECT rowid FROM {cards}_search WHERE {cards}_search MATCH ? "
            "LIMIT 5000)"),
        5000,
    };
    return &queries;
  }

  bool hasFullText(const QSet<QString>& names) const override {
    return names.contains(sql(kFullTextTable));
  }

  void watch() override {
    watching_ = true;
    changedElsewhere();  // the count as it stands: later commits are news
  }

  bool changedElsewhere() override {
    if (!watching_) return false;
    // Never waits: a file locked by a writer is asked again next time.
    QSqlQuery version(database());
    if (!version.exec(QLatin1String(kDataVersion)) || !version.next()) return false;
    const qint64 now = version.value(0).toLongLong();
    const bool changed = dataVersion_ && *dataVersion_ != now;
    dataVersion_ = now;
    return changed;
  }

  std::function<void()> interrupter() const override {
    const QVariant handle = database().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return {};
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    const auto interrupt = sqliteFunction<decltype(&sqlite3_interrupt)>("sqlite3_interrupt");
    if (!connection || !interrupt) return {};
    return [connection, interrupt] { interrupt(connection); };
  }

  bool wasInterrupted(const QSqlError& error) const override {
    bool number = false;
    return (error.nativeErrorCode().toInt(&number) & kPrimaryCodeMask) == SQLITE_INTERRUPT &&
           number;
  }

  bool explains(const QSqlQuery& query) const override {
    return codeOf(query.lastError()) != Code::Other;
  }

  QString reason(const QSqlQuery& query) const override {
    const QSqlError error = query.lastError();
    const QString text = databaseText(error);
    const QString& path = url_.path;
    const QString folder = QFileInfo(path).absolutePath();
    switch (codeOf(error)) {
      case Code::ReadOnly:
        // SQLite says the same when the folder will not take its journal.
        if (writable(path) && !writable(folder)) break;
        return QCoreApplication::translate("CardFile", "the card file %1 is read-only").arg(path);
      case Code::Busy:
      case Code::Locked:
        return QCoreApplication::translate("CardFile",
                                           "the card file %1 is busy in another program; try again")
            .arg(path);
      case Code::Full:
        return QCoreApplication::translate("CardFile", "cannot write the card file %1: %2")
            .arg(path, files::systemReason(ENOSPC));
      case Code::Corrupt:
      case Code::NotADatabase:
        return QCoreApplication::translate("CardFile", "%1 is not a card file: %2").arg(path, text);
      case Code::Permission:
      case Code::CantOpen:
      case Code::IoError:
        if (!writable(folder)) break;
        if (::access(QFile::encodeName(path).constData(), R_OK | W_OK) != 0) {
          return QCoreApplication::translate("CardFile", "cannot use the card file %1: %2")
              .arg(path, files::systemReason(errno));
        }
        return QCoreApplication::translate("CardFile", "cannot use the card file %1: %2")
            .arg(path, text);
      case Code::Other:
        return text;
    }
    // SQLite keeps its journal beside the file, so the folder must be writable too.
    if (!writable(folder)) {
      return QCoreApplication::translate("CardFile",
                                         "cannot write in the folder %1 of the card file: %2")
          .arg(folder, files::systemReason(errno));
    }
    return text;
  }

 private:
  bool standing_ = false;  // read as it stands on disk, immutable (prepareFile())
  bool fold_ = false;      // zentarile_fold() is there (SqliteFold.h)
  bool watching_ = false;
  std::optional<qint64> dataVersion_;  // last seen
};

}  // namespace

std::unique_ptr<Dialect> makeSqliteDialect(const StoreUrl& url, const QString& connection) {
  return std::make_unique<SqliteDialect>(url, connection);
}

}  // namespace zentarile::store
