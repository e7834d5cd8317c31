/*
 * Writes table rows in COPY's text format into a buffer and passes them to the server through
 * libpq, on the connection Qt already holds. start() must put that connection into copy mode
 * first; the value methods and endRow() then only append to the buffer, and sendSome() empties it
 * once it is large enough. finish() sends the rest, ends the copy and reads the server's answer.
 * open_ tells finish() and the destructor whether there is still a copy to end.
 */
#include "store/PostgresCopy.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <limits>

#include "store/StoreSql.h"

namespace zentarile::store {
namespace {

// Rows are sent in pieces of this size: large enough that the calls do not
// count, small enough that memory stays flat.
constexpr std::size_t kSendAt = 256 * 1024;

}  // namespace

PGconn* postgresConnection(const QSqlDatabase& db) {
  const QVariant handle = db.driver()->handle();
  // libpq's PGconn is its struct pg_conn, and Qt names the type either way.
  if (!handle.isValid() ||
      (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
    return nullptr;
  // The variant stores the pointer itself, so constData() is the address of a PGconn* and is
  // dereferenced once. The cast checks nothing, hence the comparison of type names before it.
  return *static_cast<PGconn* const*>(handle.constData());
}

Expected<std::unique_ptr<BulkLoad>> PostgresCopy::start(const QSqlDatabase& db,
                                                        const QString& statement) {
  PGconn* connection = postgresConnection(db);
  const Libpq pq{
      libpqFunction<decltype(&PQexec)>("PQexec"),
      libpqFunction<decltype(&PQresultStatus)>("PQresultStatus"),
      libpqFunction<decltype(&PQclear)>("PQclear"),
      libpqFunction<decltype(&PQputCopyData)>("PQputCopyData"),
      libpqFunction<decltype(&PQputCopyEnd)>("PQputCopyEnd"),
      libpqFunction<decltype(&PQgetResult)>("PQgetResult"),
      libpqFunction<decltype(&PQerrorMessage)>("PQerrorMessage"),
      libpqFunction<decltype(&PQresultErrorMessage)>("PQresultErrorMessage"),
      libpqFunction<decltype(&PQstatus)>("PQstatus"),
  };
  if (connection == nullptr || !pq.exec || !pq.resultStatus || !pq.clear || !pq.putCopyData ||
      !pq.putCopyEnd || !pq.getResult || !pq.errorMessage || !pq.resultErrorMessage || !pq.status)
    return std::unique_ptr<BulkLoad>();
  std::unique_ptr<PostgresCopy> copy(new PostgresCopy(connection, pq));
  PGresult* result = pq.exec(connection, statement.toUtf8().constData());
  if (result == nullptr || pq.resultStatus(result) != PGRES_COPY_IN) {
    // No copy began, so the destructor must not try to end one.
    copy->open_ = false;
    // Taken before the result is cleared, since the message belongs to the result.
    const QString reason = copy->failureReason(result);
    if (result) pq.clear(result);
    return Error{reason.toStdString()};
  }
  pq.clear(result);
  return std::unique_ptr<BulkLoad>(std::move(copy));
}

PostgresCopy::~PostgresCopy() {
  if (!open_) return;
  // Ended as failed: the server throws the rows away and the transaction
  // is aborted, for the caller's rollback.
  if (pq_.putCopyEnd(connection_, "not finished") == 1) {
    while (PGresult* result = pq_.getResult(connection_)) pq_.clear(result);
  }
}

// Puts a tab before each value except a row's first: text("a"), null(), flag(true), endRow() give
// a, tab, \N, tab, t, newline.
void PostgresCopy::separate() {
  if (rowStarted_) buffer_ += '\t';
  rowStarted_ = true;
}

void PostgresCopy::text(const QString& value) {
  separate();
  const QByteArray utf8 = value.toUtf8();
  // Going byte by byte cannot split a character: in UTF-8 the bytes of a non-ASCII one are all
  // 0x80 or above and match none of these cases. Doubling the backslash also keeps a text of \N
  // distinct from null().
  for (const char c : utf8) {
    switch (c) {
      case '\\':
        buffer_ += "\\\\";
        break;
      case '\t':
        buffer_ += "\\t";
        break;
      case '\n':
        buffer_ += "\\n";
        break;
      case '\r':
        buffer_ += "\\r";
        break;
      default:
        buffer_ += c;
    }
  }
}

void PostgresCopy::null() {
  separate();
  buffer_ += "\\N";
}

void PostgresCopy::flag(bool value) {
  separate();
  buffer_ += value ? 't' : 'f';
}

void PostgresCopy::endRow() {
  buffer_ += '\n';
  rowStarted_ = false;
}

Expected<Done> PostgresCopy::sendSome() {
  if (buffer_.size() < kSendAt) return Done{};
  return send();
}

Expected<Done> PostgresCopy::send() {
  if (buffer_.empty()) return Done{};
  // libpq takes the length as an int, so a larger buffer would be cut short by the cast below.
  if (buffer_.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    return Error{"Too many rows at once"};
  if (pq_.putCopyData(connection_, buffer_.data(), static_cast<int>(buffer_.size())) != 1) {
    open_ = false;
    return Error{failureReason(nullptr).toStdString()};
  }
  buffer_.clear();
  return Done{};
}

Expected<Done> PostgresCopy::finish() {
  if (!open_) return Error{failureReason(nullptr).toStdString()};
  if (Expected<Done> sent = send(); !sent) return sent;
  // Cleared before the call, so that the destructor does not end the copy again, whatever the
  // outcome.
  open_ = false;
  if (pq_.putCopyEnd(connection_, nullptr) != 1) return Error{failureReason(nullptr).toStdString()};
  // The server's verdict on the rows, then nothing more: the connection is
  // the caller's again.
  QString refused;
  // Reads on to null even after a refusal, and keeps the first reason found.
  while (PGresult* result = pq_.getResult(connection_)) {
    if (pq_.resultStatus(result) != PGRES_COMMAND_OK && refused.isEmpty())
      refused = failureReason(result);
    pq_.clear(result);
  }
  if (!refused.isEmpty()) return Error{refused.toStdString()};
  return Done{};
}

QString PostgresCopy::failureReason(const PGresult* result) const {
  if (pq_.status(connection_) == CONNECTION_BAD)
    return QCoreApplication::translate("CardFile", "the connection to the server was lost");
  // Without a result, the reason is the connection's own last error.
  const char* message = result ? pq_.resultErrorMessage(result) : pq_.errorMessage(connection_);
  return withoutSeverity(QString::fromUtf8(message).trimmed());
}

}  // namespace zentarile::store
