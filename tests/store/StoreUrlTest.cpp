#include <gtest/gtest.h>

#include <QSettings>
#include <QStandardPaths>

#include "store/StoreUrl.h"

namespace zentarile::store {
namespace {

TEST(StoreUrl, ReadsSqliteAndPostgresUrls) {
  const struct {
    const char* text;
    StoreUrl::Kind kind;
    const char* path;
    const char* user;
    const char* host;
    int port;
    const char* database;
  } kCases[] = {
      {"sqlite:/home/anna/cards.sqlite", StoreUrl::Kind::Sqlite, "/home/anna/cards.sqlite", "", "",
       0, ""},
      // A relative file is taken relative to the working folder.
      {"sqlite:cards.sqlite", StoreUrl::Kind::Sqlite, "cards.sqlite", "", "", 0, ""},
      // Written as a file's URL: the file the system opens for "///home/...", and so named.
      {"sqlite:///home/anna/cards.sqlite", StoreUrl::Kind::Sqlite, "/home/anna/cards.sqlite", "",
       "", 0, ""},
      {"sqlite:////home/anna/cards.sqlite", StoreUrl::Kind::Sqlite, "/home/anna/cards.sqlite", "",
       "", 0, ""},
      {"sqlite://home/anna/cards.sqlite", StoreUrl::Kind::Sqlite, "/home/anna/cards.sqlite", "", "",
       0, ""},
      {"postgresql://anna@db.local:5433/cards", StoreUrl::Kind::Postgres, "", "anna", "db.local",
       5433, "cards"},
      // No port: the server's default; no user: libpq's default (the login name).
      {"postgresql://anna@127.0.0.1/cards", StoreUrl::Kind::Postgres, "", "anna", "127.0.0.1", 0,
       "cards"},
      {"postgresql://db.local/cards", StoreUrl::Kind::Postgres, "", "", "db.local", 0, "cards"},
  };
  for (const auto& c : kCases) {
    const Expected<StoreUrl> url = StoreUrl::parse(QString::fromUtf8(c.text));
    ASSERT_TRUE(url) << c.text << ": " << url.error();
    EXPECT_EQ(url->kind, c.kind) << c.text;
    EXPECT_EQ(url->path.toStdString(), c.path) << c.text;
    EXPECT_EQ(url->user.toStdString(), c.user) << c.text;
    EXPECT_EQ(url->host.toStdString(), c.host) << c.text;
    EXPECT_EQ(url->port, c.port) << c.text;
    EXPECT_EQ(url->database.toStdString(), c.database) << c.text;
    EXPECT_EQ(url->text.toStdString(), c.text);
  }
}

TEST(StoreUrl, RefusesBadUrlsWithoutRepeatingThem) {
  const std::string kNoPassword =
      "A store URL must not contain a password. Put the password in ~/.pgpass, a PostgreSQL "
      "service file or the PGPASSWORD environment variable instead.";
  const struct {
    const char* text;
    std::string message;
  } kCases[] = {
      {"postgresql://anna:hunter2@db.local/cards", kNoPassword},
      {"postgresql://:hunter2@db.local/cards", kNoPassword},
      // Two '@': readers split the user-info at different ones; either way
      // the part after a ':' would be a password.
      {"postgresql://anna@x:hunter2@127.0.0.1:5432/db", kNoPassword},
      {"postgresql://anna:hunter2@x@127.0.0.1:5432/db", kNoPassword},
      // An empty password is still the start of one.
      {"postgresql://anna:@db.local/cards", kNoPassword},
      // Options could smuggle a password in, or send libpq elsewhere.
      {"postgresql://anna@db.local/cards?password=hunter2",
       "Invalid store URL: options after '?' or '#' are not accepted"},
      {"postgresql://anna@db.local/cards#hunter2",
       "Invalid store URL: options after '?' or '#' are not accepted"},
      {"postgresql://anna@db.local/cards?sslmode=disable&hunter2",
       "Invalid store URL: options after '?' or '#' are not accepted"},
      // A URL that does not parse is not quoted back either.
      {"postgresql://anna@db.local:hunter2/cards",
       "Invalid store URL: expected postgresql://USER@HOST[:PORT]/DBNAME"},
      {"postgresql://anna@db.local:99999/hunter2",
       "Invalid store URL: expected postgresql://USER@HOST[:PORT]/DBNAME"},
      // Another scheme with user and password.
      {"mysql://anna:hunter2@db.local/cards",
       "Invalid store URL: expected sqlite:PATH or postgresql://USER@HOST[:PORT]/DBNAME"},
      {"sqlite:", "Invalid store URL: the file name is missing"},
      // SQLite would keep these in memory (or read them as URIs): nothing kept.
      {"sqlite::memory:",
       "Invalid store URL: a card file must be a file; ':memory:' would keep "
       "nothing"},
      {"sqlite:file::memory:",
       "Invalid store URL: a card file must be a plain file path, not a 'file:' URI"},
      {"sqlite:file:cards?mode=memory&cache=shared",
       "Invalid store URL: a card file must be a plain file path, not a 'file:' URI"},
      {"postgresql://anna@db.local/",
       "Invalid store URL: expected postgresql://USER@HOST[:PORT]/DBNAME"},
      {"postgresql://anna@/hunter2", "Invalid store URL: the server's host name is missing"},
      {"/home/anna/hunter2.sqlite",
       "Invalid store URL: expected sqlite:PATH or postgresql://USER@HOST[:PORT]/DBNAME"},
  };
  for (const auto& c : kCases) {
    const Expected<StoreUrl> url = StoreUrl::parse(QString::fromUtf8(c.text));
    ASSERT_FALSE(url) << c.text;
    EXPECT_EQ(url.error(), c.message) << c.text;
    EXPECT_EQ(url.error().find("hunter2"), std::string::npos) << c.text;
  }
}

TEST(StoreUrl, DescribesACardFileByPathOrByDatabaseAndHost) {
  const struct {
    const char* text;
    const char* described;
  } kCases[] = {
      {"sqlite:/home/anna/cards.sqlite", "/home/anna/cards.sqlite"},
      // The user name and port are left out: only what tells the card files apart.
      {"postgresql://anna@db.example.org:5433/cards", "cards on db.example.org"},
  };
  for (const auto& c : kCases) {
    const Expected<StoreUrl> url = StoreUrl::parse(QString::fromUtf8(c.text));
    ASSERT_TRUE(url) << c.text << ": " << url.error();
    EXPECT_EQ(url->describe().toStdString(), c.described);
  }
}

TEST(StoreUrl, SettingsNameTheStoreAndTheDefaultIsInTheDataFolder) {
  QStandardPaths::setTestModeEnabled(true);
  QSettings settings(QStringLiteral("Zentarile"), QStringLiteral("Zentarile"));
  settings.remove(QLatin1String(kStoreUrlKey));
  settings.sync();

  const QString expectedDefault =
      QStringLiteral("sqlite:") +
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
      QStringLiteral("/Zentarile/natal_cards.sqlite");
  EXPECT_EQ(defaultStoreUrl(), expectedDefault);
  EXPECT_EQ(configuredStoreUrl(), expectedDefault);

  settings.setValue(QLatin1String(kStoreUrlKey),
                    QStringLiteral("postgresql://anna@db.local/cards"));
  settings.sync();
  EXPECT_EQ(configuredStoreUrl(), QStringLiteral("postgresql://anna@db.local/cards"));
  settings.remove(QLatin1String(kStoreUrlKey));
}

}  // namespace
}  // namespace zentarile::store
