// A fresh, empty card file for one test: a SQLite file in a temporary folder,
// or a database of its own on the test PostgreSQL server (named by
// ZENTARILE_TEST_PG_URL, which ./test.sh exports), dropped afterwards.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

namespace zentarile::test {

enum class Backend { Sqlite, Postgres };

std::string backendName(Backend backend);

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

 private:
  explicit TestDatabase(Backend backend) : backend_(backend) {}
  QString openConnection();

  Backend backend_;
  QTemporaryDir dir_;
  QString url_;
  QString path_;
  QString pgDatabase_;
  QString pgAdminUrl_;
};

}  // namespace zentarile::test
