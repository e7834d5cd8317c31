#include "store/StoreUrl.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace zentarile::store {
namespace {

constexpr QLatin1StringView kSqliteScheme("sqlite:");
constexpr QLatin1StringView kPostgresScheme("postgresql://");
constexpr QLatin1StringView kSqliteMemory(":memory:");
constexpr QLatin1StringView kSqliteUri("file:");
constexpr int kMaxPort = 65535;
constexpr const char* kExpected = "expected sqlite:PATH or postgresql://USER@HOST[:PORT]/DBNAME";
constexpr const char* kExpectedPostgres = "expected postgresql://USER@HOST[:PORT]/DBNAME";
constexpr const char* kNoPassword =
    "A store URL must not contain a password. Put the password in ~/.pgpass, a "
    "PostgreSQL service file or the PGPASSWORD environment variable instead.";

// Never quotes the URL: whatever it holds stays out of messages and logs.
Error badUrl(const char* why) {
  return Error{std::string("Invalid store URL: ") + why};
}

// The user-info as written: everything before the authority's last '@'.
// libpq and QUrl disagree on URLs with several '@', so any ':' in it counts
// as a password, whichever '@' a reader would split at.
bool userInfoHasPassword(const QString& text) {
  const QString rest = text.mid(kPostgresScheme.size());
  qsizetype end = rest.size();
  for (const QChar stop : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
    const qsizetype at = rest.indexOf(stop);
    if (at >= 0 && at < end) end = at;
  }
  const qsizetype at = rest.left(end).lastIndexOf(QLatin1Char('@'));
  return at >= 0 && rest.left(at).contains(QLatin1Char(':'));
}

Expected<StoreUrl> parsePostgres(const QString& text) {
  if (userInfoHasPassword(text)) return Error{kNoPassword};
  const QUrl url(text, QUrl::StrictMode);
  if (!url.isValid()) return badUrl(kExpectedPostgres);
  if (!url.password().isEmpty()) return Error{kNoPassword};
  // Options could carry a password or change where libpq connects.
  if (url.hasQuery() || url.hasFragment())
    return badUrl("options after '?' or '#' are not accepted");
  StoreUrl result;
  result.kind = StoreUrl::Kind::Postgres;
  result.text = text;
  result.user = url.userName();
  result.host = url.host();
  result.port = url.port(0);
  result.database = url.path().mid(1);
  if (result.host.isEmpty()) return badUrl("the server's host name is missing");
  if (result.port < 0 || result.port > kMaxPort) return badUrl("bad port");
  if (result.database.isEmpty() || result.database.contains(QLatin1Char('/')))
    return badUrl(kExpectedPostgres);
  return result;
}

Expected<StoreUrl> parseSqlite(const QString& text) {
  StoreUrl result;
  result.text = text;
  result.path = text.mid(kSqliteScheme.size());
  // "sqlite:///home/anna/cards.sqlite", as URLs of files are often written,
  // names the file the system reads "///home/..." as: "/home/...". That is
  // the path to show.
  if (result.path.startsWith(QLatin1String("//"))) {
    qsizetype slashes = 0;
    while (slashes < result.path.size() && result.path[slashes] == QLatin1Char('/')) ++slashes;
    result.path.remove(0, slashes - 1);
  }
  if (result.path.isEmpty()) return badUrl("the file name is missing");
  // SQLite keeps ":memory:" in memory and, with URIs on, reads "file:..."
  // as a URI that may do the same: a card file there would vanish on exit.
  if (result.path == kSqliteMemory)
    return badUrl("a card file must be a file; ':memory:' would keep nothing");
  if (result.path.startsWith(kSqliteUri, Qt::CaseInsensitive))
    return badUrl("a card file must be a plain file path, not a 'file:' URI");
  return result;
}

}  // namespace

Expected<StoreUrl> StoreUrl::parse(const QString& text) {
  if (text.startsWith(kSqliteScheme)) return parseSqlite(text);
  if (text.startsWith(kPostgresScheme)) return parsePostgres(text);
  return badUrl(kExpected);
}

QString StoreUrl::describe() const {
  if (kind == Kind::Sqlite) return path;
  return QStringLiteral("%1 on %2").arg(database, host);
}

QString defaultStoreUrl() {
  const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return kSqliteScheme + QDir(dataDir).filePath(QStringLiteral("Zentarile/natal_cards.sqlite"));
}

QString configuredStoreUrl() {
  const QString fromEnvironment = qEnvironmentVariable(kStoreUrlVariable).trimmed();
  if (!fromEnvironment.isEmpty()) return fromEnvironment;
  const QSettings settings(QStringLiteral("Zentarile"), QStringLiteral("Zentarile"));
  const QString url = settings.value(QLatin1String(kStoreUrlKey)).toString().trimmed();
  return url.isEmpty() ? defaultStoreUrl() : url;
}

ServerTimeouts configuredTimeouts() {
  const QSettings settings(QStringLiteral("Zentarile"), QStringLiteral("Zentarile"));
  ServerTimeouts timeouts;
  // A setting that is no positive number keeps the default: 0 would mean "wait forever".
  const auto seconds = [&settings](const char* key, int fallback) {
    bool ok = false;
    const int value = settings.value(QLatin1String(key)).toInt(&ok);
    return ok && value > 0 ? value : fallback;
  };
  timeouts.lockSeconds = seconds("store/lockTimeoutSeconds", timeouts.lockSeconds);
  timeouts.statementSeconds = seconds("store/statementTimeoutSeconds", timeouts.statementSeconds);
  return timeouts;
}

bool configuredWriteAheadLog() {
  const QSettings settings(QStringLiteral("Zentarile"), QStringLiteral("Zentarile"));
  return settings.value(QLatin1String("store/writeAheadLog"), true).toBool();
}

}  // namespace zentarile::store
