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
#include <cstddef>

#include "core/Expected.h"
#include "store/NatalCard.h"

class QSqlDatabase;
class QSqlError;
class QSqlQuery;

namespace zentarile::store {

inline constexpr const char* kTable = "natal_cards";
// The folded text a search looks in (CardSearch.h), kept beside each card.
inline constexpr const char* kSearchColumn = "SearchText";

// The answer of every call on a card file that is not open, in the card
// file's first version's words.
inline constexpr const char* kClosedMessage =
    "ADOTable1: Cannot perform this operation on a closed dataset";

// A transaction's statements. SQLite takes the write lock at BEGIN IMMEDIATE,
// so a writer waits for another one there rather than failing halfway;
// PostgreSQL locks rows, not the file.
inline constexpr const char* kBeginSqlite = "BEGIN IMMEDIATE";
inline constexpr const char* kBeginPostgres = "BEGIN";
inline constexpr const char* kCommit = "COMMIT";
inline constexpr const char* kRollback = "ROLLBACK";

// What a column is sorted by, each part followed by `direction` ("ASC",
// "DESC", or nothing in an index): the day sign by its number, "2" before "10".
QString sortExpression(const QString& quotedColumn, CardColumn column,
                       const QString& direction = {});

// "?, ?, ?": the places of `count` bound values.
QString placeholders(int count);

// An error of one finished sentence.
Error sentence(const QString& text);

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

// Keeps libpq from printing the server's notices on standard error ("FATAL:
// terminating connection due to administrator command" arrives between
// statements): what they mean comes back from the next statement instead.
void silenceServerNotices(const QSqlDatabase& db);
// The libpq connection (PGconn*) under a PostgreSQL connection of Qt's, or
// nullptr; and a function of the libpq that Qt's driver loaded, by name
// (libpq-fe.h declares them), so that the store needs no libpq of its own.
void* postgresConnection(const QSqlDatabase& db);
void* libpqFunction(const char* name);

// The database's own words for an error, first line only, without the
// driver's additions ("Unable to fetch row", "QPSQL: ...").
QString databaseText(const QSqlError& error);

// `text` without the severity libpq puts before a server's message
// ("FATAL:  the database system is shutting down").
QString withoutSeverity(QString text);

// PostgreSQL's state codes for a statement that waited too long: for a lock
// (lock_timeout) or at all (statement_timeout).
inline constexpr const char* kPostgresLockTimeout = "55P03";
inline constexpr const char* kPostgresStatementTimeout = "57014";

}  // namespace zentarile::store
