// Where the card file lives, named by one URL.
//
//   StoreUrl::parse("sqlite:/home/anna/cards.sqlite")          // a SQLite file
//   StoreUrl::parse("postgresql://anna@db.local:5433/cards")   // a shared server
//   StoreUrl::parse("postgresql://anna:secret@db.local/cards") // error: no passwords
//
// A password never goes in the URL: the PostgreSQL driver takes it from the
// standard libpq sources (~/.pgpass, a service file, PGPASSWORD). Because of
// that rule a StoreUrl's text is always safe to show in a message; an error
// about a URL that carries a password does not repeat the URL.
//
// The URL in use is, first found: the program's --store option; the
// environment variable ZENTARILE_STORE; the settings file (QSettings
// "Zentarile", "Zentarile": ~/.config/Zentarile/Zentarile.conf, key
// store/url); a SQLite file in the user's data directory,
// ~/.local/share/Zentarile/natal_cards.sqlite.
#pragma once

#include <QString>

#include "Expected.h"

namespace zentarile::store {

inline constexpr const char* kStoreUrlKey = "store/url";
inline constexpr const char* kStoreUrlVariable = "ZENTARILE_STORE";

struct StoreUrl {
  enum class Kind { Sqlite, Postgres };

  Kind kind = Kind::Sqlite;
  QString path;      // Sqlite: the database file
  QString user;      // Postgres: may be empty (libpq then uses the login name)
  QString host;      // Postgres
  int port = 0;      // Postgres: 0 for the default port
  QString database;  // Postgres
  QString text;      // the URL as given; never holds a password

  static Expected<StoreUrl> parse(const QString& text);
};

// "sqlite:" and the default file in the user's data directory.
QString defaultStoreUrl();

// The URL from ZENTARILE_STORE, else from the settings file, else the default.
QString configuredStoreUrl();

}  // namespace zentarile::store
