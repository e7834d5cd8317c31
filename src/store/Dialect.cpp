/*
 * Chooses the database's implementation from the URL and holds the defaults it may override;
 * hasTable() runs the implementation's own tableQuery() through its exec().
 */
#include "store/Dialect.h"

#include <QSqlError>
#include <QSqlQuery>

#include "store/StoreSql.h"

namespace zentarile::store {

std::unique_ptr<Dialect> makeSqliteDialect(const StoreUrl& url, const QString& connection);
std::unique_ptr<Dialect> makePostgresDialect(const StoreUrl& url, const QString& connection);

// Every kind but Sqlite gets the PostgreSQL dialect, a kind added later included.
std::unique_ptr<Dialect> Dialect::of(const StoreUrl& url, const QString& connection) {
  return url.kind == StoreUrl::Kind::Sqlite ? makeSqliteDialect(url, connection)
                                            : makePostgresDialect(url, connection);
}

Dialect::Dialect(StoreUrl url, QString connection)
    : url_(std::move(url)), connection_(std::move(connection)) {}

Dialect::~Dialect() = default;

QString Dialect::whyNotConnected(const QSqlError& error) const {
  return databaseText(error);
}

bool Dialect::exec(QSqlQuery& query, const QString& sql) const {
  return sql.isEmpty() ? query.exec() : query.exec(sql);
}

bool Dialect::withoutTimeLimit(QSqlQuery&) const {
  return true;
}

// False means the lookup failed, with `*has` left as it was; a missing table is true with `*has`
// false.
bool Dialect::hasTable(QSqlQuery& run, const QString& name, bool* has) const {
  if (!run.prepare(QLatin1String(tableQuery()))) return false;
  run.addBindValue(name);
  if (!exec(run)) return false;
  *has = run.next();
  // Ends the read, so that no open SELECT lingers on the caller's query.
  run.finish();
  return true;
}

// Success holding a null pointer: callers test the pointer too.
Expected<std::unique_ptr<BulkLoad>> Dialect::startBulkLoad(const QString&, const QString&) const {
  return std::unique_ptr<BulkLoad>();
}

Expected<std::optional<QString>> Dialect::keepCopy(int) {
  return std::optional<QString>();
}

}  // namespace zentarile::store
