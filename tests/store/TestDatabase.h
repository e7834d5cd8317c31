// A fresh, empty card file for one test: a SQLite file in a temporary folder,
// or a database of its own on the test PostgreSQL server (named by
// ZENTARILE_TEST_PG_URL, which ./test.sh exports). Whatever happens to the
// test (a failed assertion returns at once), the folder, the database and
// the roles made for it go when the value does.
#pragma once

#include <sys/types.h>

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "store/CardImport.h"
#include "store/CardStore.h"
#include "store/NatalCard.h"
#include "support/ChartCard.h"

namespace zentarile::test {

enum class Backend { Sqlite, Postgres };

std::string backendName(Backend backend);

// The names of the fifteen columns every card file has, and of every
// column a card has (the fifteen, the birth date, time and place, the
// old-style mark), for tables another program makes (OlderLayouts.h has
// the program's own of before).
QStringList fifteenColumnNames();
QStringList allColumnNames();

// Every card of the card file a URL names, oldest first, read through a
// store of its own (which makes an empty card file where there is none).
std::vector<store::NatalCard> readCards(const QString& url);

// The permission bits of a file or folder.
mode_t fileMode(const QString& path);

// A connection of the test's own beside the store's: another program that
// holds a lock on the card file, reads it or deletes a row from it.
//
//   Connection other(db->url());
//   other.run("BEGIN IMMEDIATE");  // SQLite: no other writer until COMMIT or ROLLBACK
class Connection {
 public:
  explicit Connection(const QString& url);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Runs one statement; fails the test on error.
  QSqlQuery run(const QString& sql);

 private:
  QString name_;
};

class TestDatabase {
 public:
  // Nothing, with `skipReason` set, when the backend is not available here.
  static std::unique_ptr<TestDatabase> create(Backend backend, std::string& skipReason);
  ~TestDatabase();

  Backend backend() const { return backend_; }
  QString url() const { return url_; }
  // The SQLite file (empty for PostgreSQL).
  QString path() const { return path_; }

  // Runs one statement on a connection of its own; fails the test on error.
  void exec(const QString& sql);
  // The number of rows in natal_cards.
  long long rowCount();
  // Makes natal_cards as another program might: the columns named (Owner a
  // boolean, the rest texts), no key column, and `rule` (a CHECK or FOREIGN
  // KEY clause) when given.
  void createCardTable(const QStringList& columns, const QString& rule = {});

  // PostgreSQL: a login role of the test's own ("zentarile_reader_..."),
  // with no rights until the test grants them; dropped with the database.
  QString addRole(const char* purpose);
  // The URL of the card file for `role` instead of the server's user.
  QString urlAs(const QString& role) const;

 private:
  explicit TestDatabase(Backend backend) : backend_(backend) {}
  QString openConnection();

  Backend backend_;
  QTemporaryDir dir_;
  QString url_;
  QString path_;
  QString pgDatabase_;
  QString pgAdminUrl_;
  QStringList pgRoles_;
};

// Fills the card file with `count` cards of one chart ("Имя 0", "Имя 1", ...)
// by one import; false when it could not.
inline bool importCards(store::CardStore& cards, int count) {
  Expected<std::unique_ptr<store::CardImport>> import = store::CardImport::begin(cards);
  if (!import) return false;
  store::NatalCard card = chartCard("06.08.2008", "12:30");
  for (int i = 0; i < count; ++i) {
    card.name = QStringLiteral("Имя %1").arg(i);
    if (!(*import)->add(card)) return false;
  }
  return (*import)->commit().ok();
}

}  // namespace zentarile::test
