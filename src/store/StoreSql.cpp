#include "store/StoreSql.h"

#include <dlfcn.h>

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <chrono>
#include <thread>

namespace zentarile::store {
namespace {

// SQLite file locks are not fair, and its own busy handler backs off to
// 100 ms naps, so a process that writes in a loop can starve another one for
// many seconds. We therefore wait ourselves, in 1 ms steps, up to 5 seconds.
constexpr auto kSqliteLockWait = std::chrono::seconds(5);
constexpr auto kSqliteLockPoll = std::chrono::milliseconds(1);

// sqlite3.h's primary codes; an extended code keeps its primary one in the
// low byte.
constexpr struct {
  int code;
  SqliteCode meaning;
} kSqliteCodes[] = {
    {3, SqliteCode::Permission}, {5, SqliteCode::Busy},      {6, SqliteCode::Locked},
    {8, SqliteCode::ReadOnly},   {10, SqliteCode::IoError},  {11, SqliteCode::Corrupt},
    {13, SqliteCode::Full},      {14, SqliteCode::CantOpen}, {26, SqliteCode::NotADatabase},
};
constexpr int kPrimaryCodeMask = 0xff;

// libpq's C interface, as libpq-fe.h declares it; looked up in the libpq that
// Qt's PostgreSQL driver has loaded, so the store needs no libpq of its own.
using NoticeProcessor = void (*)(void* arg, const char* message);
using SetNoticeProcessor = NoticeProcessor (*)(void* connection, NoticeProcessor, void* arg);

void ignoreNotice(void*, const char*) {}

}  // namespace

void* postgresConnection(const QSqlDatabase& db) {
  const QVariant handle = db.driver()->handle();
  // libpq's PGconn is its struct pg_conn, and Qt names the type either way.
  if (!handle.isValid() ||
      (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
    return nullptr;
  return *static_cast<void* const*>(handle.constData());
}

void* libpqFunction(const char* name) {
  if (void* symbol = ::dlsym(RTLD_DEFAULT, name)) return symbol;
  // Qt loads its driver, and libpq with it, privately (RTLD_LOCAL): ask
  // that copy of libpq itself, without loading another one.
  void* symbol = nullptr;
  if (void* libpq = ::dlopen("libpq.so.5", RTLD_LAZY | RTLD_NOLOAD)) {
    symbol = ::dlsym(libpq, name);
    ::dlclose(libpq);  // only the reference NOLOAD took; Qt's stays
  }
  return symbol;
}

void silenceServerNotices(const QSqlDatabase& db) {
  void* connection = postgresConnection(db);
  const auto set = reinterpret_cast<SetNoticeProcessor>(libpqFunction("PQsetNoticeProcessor"));
  if (connection && set) set(connection, ignoreNotice, nullptr);
}

Error sentence(const QString& text) {
  return Error{text.toStdString()};
}

QString placeholders(int count) {
  QStringList marks;
  for (int i = 0; i < count; ++i) marks << QStringLiteral("?");
  return marks.join(QLatin1String(", "));
}

SqliteCode sqliteCode(const QSqlError& error) {
  bool number = false;
  const int code = error.nativeErrorCode().toInt(&number) & kPrimaryCodeMask;
  if (!number) return SqliteCode::Other;
  for (const auto& c : kSqliteCodes) {
    if (c.code == code) return c.meaning;
  }
  return SqliteCode::Other;
}

bool isBusy(const QSqlError& error) {
  const SqliteCode code = sqliteCode(error);
  return code == SqliteCode::Busy || code == SqliteCode::Locked;
}

bool execPatiently(QSqlQuery& query, const QString& sql) {
  const auto deadline = std::chrono::steady_clock::now() + kSqliteLockWait;
  while (true) {
    if (sql.isEmpty() ? query.exec() : query.exec(sql)) return true;
    // PostgreSQL's state codes are no SQLite codes, even where they read as numbers.
    const bool sqlite = query.driver() && query.driver()->dbmsType() == QSqlDriver::SQLite;
    if (!sqlite || !isBusy(query.lastError()) || std::chrono::steady_clock::now() >= deadline)
      return false;
    std::this_thread::sleep_for(kSqliteLockPoll);
  }
}

QString withoutSeverity(QString text) {
  text = text.trimmed();
  for (const char* severity : {"ERROR:", "FATAL:", "PANIC:", "WARNING:", "DETAIL:", "HINT:"}) {
    if (text.startsWith(QLatin1String(severity))) return text.mid(qstrlen(severity)).trimmed();
  }
  return text;
}

QString databaseText(const QSqlError& error) {
  QString text = error.databaseText().trimmed();
  if (text.isEmpty()) text = error.driverText().trimmed();
  // libpq starts with the severity and may add hints on further lines.
  text = text.section(QLatin1Char('\n'), 0, 0).trimmed();
  text = withoutSeverity(text);
  // "(08006)": PostgreSQL's state code, which Qt appends; said in words instead.
  static const QRegularExpression stateCode(QStringLiteral("\\s*\\([0-9A-Z]{5}\\)$"));
  text.remove(stateCode);
  return text;
}

}  // namespace zentarile::store
