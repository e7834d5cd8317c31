// What SQLite and PostgreSQL do differently, behind one interface with one
// implementation for each: how the card file is reached and created, how a
// write begins and how an import waits for another one, what the catalog
// says is there, where the layout's version is kept, the full-text index,
// the bulk load, how others' changes are heard, and what a failed statement
// means. The rest of the store asks its Dialect and never which database it
// has.
//
//   std::unique_ptr<Dialect> dialect = Dialect::of(url, connection);
//   QSqlQuery run(dialect->database());
//   dialect->exec(run, QLatin1String(dialect->beginWrite()));  // BEGIN IMMEDIATE, or BEGIN
//   dialect->reason(run);  // "the card file /home/anna/c.sqlite is read-only"
//
// Methods that run several statements take the query to run them on, so
// that when one fails (false) the caller reads why from that query.
//
// Internal to the store; not part of its interface.
#pragma once

#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Expected.h"
#include "store/CardLayout.h"
#include "store/CardStore.h"
#include "store/StoreUrl.h"

class QSqlError;
class QSqlQuery;

namespace zentarile::store {

class BulkLoad;

// How SQLite's full-text index is asked (FTS5): each fragment as a
// statement takes it, with `%1` for the key column where it names one.
struct FullTextQueries {
  QString in;         // the keys of the matching rows: "natal_cards.%1 IN (SELECT rowid ...)"
  QString match;      // the condition when the read is joined to the index
  QString join;       // the join itself
  QString order;      // the index's own order, newest first (%1: DESC) or the other way
  QString fewerThan;  // counts up to a bound the rows a match finds (bound value: the match)
  int fewBound = 0;
};

class Dialect {
 public:
  static std::unique_ptr<Dialect> of(const StoreUrl& url, const QString& connection);
  virtual ~Dialect();
  Dialect(const Dialect&) = delete;
  Dialect& operator=(const Dialect&) = delete;

  const StoreUrl& url() const { return url_; }
  QSqlDatabase database() const { return QSqlDatabase::database(connection_, false); }

  // --- Connecting
  virtual const char* driver() const = 0;       // Qt's driver: "QSQLITE", "QPSQL"
  virtual const char* productName() const = 0;  // for messages: "SQLite"
  // Before connecting: a SQLite file is made here, private from the start,
  // where `mode` allows it; `created` then says so.
  virtual Expected<Done> prepareFile(OpenMode mode, bool* created) = 0;
  // Removes what prepareFile() made, with what the database put beside it.
  virtual void removeFile() = 0;
  virtual void configure(QSqlDatabase& db) const = 0;
  // The reason a connection failed, in the database's plain words.
  virtual QString whyNotConnected(const QSqlError& error) const;
  // The session's settings, once connected; the reason when they cannot be
  // made. A patient session waits for locks and statements without bound
  // (CardStore::setPatient()).
  virtual QString startSession(bool patient) = 0;
  // Once the table is open to save cards: SQLite's write-ahead log, or its
  // rollback journal when `writeAheadLog` is false. A note when the card
  // file cannot have the log here, empty when all is as it should be; an
  // error when another program holds the card file, so that the layout is
  // better brought up another time.
  virtual Expected<QString> readyToSave(bool) { return QString(); }

  // --- Statements
  // Runs a statement (or the prepared one when sql is empty); SQLite waits
  // up to 5 s while another program holds its write lock.
  virtual bool exec(QSqlQuery& query, const QString& sql = {}) const;
  virtual const char* beginWrite() const = 0;
  // Inside a transaction: no statement of it is cut short by the session's
  // statement timeout (an import, making indexes).
  virtual bool withoutTimeLimit(QSqlQuery& run) const;
  // Begins an import's transaction and takes the card file's import lock,
  // waiting as long as another import holds it (`waiting` is told once when
  // it has to wait), so that the import sees what that one committed.
  virtual bool beginImport(QSqlQuery& run, const std::function<void()>& waiting) const = 0;
  // Inside an import: whether the window's indexes may be dropped for the
  // rest of it without making anyone wait (true), with the lock that takes.
  virtual bool maySetIndexesAside(QSqlQuery& run, bool* may) const = 0;
  // Cards sent by the database's own bulk load into the table or the
  // import's own table `into` (COPY on a server), where it has one
  // (hasBulkLoad()); nothing, and no error, where it turns out to have
  // none: the caller then inserts.
  virtual bool hasBulkLoad() const { return false; }
  virtual Expected<std::unique_ptr<BulkLoad>> startBulkLoad(const QString& into,
                                                            const QString& columns) const;
  // Whether a large result is read a slice at a time through a cursor.
  virtual bool readsInSlices() const { return false; }

  // --- The table
  virtual const char* keyDefinition() const = 0;
  // The key of rows of a table that names none (SQLite's rowid), or empty.
  virtual QString implicitKey() const { return {}; }
  // A bound yes-or-no value in a statement where the database cannot tell its type.
  virtual QString flagPlace() const { return QStringLiteral("?"); }
  virtual bool isMissingTable(const QSqlError& error) const = 0;
  // Why the table may not be made here, when it may not: another
  // program's database, or a card file opened only to be read.
  virtual std::optional<Error> refuseNewTable(OpenMode mode) = 0;
  // True when the error says the file is damaged or no database at all.
  virtual bool isDamage(const QSqlError&) const { return false; }
  // Why the cards cannot be changed (a read-only file, no right to the
  // table); empty when they can.
  virtual QString findReadOnly() const = 0;
  // Reads every page (SQLite's quick_check): what is damaged, or nothing.
  virtual Expected<std::optional<QString>> damage() { return std::optional<QString>(); }

  // --- The layout
  // The layout version the card file records, 0 when it records none.
  virtual bool readLayoutVersion(QSqlQuery& run, int* version) const = 0;
  virtual bool recordLayoutVersion(QSqlQuery& run, int version) const = 0;
  // Inside a write transaction: no other program brings the layout up at the same time.
  virtual bool lockLayout(QSqlQuery&) const { return true; }
  // The names of the indexes, triggers and tables of natal_cards (and of
  // the groups' table) the catalog shows.
  virtual bool structureNames(QSqlQuery& run, QSet<QString>* names) const = 0;
  // Whether the catalog shows a table `name` where the statements find it,
  // by tableQuery(): a row for a table of that name (bound value), none
  // for none.
  bool hasTable(QSqlQuery& run, const QString& name, bool* has) const;
  virtual const char* tableQuery() const = 0;
  // The structures of this database's own: the full-text index, and the
  // trigger that tells others of changes.
  virtual std::vector<Structure> ownStructures(const TableShape& shape) const = 0;
  // Keeps a copy of the card file as it is, before a step of the layout
  // changes it: the path of the copy, or why it could not be made. Nothing
  // (and no copy) where the database keeps its own backups (a server).
  virtual Expected<std::optional<QString>> keepCopy(int version);

  // --- Reading
  // An expression of a row of natal_cards whose key is `key`: the names of
  // its groups, a line each in no order, or NULL when it has none.
  virtual QString groupsOfRow(const QString& key) const = 0;

  // --- Searching
  // A column folded as foldForSearch() folds (CardSearch.h).
  virtual QString foldedColumn(const QString& column) const = 0;
  // SQLite's full-text index, when the card file has it; nothing on a
  // server, where LIKE on the search text is served by pg_trgm.
  virtual const FullTextQueries* fullText() const { return nullptr; }
  // Whether `names` (structureNames()) hold the full-text index.
  virtual bool hasFullText(const QSet<QString>&) const { return false; }

  // --- Others' changes
  // From now on notes the changes other programs make.
  virtual void watch() = 0;
  virtual bool changedElsewhere() = 0;

  // --- Failures
  // The reason of a failed statement in plain words: no database's own
  // prefixes, never a statement's text.
  virtual QString reason(const QSqlQuery& query) const = 0;
  // A connection whose ROLLBACK failed is closed and opened again to roll
  // its journal back (SQLite after a full disk gives the transaction up but
  // leaves its journal); a server rolls back by itself.
  virtual bool reopensToRollBack() const { return false; }
  // True when the server is out of reach (SQLite has none to lose).
  virtual bool connectionLost(const QSqlQuery&) const { return false; }
  // True when reason() names a cause the user can act on (a lock, a full
  // disk, a lost server, a read-only file), not some other refusal.
  virtual bool explains(const QSqlQuery& query) const = 0;
  // A function that stops the statement running on the connection, safe to
  // call from another thread while the connection is open.
  virtual std::function<void()> interrupter() const = 0;
  // The statement was stopped by the interrupter.
  virtual bool wasInterrupted(const QSqlError& error) const = 0;
  // The statement gave up waiting for a lock another session holds.
  virtual bool lockTimedOut(const QSqlError&) const { return false; }

 protected:
  Dialect(StoreUrl url, QString connection);

  StoreUrl url_;
  QString connection_;
};

// Rows sent by a database's bulk load (PostgresCopy.h).
class BulkLoad {
 public:
  virtual ~BulkLoad() = default;
  virtual void text(const QString& value) = 0;
  virtual void null() = 0;
  virtual void flag(bool value) = 0;
  virtual void endRow() = 0;
  // Sends what is gathered once it is large; every row at finish().
  virtual Expected<Done> sendSome() = 0;
  virtual Expected<Done> finish() = 0;
};

}  // namespace zentarile::store
