// Where the card file lives, named by one URL.
//
//   StoreUrl::parse("sqlite:/home/anna/cards.sqlite")          // a SQLite file
//   StoreUrl::parse("sqlite:///home/anna/cards.sqlite")        // the same file: "/home/..."
//   StoreUrl::parse("postgresql://anna@db.local:5433/cards")   // a shared server
//   StoreUrl::parse("postgresql://anna:secret@db.local/cards") // error: no passwords
//   StoreUrl::parse("sqlite::memory:")                         // error: kept nowhere
//
// A password never goes in the URL: the PostgreSQL driver takes it from the
// standard libpq sources (~/.pgpass, a service file, PGPASSWORD). A URL with
// user-info holding a ':' (however many '@' it has), a query or a fragment
// is refused. No message ever repeats a URL: a card file is named by its
// path, or by its database and host ("cards on db.local"), see describe().
//
// A card file must be a file that outlives the program: SQLite's in-memory
// and temporary databases (":memory:", an empty name) and its "file:" URIs
// are refused.
//
// The URL in use is, first found: the program's --store option; the
// environment variable ZENTARILE_STORE; the settings file (QSettings
// "Zentarile", "Zentarile": ~/.config/Zentarile/Zentarile.conf, key
// store/url); a SQLite file in the user's data directory,
// ~/.local/share/Zentarile/natal_cards.sqlite.
#pragma once

#include <QString>

#include "core/Expected.h"

namespace zentarile::store {

inline constexpr const char* kStoreUrlKey = "store/url";
inline constexpr const char* kStoreUrlVariable = "ZENTARILE_STORE";

struct StoreUrl {
  enum class Kind { Sqlite, Postgres };

  Kind kind = Kind::Sqlite;
  QString path;      // Sqlite: the database file, leading slashes made one
  QString user;      // Postgres: may be empty (libpq then uses the login name)
  QString host;      // Postgres
  int port = 0;      // Postgres: 0 for the default port
  QString database;  // Postgres
  QString text;      // the URL as given; never holds a password

  static Expected<StoreUrl> parse(const QString& text);

  // The card file as messages name it: the SQLite file's path, or
  // "DATABASE on HOST" ("cards on db.local").
  QString describe() const;
};

// How long a PostgreSQL card file's statements wait before the command gives
// up with a message: for a lock another session holds, and for any statement
// at all. Settings store/lockTimeoutSeconds (default 5, as long as a SQLite
// card file waits for its lock) and store/statementTimeoutSeconds (default 60).
struct ServerTimeouts {
  int lockSeconds = 5;
  int statementSeconds = 60;
};
ServerTimeouts configuredTimeouts();

// Whether a SQLite card file keeps a write-ahead log: the setting
// store/writeAheadLog, true unless it says false (CardStore.h).
bool configuredWriteAheadLog();

// "sqlite:" and the default file in the user's data directory.
QString defaultStoreUrl();

// The URL from ZENTARILE_STORE, else from the settings file, else the default.
QString configuredStoreUrl();

}  // namespace zentarile::store
