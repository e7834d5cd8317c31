#include "store/PostgresCopy.h"

#include <QCoreApplication>
#include <limits>

#include "store/StoreSql.h"

namespace zentarile::store {
namespace {

// libpq's C interface, as libpq-fe.h declares it.
enum : int { kConnectionBad = 1 };           // ConnStatusType
enum : int { kCommandOk = 1, kCopyIn = 4 };  // ExecStatusType

template <class F>
F function(const char* name) {
  return reinterpret_cast<F>(libpqFunction(name));
}

// Rows are sent in pieces of this size: large enough that the calls do not
// count, small enough that memory stays flat.
constexpr std::size_t kSendAt = 256 * 1024;

}  // namespace

Expected<std::unique_ptr<PostgresCopy>> PostgresCopy::start(const QSqlDatabase& db,
                                                            const QString& statement) {
  void* connection = postgresConnection(db);
  const Libpq pq{
      function<Libpq::Exec>("PQexec"),
      function<Libpq::ResultStatus>("PQresultStatus"),
      function<Libpq::Clear>("PQclear"),
      function<Libpq::PutCopyData>("PQputCopyData"),
      function<Libpq::PutCopyEnd>("PQputCopyEnd"),
      function<Libpq::GetResult>("PQgetResult"),
      function<Libpq::ErrorMessage>("PQerrorMessage"),
      function<Libpq::ResultErrorMessage>("PQresultErrorMessage"),
      function<Libpq::Status>("PQstatus"),
  };
  if (connection == nullptr || !pq.exec || !pq.resultStatus || !pq.clear || !pq.putCopyData ||
      !pq.putCopyEnd || !pq.getResult || !pq.errorMessage || !pq.resultErrorMessage || !pq.status)
    return std::unique_ptr<PostgresCopy>();
  std::unique_ptr<PostgresCopy> copy(new PostgresCopy(connection, pq));
  void* result = pq.exec(connection, statement.toUtf8().constData());
  if (result == nullptr || pq.resultStatus(result) != kCopyIn) {
    copy->open_ = false;
    const QString reason = copy->failureReason(result);
    if (result) pq.clear(result);
    return Error{reason.toStdString()};
  }
  pq.clear(result);
  return copy;
}

PostgresCopy::~PostgresCopy() {
  if (!open_) return;
  // Ended as failed: the server throws the rows away and the transaction
  // is aborted, for the caller's rollback.
  if (pq_.putCopyEnd(connection_, "not finished") == 1) {
    while (void* result = pq_.getResult(connection_)) pq_.clear(result);
  }
}

void PostgresCopy::separate() {
  if (rowStarted_) buffer_ += '\t';
  rowStarted_ = true;
}

void PostgresCopy::text(const QString& value) {
  separate();
  const QByteArray utf8 = value.toUtf8();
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
  open_ = false;
  if (pq_.putCopyEnd(connection_, nullptr) != 1) return Error{failureReason(nullptr).toStdString()};
  // The server's verdict on the rows, then nothing more: the connection is
  // the caller's again.
  QString refused;
  while (void* result = pq_.getResult(connection_)) {
    if (pq_.resultStatus(result) != kCommandOk && refused.isEmpty())
      refused = failureReason(result);
    pq_.clear(result);
  }
  if (!refused.isEmpty()) return Error{refused.toStdString()};
  return Done{};
}

QString PostgresCopy::failureReason(void* result) const {
  if (pq_.status(connection_) == kConnectionBad)
    return QCoreApplication::translate("CardFile", "the connection to the server was lost");
  const char* message = result ? pq_.resultErrorMessage(result) : pq_.errorMessage(connection_);
  return withoutSeverity(QString::fromUtf8(message).trimmed());
}

}  // namespace zentarile::store
