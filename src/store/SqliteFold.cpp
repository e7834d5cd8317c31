#include "store/SqliteFold.h"

#include <sqlite3.h>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QVariant>

#include "store/CardSearch.h"
#include "store/LoadedLibrary.h"

namespace zentarile::store {
namespace {

// The functions of SQLite it calls, looked up in the SQLite that Qt's
// driver has loaded, so the store needs no SQLite of its own.
struct Api {
  decltype(&sqlite3_value_text16) valueText16 = nullptr;
  decltype(&sqlite3_value_bytes16) valueBytes16 = nullptr;
  decltype(&sqlite3_result_text16) resultText16 = nullptr;
  decltype(&sqlite3_result_null) resultNull = nullptr;
  decltype(&sqlite3_create_function_v2) createFunction = nullptr;
};

const Api& api() {
  static const Api found = [] {
    Api a;
    a.valueText16 = sqliteFunction<decltype(a.valueText16)>("sqlite3_value_text16");
    a.valueBytes16 = sqliteFunction<decltype(a.valueBytes16)>("sqlite3_value_bytes16");
    a.resultText16 = sqliteFunction<decltype(a.resultText16)>("sqlite3_result_text16");
    a.resultNull = sqliteFunction<decltype(a.resultNull)>("sqlite3_result_null");
    a.createFunction = sqliteFunction<decltype(a.createFunction)>("sqlite3_create_function_v2");
    return a;
  }();
  return found;
}

void fold(sqlite3_context* context, int, sqlite3_value** values) {
  const Api& a = api();
  const auto* text = static_cast<const QChar*>(a.valueText16(values[0]));
  if (text == nullptr) {
    a.resultNull(context);
    return;
  }
  const QString folded = foldForSearch(QString(text, a.valueBytes16(values[0]) / 2));
  a.resultText16(context, folded.utf16(), static_cast<int>(folded.size() * 2), SQLITE_TRANSIENT);
}

}  // namespace

bool addSqliteFold(const QSqlDatabase& db) {
  const Api& a = api();
  if (!a.valueText16 || !a.valueBytes16 || !a.resultText16 || !a.resultNull || !a.createFunction)
    return false;
  const QVariant handle = db.driver()->handle();
  if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return false;
  sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
  return connection != nullptr &&
         a.createFunction(connection, kSqliteFoldFunction, 1, SQLITE_UTF16 | SQLITE_DETERMINISTIC,
                          nullptr, fold, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace zentarile::store
