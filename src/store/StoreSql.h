// What CardStore and CardImport share about talking to the two databases:
// waiting out a SQLite lock, and reading what a failed statement means.
//
//   QSqlQuery insert(db);
//   if (!execPatiently(insert)) ...;  // waits up to 5 s while another writer holds SQLite's lock
//   sqliteCode(insert.lastError()) == SqliteCode::Full;  // the disk is full
//
// Internal to the store; not part of its interface.
#pragma once

#include <QString>

class QSqlError;
class QSqlQuery;

namespace zentarile::store {

// Runs a statement (or the prepared one when sql is empty), trying again while
// a SQLite file is locked by another writer.
bool execPatiently(QSqlQuery& query, const QString& sql = {});

// SQLite's primary result codes that mean something to a user.
enum class SqliteCode {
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

// Only for errors from SQLite: PostgreSQL's state codes ("42501") would be misread.
SqliteCode sqliteCode(const QSqlError& error);
bool isBusy(const QSqlError& error);

// The database's own words for an error, first line only, without the
// driver's additions ("Unable to fetch row", "QPSQL: ...").
QString databaseText(const QSqlError& error);

}  // namespace zentarile::store
