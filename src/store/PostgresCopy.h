// Rows sent to a server's table by its own bulk load, COPY ... FROM STDIN,
// on the libpq connection under a Qt PostgreSQL connection: the way a
// server takes a million cards fastest, several times faster than INSERT
// statements of bound values.
//
//   Expected<std::unique_ptr<BulkLoad>> copy =
//       PostgresCopy::start(db, "COPY natal_cards (\"Name\", \"Owner\") FROM STDIN");
//   (*copy)->text("Анна");
//   (*copy)->flag(false);
//   (*copy)->endRow();
//   if (auto sent = (*copy)->sendSome(); !sent) ...;  // a lost connection
//   if (auto done = (*copy)->finish(); !done) ...;     // the server's refusal
//
// It runs inside the caller's transaction, and nothing else may use the
// connection until finish(). An error is the reason alone, in the program's
// language ("the connection to the server was lost", or the server's words);
// the transaction is then aborted. Dropped before finish(), the copy is
// ended as failed, which leaves the table as it was.
//
// Internal to the store; not part of its interface.
#pragma once

#include <libpq-fe.h>

#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <string>

#include "core/Expected.h"
#include "store/Dialect.h"
#include "store/LoadedLibrary.h"

namespace zentarile::store {

// The libpq connection (PGconn) under a PostgreSQL connection of Qt's, or nullptr.
PGconn* postgresConnection(const QSqlDatabase& db);

class PostgresCopy final : public BulkLoad {
 public:
  // Nothing, and no error, when the driver shows no libpq connection: the
  // caller then inserts as usual.
  static Expected<std::unique_ptr<BulkLoad>> start(const QSqlDatabase& db,
                                                   const QString& statement);
  ~PostgresCopy() override;
  PostgresCopy(const PostgresCopy&) = delete;
  PostgresCopy& operator=(const PostgresCopy&) = delete;

  void text(const QString& value) override;
  void null() override;
  void flag(bool value) override;
  void endRow() override;
  Expected<Done> sendSome() override;
  Expected<Done> finish() override;

 private:
  // The functions of libpq it calls, looked up once in the libpq Qt loaded.
  struct Libpq {
    decltype(&PQexec) exec;
    decltype(&PQresultStatus) resultStatus;
    decltype(&PQclear) clear;
    decltype(&PQputCopyData) putCopyData;
    decltype(&PQputCopyEnd) putCopyEnd;
    decltype(&PQgetResult) getResult;
    decltype(&PQerrorMessage) errorMessage;
    decltype(&PQresultErrorMessage) resultErrorMessage;
    decltype(&PQstatus) status;
  };

  PostgresCopy(PGconn* connection, const Libpq& pq) : connection_(connection), pq_(pq) {}
  Expected<Done> send();
  // The reason of the last failure: the connection's state, or the result's words.
  QString failureReason(const PGresult* result) const;
  void separate();

  PGconn* connection_;
  Libpq pq_;
  std::string buffer_;  // rows in COPY's text format, not yet sent
  bool rowStarted_ = false;
  bool open_ = true;  // the server still expects rows
};

}  // namespace zentarile::store
