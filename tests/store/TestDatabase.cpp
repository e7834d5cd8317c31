#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include "store/CardStore.h"
#include "store/NatalCard.h"
#include "store/StoreUrl.h"

namespace zentarile::test {
namespace {

QString nextName(const char* prefix) {
  static QAtomicInt counter;
  return QStringLiteral("%1_%2_%3")
      .arg(QLatin1String(prefix))
      .arg(QCoreApplication::applicationPid())
      .arg(counter.fetchAndAddRelaxed(1));
}

}  // namespace

Connection::Connection(const QString& url) : name_(nextName("test_connection")) {
  const store::StoreUrl parsed = *store::StoreUrl::parse(url);
  QSqlDatabase db = QSqlDatabase::addDatabase(parsed.kind == store::StoreUrl::Kind::Sqlite
                                                  ? QStringLiteral("QSQLITE")
                                                  : QStringLiteral("QPSQL"),
                                              name_);
  if (parsed.kind == store::StoreUrl::Kind::Sqlite) {
    QDir().mkpath(QFileInfo(parsed.path).absolutePath());
    db.setDatabaseName(parsed.path);
  } else {
    db.setHostName(parsed.host);
    if (parsed.port > 0) db.setPort(parsed.port);
    db.setDatabaseName(parsed.database);
    db.setUserName(parsed.user);
  }
  if (!db.open()) ADD_FAILURE() << "cannot connect: " << db.lastError().text().toStdString();
}

Connection::~Connection() {
  QSqlDatabase::database(name_, false).close();
  QSqlDatabase::removeDatabase(name_);
}

QSqlQuery Connection::run(const QString& sql) {
  QSqlQuery query(QSqlDatabase::database(name_, false));
  if (!query.exec(sql)) {
    ADD_FAILURE() << sql.toStdString() << ": " << query.lastError().text().toStdString();
  }
  return query;
}

QStringList fifteenColumnNames() {
  return {"Year",   "REVERS", "AVERS", "Name", "Family Name", "Position", "StressR", "Zodiak",
          "Accept", "AltEgo", "Month", "Day",  "Hour",        "Owner",    "Comment"};
}

QStringList allColumnNames() {
  return fifteenColumnNames() << "BirthDate"
                              << "BirthTime"
                              << "BirthZone"
                              << "OldStyle";
}

std::vector<store::NatalCard> readCards(const QString& url) {
  store::CardStore store(*store::StoreUrl::parse(url));
  const Expected<store::Done> opened = store.open();
  EXPECT_TRUE(opened) << opened.error();
  Expected<std::vector<store::NatalCard>> all = store.cards();
  EXPECT_TRUE(all) << all.error();
  return all ? *all : std::vector<store::NatalCard>{};
}

mode_t fileMode(const QString& path) {
  struct stat info {};
  EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
  return info.st_mode & 0777;
}

std::string backendName(Backend backend) {
  return backend == Backend::Sqlite ? "Sqlite" : "Postgres";
}

std::unique_ptr<TestDatabase> TestDatabase::create(Backend backend, std::string& skipReason) {
  std::unique_ptr<TestDatabase> db(new TestDatabase(backend));
  if (backend == Backend::Sqlite) {
    db->path_ = db->dir_.filePath(QStringLiteral("cards/natal_cards.sqlite"));
    db->url_ = QStringLiteral("sqlite:") + db->path_;
    return db;
  }
  const QString adminUrl = qEnvironmentVariable("ZENTARILE_TEST_PG_URL");
  if (adminUrl.isEmpty()) {
    skipReason =
        "ZENTARILE_TEST_PG_URL is not set; ./test.sh starts a PostgreSQL server and sets it";
    return nullptr;
  }
  db->pgAdminUrl_ = adminUrl;
  db->pgDatabase_ = nextName("zentarile");
  Connection(adminUrl).run(QStringLiteral("CREATE DATABASE %1").arg(db->pgDatabase_));
  QUrl url(adminUrl);
  url.setPath(QLatin1Char('/') + db->pgDatabase_);
  db->url_ = url.toString();
  return db;
}

TestDatabase::~TestDatabase() {
  if (pgDatabase_.isEmpty()) return;
  Connection admin(pgAdminUrl_);
  // The roles' rights die with the database's objects; the roles then have
  // nothing left that holds them.
  admin.run(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(pgDatabase_));
  for (const QString& role : pgRoles_) admin.run(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
}

QString TestDatabase::addRole(const char* purpose) {
  const QString role = nextName(("zentarile_" + std::string(purpose)).c_str());
  Connection(pgAdminUrl_).run(QStringLiteral("CREATE ROLE %1 LOGIN").arg(role));
  pgRoles_ << role;
  return role;
}

QString TestDatabase::urlAs(const QString& role) const {
  QUrl url(url_);
  url.setUserName(role);
  return url.toString();
}

void TestDatabase::exec(const QString& sql) {
  Connection(url_).run(sql);
}

void TestDatabase::createCardTable(const QStringList& columns, const QString& rule) {
  QStringList definitions;
  for (const QString& name : columns) {
    // The two yes-or-no columns, as this program makes them; texts otherwise.
    const bool flag = name.compare(QLatin1String("Owner"), Qt::CaseInsensitive) == 0 ||
                      name.compare(QLatin1String("OldStyle"), Qt::CaseInsensitive) == 0;
    definitions << QStringLiteral("\"%1\" %2")
                       .arg(name, flag ? QStringLiteral("BOOLEAN") : QStringLiteral("TEXT"));
  }
  if (!rule.isEmpty()) definitions << rule;
  // Another program's card file has no groups of ours.
  exec(QStringLiteral("DROP TABLE IF EXISTS natal_cards_groups"));
  exec(QStringLiteral("CREATE TABLE natal_cards (%1)").arg(definitions.join(QLatin1String(", "))));
}

long long TestDatabase::rowCount() {
  Connection connection(url_);
  QSqlQuery query = connection.run(QStringLiteral("SELECT COUNT(*) FROM natal_cards"));
  return query.next() ? query.value(0).toLongLong() : -1;
}

}  // namespace zentarile::test
