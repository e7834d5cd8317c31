#include "store/PostgresCopy.h"

#include <QCoreApplication>
#include <limits>

#include "store/StoreSql.h"

namespace zentarile::store {
namespace {

// libpq's C interface, as libpq-fe.h declares it.
enum : int { kConnectionBad = 1 };           // ConnStatusType
enum : int { kCommandOk = 1, kCopyIn = 4 };  // ExecStatusType
using Exec = void* (*)(void* connection, const char* query);
using ResultStatus = int (*)(const void* result);
using Clear = void (*)(void* result);
using PutCopyData = int (*)(void* connection, const char* buffer, int bytes);
using PutCopyEnd = int (*)(void* connection, const char* error);
using GetResult = void* (*)(void* connection);
using ErrorMessage = char* (*)(const void* connection);
using ResultErrorMessage = char* (*)(const void* result);
using Status = int (*)(const void* connection);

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
  const auto exec = function<Exec>("PQexec");
  const auto status = function<ResultStatus>("PQresultStatus");
  const auto clear = function<Clear>("PQclear");
  if (connection == nullptr || !exec || !status || !clear ||
      !function<PutCopyData>("PQputCopyData") || !function<PutCopyEnd>("PQputCopyEnd") ||
      !function<GetResult>("PQgetResult") || !function<ErrorMessage>("PQerrorMessage") ||
      !function<ResultErrorMessage>("PQresultErrorMessage") || !function<Status>("PQstatus"))
    return std::unique_ptr<PostgresCopy>();
  std::unique_ptr<PostgresCopy> copy(new PostgresCopy(connection));
  void* result = exec(connection, statement.toUtf8().constData());
  if (result == nullptr || status(result) != kCopyIn) {
    copy->open_ = false;
    const QString reason = copy->failureReason(result);
    if (result) clear(result);
    return Error{reason.toStdString()};
  }
  clear(result);
  return copy;
}

PostgresCopy::~PostgresCopy() {
  if (!open_) return;
  // Ended as failed: the server throws the rows away and the transaction
  // is aborted, for the caller's rollback.
  if (function<PutCopyEnd>("PQputCopyEnd")(connection_, "not finished") == 1) {
    while (void* result = function<GetResult>("PQgetResult")(connection_))
      function<Clear>("PQclear")(result);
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
  if (function<PutCopyData>("PQputCopyData")(connection_, buffer_.data(),
                                             static_cast<int>(buffer_.size())) != 1) {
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
  if (function<PutCopyEnd>("PQputCopyEnd")(connection_, nullptr) != 1)
    return Error{failureReason(nullptr).toStdString()};
  // The server's verdict on the rows, then nothing more: the connection is
  // the caller's again.
  QString refused;
  while (void* result = function<GetResult>("PQgetResult")(connection_)) {
    if (function<ResultStatus>("PQresultStatus")(result) != kCommandOk && refused.isEmpty())
      refused = failureReason(result);
    function<Clear>("PQclear")(result);
  }
  if (!refused.isEmpty()) return Error{refused.toStdString()};
  return Done{};
}

QString PostgresCopy::failureReason(void* result) const {
  if (function<Status>("PQstatus")(connection_) == kConnectionBad)
    return QCoreApplication::translate("CardFile", "the connection to the server was lost");
  const char* message = result ? function<ResultErrorMessage>("PQresultErrorMessage")(result)
                               : function<ErrorMessage>("PQerrorMessage")(connection_);
  return withoutSeverity(QString::fromUtf8(message).trimmed());
}

}  // namespace zentarile::store
