#include "StoreUrl.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace zentarile::store {
namespace {

constexpr QLatin1StringView kSqliteScheme("sqlite:");
constexpr QLatin1StringView kPostgresScheme("postgresql://");
constexpr int kMaxPort = 65535;

Error badUrl(const QString& text, const QString& why) {
  return Error{QStringLiteral("Invalid store URL '%1': %2").arg(text, why).toStdString()};
}

Expected<StoreUrl> parsePostgres(const QString& text) {
  // Checked before anything else, so the password is never echoed.
  const qsizetype at = text.indexOf(QLatin1Char('@'));
  const QString userPart =
      at < 0 ? QString() : text.mid(kPostgresScheme.size(), at - kPostgresScheme.size());
  if (userPart.contains(QLatin1Char(':'))) {
    return Error{
        "A store URL must not contain a password. Put the password in ~/.pgpass, a "
        "PostgreSQL service file or the PGPASSWORD environment variable instead."};
  }
  const QUrl url(text, QUrl::StrictMode);
  if (!url.isValid()) return badUrl(text, url.errorString());
  if (url.hasQuery() || url.hasFragment()) {
    return badUrl(text, QStringLiteral("options after '?' or '#' are not accepted"));
  }
  StoreUrl result;
  result.kind = StoreUrl::Kind::Postgres;
  result.text = text;
  result.user = url.userName();
  result.host = url.host();
  result.port = url.port(0);
  result.database = url.path().mid(1);
  if (result.host.isEmpty())
    return badUrl(text, QStringLiteral("the server's host name is missing"));
  if (result.port < 0 || result.port > kMaxPort) return badUrl(text, QStringLiteral("bad port"));
  if (result.database.isEmpty() || result.database.contains(QLatin1Char('/'))) {
    return badUrl(text, QStringLiteral("expected postgresql://USER@HOST[:PORT]/DBNAME"));
  }
  return result;
}

}  // namespace

Expected<StoreUrl> StoreUrl::parse(const QString& text) {
  if (text.startsWith(kSqliteScheme)) {
    StoreUrl result;
    result.text = text;
    result.path = text.mid(kSqliteScheme.size());
    if (result.path.isEmpty()) return badUrl(text, QStringLiteral("the file name is missing"));
    return result;
  }
  if (text.startsWith(kPostgresScheme)) return parsePostgres(text);
  if (text.contains(QLatin1Char('@')) && text.contains(QLatin1Char(':'))) {
    return Error{"Invalid store URL: expected sqlite:PATH or postgresql://USER@HOST[:PORT]/DBNAME"};
  }
  return badUrl(text,
                QStringLiteral("expected sqlite:PATH or postgresql://USER@HOST[:PORT]/DBNAME"));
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

}  // namespace zentarile::store
