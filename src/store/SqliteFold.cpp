#include "store/SqliteFold.h"

#include <dlfcn.h>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QVariant>

#include "store/CardSearch.h"

namespace zentarile::store {
namespace {

// sqlite3.h's C interface, as it declares it; looked up in the SQLite that
// Qt's driver has loaded, so the store needs no SQLite of its own.
using ValueText16 = const void* (*)(void* value);
using ValueBytes16 = int (*)(void* value);
using ResultText16 = void (*)(void* context, const void* text, int bytes, void (*destroy)(void*));
using ResultNull = void (*)(void* context);
using Function = void (*)(void* context, int count, void** values);
using CreateFunction = int (*)(void* db, const char* name, int arguments, int encoding, void* data,
                               Function function, Function step, void (*final)(void*),
                               void (*destroy)(void*));
constexpr int kUtf16 = 4;                                       // SQLITE_UTF16 (native byte order)
constexpr int kDeterministic = 0x800;                           // SQLITE_DETERMINISTIC
const auto kTransient = reinterpret_cast<void (*)(void*)>(-1);  // SQLITE_TRANSIENT

struct Api {
  ValueText16 valueText16 = nullptr;
  ValueBytes16 valueBytes16 = nullptr;
  ResultText16 resultText16 = nullptr;
  ResultNull resultNull = nullptr;
  CreateFunction createFunction = nullptr;
};

void* symbol(const char* name) {
  if (void* found = ::dlsym(RTLD_DEFAULT, name)) return found;
  // Qt loads its driver, and SQLite with it, privately (RTLD_LOCAL): ask
  // that copy itself, without loading another one.
  void* found = nullptr;
  if (void* sqlite = ::dlopen("libsqlite3.so.0", RTLD_LAZY | RTLD_NOLOAD)) {
    found = ::dlsym(sqlite, name);
    ::dlclose(sqlite);  // only the reference NOLOAD took; Qt's stays
  }
  return found;
}

const Api& api() {
  static const Api found = [] {
    Api a;
    a.valueText16 = reinterpret_cast<ValueText16>(symbol("sqlite3_value_text16"));
    a.valueBytes16 = reinterpret_cast<ValueBytes16>(symbol("sqlite3_value_bytes16"));
    a.resultText16 = reinterpret_cast<ResultText16>(symbol("sqlite3_result_text16"));
    a.resultNull = reinterpret_cast<ResultNull>(symbol("sqlite3_result_null"));
    a.createFunction = reinterpret_cast<CreateFunction>(symbol("sqlite3_create_function_v2"));
    return a;
  }();
  return found;
}

void fold(void* context, int, void** values) {
  const Api& a = api();
  const auto* text = static_cast<const QChar*>(a.valueText16(values[0]));
  if (text == nullptr) {
    a.resultNull(context);
    return;
  }
  const QString folded = foldForSearch(QString(text, a.valueBytes16(values[0]) / 2));
  a.resultText16(context, folded.utf16(), static_cast<int>(folded.size() * 2), kTransient);
}

}  // namespace

bool addSqliteFold(const QSqlDatabase& db) {
  const Api& a = api();
  if (!a.valueText16 || !a.valueBytes16 || !a.resultText16 || !a.resultNull || !a.createFunction)
    return false;
  const QVariant handle = db.driver()->handle();
  if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return false;
  void* connection = *static_cast<void* const*>(handle.constData());
  return connection != nullptr &&
         a.createFunction(connection, kSqliteFoldFunction, 1, kUtf16 | kDeterministic, nullptr,
                          fold, nullptr, nullptr, nullptr) == 0;
}

}  // namespace zentarile::store
