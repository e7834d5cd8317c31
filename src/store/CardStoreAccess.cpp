// Whether the open card file takes changes: a read-only file or folder, or a
// table the user may read but not change, is shown read-only rather than
// offering edits that can only fail.
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "store/CardStore.h"
#include "store/StoreSql.h"

namespace zentarile::store {
namespace {

constexpr const char* kPostgresMayChange =
    "SELECT has_table_privilege('natal_cards', 'UPDATE') AND "
    "has_table_privilege('natal_cards', 'DELETE') AND "
    "current_setting('transaction_read_only') = 'off'";

bool writable(const QString& path) {
  return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

}  // namespace

QString CardStore::findReadOnly() const {
  if (!canEdit()) {
    return QCoreApplication::translate(
        "CardFile", "the card file has no key column, so its cards can be read and added only");
  }
  if (sqlite()) {
    if (!writable(url_.path))
      return QCoreApplication::translate("CardFile", "the file %1 is read-only").arg(url_.path);
    // SQLite writes its journal beside the file.
    const QString folder = QFileInfo(url_.path).absolutePath();
    if (!writable(folder))
      return QCoreApplication::translate("CardFile", "the folder %1 is read-only").arg(folder);
    return {};
  }
  QSqlQuery may(QSqlDatabase::database(connection_, false));
  if (may.exec(QLatin1String(kPostgresMayChange)) && may.next() && !may.value(0).toBool()) {
    return QCoreApplication::translate("CardFile", "no right to change the table %1 on %2")
        .arg(QLatin1String(kTable), url_.describe());
  }
  return {};
}

}  // namespace zentarile::store
