#include <gtest/gtest.h>

#include <QSettings>
#include <QStandardPaths>

#include "StoreUrl.h"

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

TEST(StoreUrl, RefusesBadUrlsWithoutRepeatingAPassword) {
  const struct {
    const char* text;
    const char* message;
  } kCases[] = {
      {"postgresql://anna:s3cret@db.local/cards",
       "A store URL must not contain a password. Put the password in ~/.pgpass, a PostgreSQL "
       "service file or the PGPASSWORD environment variable instead."},
      {"postgresql://:s3cret@db.local/cards",
       "A store URL must not contain a password. Put the password in ~/.pgpass, a PostgreSQL "
       "service file or the PGPASSWORD environment variable instead."},
      // Options could smuggle a password in, so none are taken.
      {"postgresql://anna@db.local/cards?password=s3cret",
       "Invalid store URL 'postgresql://anna@db.local/cards?password=s3cret': options after '?' or "
       "'#' are not accepted"},
      // Another scheme with user and password: not echoed either.
      {"mysql://anna:s3cret@db.local/cards",
       "Invalid store URL: expected sqlite:PATH or postgresql://USER@HOST[:PORT]/DBNAME"},
      {"sqlite:", "Invalid store URL 'sqlite:': the file name is missing"},
      {"postgresql://anna@db.local/",
       "Invalid store URL 'postgresql://anna@db.local/': expected "
       "postgresql://USER@HOST[:PORT]/DBNAME"},
      {"postgresql://anna@/cards",
       "Invalid store URL 'postgresql://anna@/cards': the server's host name is missing"},
      {"/home/anna/cards.sqlite",
       "Invalid store URL '/home/anna/cards.sqlite': expected sqlite:PATH or "
       "postgresql://USER@HOST[:PORT]/DBNAME"},
  };
  for (const auto& c : kCases) {
    const Expected<StoreUrl> url = StoreUrl::parse(QString::fromUtf8(c.text));
    ASSERT_FALSE(url) << c.text;
    EXPECT_EQ(url.error(), c.message) << c.text;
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
