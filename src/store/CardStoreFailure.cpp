// What a failed statement means, in one sentence for the user.
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cerrno>

#include "files/OutputFile.h"
#include "store/CardStore.h"
#include "store/StoreSql.h"

namespace zentarile::store {
namespace {

// SQLSTATE codes, as QSqlError::nativeErrorCode() gives them for PostgreSQL; they are compared as
// text.
constexpr const char* kPostgresNoRight = "42501";
constexpr const char* kPostgresDiskFull = "53100";
constexpr const char* kPostgresAbortedTransaction = "25P02";
// Reads no table, so a missing right or a locked table cannot make it fail.
constexpr const char* kPostgresAlive = "SELECT 1";

}  // namespace

// Picks the sentence by SQLite's result code or the server's SQLSTATE, and falls back on the
// database's own text. For SQLite a break out of the switch means that the folder, not the file,
// is to blame.
QString CardStore::reason(const QSqlQuery& query) const {
  const QSqlError error = query.lastError();
  const QString text = databaseText(error);
  if (sqlite()) {
    // For a bare name such as cards.db this is the working directory.
    const QString folder = QFileInfo(url_.path).absolutePath();
    switch (sqliteCode(error)) {
      case SqliteCode::ReadOnly:
        // SQLite says the same when the folder will not take its journal.
        if (::access(QFile::encodeName(url_.path).constData(), W_OK) == 0 &&
            ::access(QFile::encodeName(folder).constData(), W_OK) != 0)
          break;
        // Reached when the file refuses writing, even if the folder does too, or when both seem
        // writable.
        return QCoreApplication::translate("CardFile", "the card file %1 is read-only")
            .arg(url_.path);
      case SqliteCode::Busy:
      case SqliteCode::Locked:
        return QCoreApplication::translate("CardFile",
                                           "the card file %1 is busy in another program; try again")
            .arg(url_.path);
      case SqliteCode::Full:
        // The reason is given as a constant, since errno need not still hold what stopped the
        // statement.
        return QCoreApplication::translate("CardFile", "cannot write the card file %1: %2")
            .arg(url_.path, files::systemReason(ENOSPC));
      case SqliteCode::Corrupt:
      case SqliteCode::NotADatabase:
        return QCoreApplication::translate("CardFile", "%1 is not a card file: %2")
            .arg(url_.path, text);
      case SqliteCode::Permission:
      case SqliteCode::CantOpen:
      case SqliteCode::IoError:
        // The folder comes first here: if both refuse, the message names the folder.
        if (::access(QFile::encodeName(folder).constData(), W_OK) != 0) break;
        if (::access(QFile::encodeName(url_.path).constData(), R_OK | W_OK) != 0) {
          return QCoreApplication::translate("CardFile", "cannot use the card file %1: %2")
              .arg(url_.path, files::systemReason(errno));
        }
        // The file and folder both pass, so access() explains nothing and SQLite's text has to.
        return QCoreApplication::translate("CardFile", "cannot use the card file %1: %2")
            .arg(url_.path, text);
      // Returns at once, so that an unwritable folder is not blamed for an unrelated error.
      case SqliteCode::Other:
        return text;
    }
    // SQLite keeps its journal beside the file, so the folder must be writable too.
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0) {
      return QCoreApplication::translate("CardFile",
                                         "cannot write in the folder %1 of the card file: %2")
          .arg(folder, files::systemReason(errno));
    }
    // Left for a folder that refused inside the switch but passes the second test.
    return text;
  }
  const QString state = error.nativeErrorCode();
  if (state == QLatin1String(kPostgresNoRight)) {
    // The statement's first word decides the verb: a DELETE gives "change", a cursor's DECLARE
    // gives "read".
    const bool reading = query.lastQuery().startsWith(QLatin1String("SELECT")) ||
                         query.lastQuery().startsWith(QLatin1String("DECLARE"));
    return QCoreApplication::translate("CardFile", "no right to %1 the table %2")
        .arg(reading ? QCoreApplication::translate("CardFile", "read")
                     : QCoreApplication::translate("CardFile", "change"),
             QLatin1String(kTable));
  }
  // This text ends with "nothing was changed" and failure() therefore adds no ending; change the
  // two together.
  if (state == QLatin1String(kPostgresLockTimeout)) {
    return QCoreApplication::translate(
               "CardFile",
               "the card file on %1 is busy (locked by another session); nothing was changed")
        .arg(url_.host);
  }
  if (state == QLatin1String(kPostgresStatementTimeout)) {
    return QCoreApplication::translate("CardFile", "the server did not answer within %1 s")
        .arg(configuredTimeouts().statementSeconds);
  }
  if (state == QLatin1String(kPostgresDiskFull))
    return QCoreApplication::translate("CardFile", "the server's disk is full (%1)").arg(text);
  // Asked last because it may send a query of its own; the states above need no further answer
  // from the server.
  if (connectionLost(query))
    return QCoreApplication::translate("CardFile", "the connection to the server was lost");
  return text;
}

// Uses a query of its own, so the failed query keeps its error for the caller.
bool CardStore::connectionLost(const QSqlQuery& query) const {
  if (sqlite()) return false;
  // A statement that failed without a server's answer, or a terminated
  // backend: ask the connection whether it still lives.
  const QString state = query.lastError().nativeErrorCode();
  // Class 08 is a connection exception; 57P covers a server that is shutting down or ended the
  // session.
  if (state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57P"))) return true;
  // Only a living server can report an aborted transaction.
  if (state == QLatin1String(kPostgresAbortedTransaction)) return false;
  // With false, a closed connection is not reopened, which would hide the loss.
  QSqlQuery alive(QSqlDatabase::database(connection_, false));
  // Inside a transaction, an ordinary error such as a duplicate key makes the server refuse this
  // probe with 25P02. That refusal is an answer too, so the connection counts as alive.
  return !alive.exec(QLatin1String(kPostgresAlive)) &&
         alive.lastError().nativeErrorCode() != QLatin1String(kPostgresAbortedTransaction);
}

Error CardStore::failure(const QString& doing, const QSqlQuery& query,
                         const QString& outcome) const {
  // Unless told otherwise, a failed statement changed nothing: each change
  // runs in a transaction of its own.
  // The lock's message says so itself, in the words people search for.
  const bool locked = query.lastError().nativeErrorCode() == QLatin1String(kPostgresLockTimeout);
  // A null outcome asks for the default ending; a caller that only reads passes "." and makes no
  // claim about changes.
  const QString said =
      outcome.isNull()
          ? (locked ? QString() : QCoreApplication::translate("CardFile", ". Nothing was changed."))
          : outcome;
  // One arg() call fills all three places in a single pass, so a %1 inside the database's text
  // stays as it is.
  return sentence(QStringLiteral("%1: %2%3").arg(doing, reason(query), said));
}

}  // namespace zentarile::store
