// The card file's integrity check, run when asked for rather than at every
// open: on a million cards it reads every page, which opening need not.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "store/CardStore.h"
#include "store/Dialect.h"
#include "store/StoreSql.h"

namespace zentarile::store {
namespace {

constexpr const char* kCount = "SELECT count(*) FROM {cards}";

}  // namespace

Expected<std::uint64_t> CardStore::check() {
  if (!open_) return Error{kClosedMessage};
  const Expected<std::optional<QString>> damage = dialect_->damage();
  const QString doing =
      QCoreApplication::translate("CardFile", "Cannot check the card file %1").arg(url_.describe());
  if (!damage)
    return sentence(QStringLiteral("%1: %2.").arg(doing, QString::fromStdString(damage.error())));
  if (*damage)
    return sentence(
        QCoreApplication::translate("CardFile", "%1 is not a card file: the file is damaged (%2)")
            .arg(url_.path, **damage));
  // A server keeps its own pages whole; counting still reads every row.
  QSqlQuery count(dialect_->database());
  if (!dialect_->exec(count, sql(kCount)) || !count.next())
    return failure(doing, count, QStringLiteral("."));
  return static_cast<std::uint64_t>(count.value(0).toLongLong());
}

}  // namespace zentarile::store
