// Rows sent to a server's table by its own bulk load, COPY ... FROM STDIN,
// on the libpq connection under a Qt PostgreSQL connection: the way a
// server takes a million cards fastest, several times faster than INSERT
// statements of bound values.
//
//   Expected<std::unique_ptr<PostgresCopy>> copy =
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
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <string>

#include "core/Expected.h"
#include "store/CardStore.h"

namespace zentarile::store {

class PostgresCopy {
 public:
  // Nothing, and no error, when the driver shows no libpq connection: the
  // caller then inserts as usual.
  static Expected<std::unique_ptr<PostgresCopy>> start(const QSqlDatabase& db,
                                                       const QString& statement);
  ~PostgresCopy();
  PostgresCopy(const PostgresCopy&) = delete;
  PostgresCopy& operator=(const PostgresCopy&) = delete;

  // The next value of the current row, and its end.
  void text(const QString& value);
  void null();
  void flag(bool value);
  void endRow();
  // Sends what is gathered once it is large; every row at finish().
  Expected<Done> sendSome();
  Expected<Done> finish();

 private:
  // The functions of libpq it calls, looked up once in the libpq Qt loaded.
  struct Libpq {
    using Exec = void* (*)(void* connection, const char* query);
    using ResultStatus = int (*)(const void* result);
    using Clear = void (*)(void* result);
    using PutCopyData = int (*)(void* connection, const char* buffer, int bytes);
    using PutCopyEnd = int (*)(void* connection, const char* error);
    using GetResult = void* (*)(void* connection);
    using ErrorMessage = char* (*)(const void* connection);
    using ResultErrorMessage = char* (*)(const void* result);
    using Status = int (*)(const void* connection);
    Exec exec;
    ResultStatus resultStatus;
    Clear clear;
    PutCopyData putCopyData;
    PutCopyEnd putCopyEnd;
    GetResult getResult;
    ErrorMessage errorMessage;
    ResultErrorMessage resultErrorMessage;
    Status status;
  };

  PostgresCopy(void* connection, const Libpq& pq) : connection_(connection), pq_(pq) {}
  Expected<Done> send();
  // The reason of the last failure: the connection's state, or the result's words.
  QString failureReason(void* result) const;
  void separate();

  void* connection_;  // libpq's PGconn
  Libpq pq_;
  std::string buffer_;  // rows in COPY's text format, not yet sent
  bool rowStarted_ = false;
  bool open_ = true;  // the server still expects rows
};

}  // namespace zentarile::store
