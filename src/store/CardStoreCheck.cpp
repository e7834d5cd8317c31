// The card file's integrity check, run when asked for rather than at every
// open: on a million cards it reads every page, which opening need not.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "store/CardStore.h"
#include "store/StoreSql.h"

namespace zentarile::store {
namespace {

constexpr const char* kSqliteCheck = "PRAGMA quick_check";
constexpr const char* kSqliteCheckPassed = "ok";
constexpr const char* kCount = "SELECT count(*) FROM natal_cards";

}  // namespace

Expected<std::uint64_t> CardStore::check() {
  if (!open_) return Error{kClosedMessage};
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  const QString doing =
      QCoreApplication::translate("CardFile", "Cannot check the card file %1").arg(url_.describe());
  if (sqlite()) {
    // Every page of the file, the indexes against their table included; the
    // first few findings are enough to say what is wrong.
    QSqlQuery check(db);
    if (!execPatiently(check, QLatin1String(kSqliteCheck)) || !check.next())
      return failure(doing, check, QStringLiteral("."));
    if (const QString found = check.value(0).toString(); found != QLatin1String(kSqliteCheckPassed))
      return sentence(
          QCoreApplication::translate("CardFile", "%1 is not a card file: the file is damaged (%2)")
              .arg(url_.path, found));
  }
  // A server keeps its own pages whole; counting still reads every row.
  QSqlQuery count(db);
  if (!execPatiently(count, QLatin1String(kCount)) || !count.next())
    return failure(doing, count, QStringLiteral("."));
  return static_cast<std::uint64_t>(count.value(0).toLongLong());
}

}  // namespace zentarile::store
