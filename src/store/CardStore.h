// The card file: the table natal_cards in a SQLite file or on a PostgreSQL
// server, named by a StoreUrl.
//
//   CardStore store(*StoreUrl::parse("sqlite:/tmp/cards.sqlite"));
//   if (auto opened = store.open(OpenMode::MayCreateFile); !opened) show(opened.error());
//   Expected<qint64> id = store.append(card);    // one new row, or an error
//   store.setText(*id, CardColumn::Name, "Анна");
//   store.forEachCard(CardStore::Order::NewestFirst, [](const NatalCard& card) {
//     print(card);  // one card at a time, however many there are
//     return true;  // false stops early
//   });
//   Expected<std::vector<NatalCard>> all = store.cards();  // oldest first
//
// Opening gives up on a server after 5 seconds; the chart never waits for it.
// What it may create is the caller's choice (OpenMode): reading never creates
// anything, so a mistyped path is "no card file at PATH"; the program creates
// folders only for its own default location. A file that is not a SQLite
// database or is some other program's database (tables, but no natal_cards)
// is refused ("PATH is not a card file: ...") and never written to; damage
// deeper in the file is found by check() or by the statement that meets it. A card file the program
// creates is readable by its owner only (0600, and a folder it creates 0700); SQLite gives its
// journal the same mode.
//
// Every statement is prepared with bound values, and every change is one
// transaction: an error or a killed process leaves no partial row. Imports
// go through CardImport (CardImport.h): all cards or none.
//
// A table that someone else created works when it has the fifteen columns
// (found without regard to letter case): without BirthDate and BirthTime the
// append writes the fifteen and nothing else; without a key column (possible
// on PostgreSQL; SQLite rows always have one) cards can be read and added but
// not edited or deleted.
//
// Errors come back as one plain sentence each, with the system's reason and
// the card file named by StoreUrl::describe(), never by its URL:
//   "Cannot save the card: the card file /home/anna/c.sqlite is read-only. Nothing was changed."
//   "Cannot open the card file cards on db.local: no right to read the table natal_cards"
//   "/home/anna/notes.txt is not a card file: file is not a database"
// The append's own, for a table that is not open or lacks a column, are
// those of the card file's first version:
//   "ADOTable1: Cannot perform this operation on a closed dataset"
//   "ADOTable1: Field 'Family Name' not found"
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Expected.h"
#include "store/CardGroups.h"
#include "store/CardLayout.h"
#include "store/CardSearch.h"
#include "store/NatalCard.h"
#include "store/StoreUrl.h"

class QSqlQuery;

namespace zentarile::store {

class Dialect;

// The success of an operation that yields nothing.
struct Done {};

inline constexpr int kConnectTimeoutSeconds = 5;

// What open() may create when the card file is not there yet.
enum class OpenMode {
  Existing,         // nothing: the card file must be there (for reading)
  MayCreateFile,    // the file (in a folder that exists) or the table
  MayCreateFolder,  // the file and the folders above it (the default location)
};

// How a program that saves cards opens a card file: it creates folders only
// for its own default location, so a mistyped path is no new folder tree.
OpenMode savingMode(const StoreUrl& url);

class CardImport;

class CardStore {
 public:
  enum class Order { OldestFirst, NewestFirst };

  explicit CardStore(StoreUrl url);
  ~CardStore();
  CardStore(const CardStore&) = delete;
  CardStore& operator=(const CardStore&) = delete;

  const StoreUrl& url() const { return url_; }

  // A SQLite card file opened to save cards keeps a write-ahead log
  // (PATH-wal, PATH-shm) unless the setting store/writeAheadLog is false or
  // this says otherwise: then it keeps a rollback journal (PATH-journal),
  // and readers and the writer wait for each other. For file systems where
  // the log cannot work (a network share), and for tests of both.
  void setWriteAheadLog(bool on) { writeAheadLog_ = on; }
  // A session whose statements run as long as they take, and that waits
  // for another session that holds the card file as long as it does,
  // telling `waiting` once it has waited store/lockTimeoutSeconds:
  // an import's, whose bound is its own progress. Others give up after the
  // settings store/lockTimeoutSeconds and store/statementTimeoutSeconds.
  void setPatient(std::function<void()> waiting) {
    patient_ = true;
    waiting_ = std::move(waiting);
  }

  // Connects and opens the table; again after a failure, closes and retries.
  Expected<Done> open(OpenMode mode = OpenMode::MayCreateFolder);
  bool isOpen() const { return open_; }
  void close();

  // True when the table has BirthDate and BirthTime, so new cards can be reopened.
  bool hasBirthColumns() const;
  // True when the table has BirthZone, so new cards keep their place of birth.
  bool hasZoneColumn() const { return !quoted(CardColumn::BirthZone).isEmpty(); }
  // True when the table has OldStyle, so cards of old-style dates can be saved.
  bool hasOldStyleColumn() const { return !quoted(CardColumn::OldStyle).isEmpty(); }
  // True when rows can be addressed for editing and deleting.
  bool canEdit() const { return !shape_.key.isEmpty(); }
  // Why the cards cannot be changed or deleted, in a phrase ("the file
  // /home/anna/c.sqlite is read-only", "this card file was made by a newer
  // version of Zentarile"); empty when they can. Found at open().
  const QString& readOnlyReason() const { return readOnly_; }

  // The layout the card file has (CardLayout.h), as open() found or made
  // it: kLayoutVersion for a card file this program opened to save; above
  // it for one made by a newer program, which is read but never written
  // ("Cannot save the card: this card file was made by a newer version of
  // Zentarile; nothing was changed").
  int layoutVersion() const { return layout_; }
  // What open() found worth saying that is no error: a copy it kept before
  // it changed an older layout, a structure it could not make now, a file
  // system without a write-ahead log. One sentence each.
  const QStringList& notes() const { return notes_; }
  // The copy of a SQLite file kept before open() brought its layout up
  // (PATH.before-v5), if it made one.
  const std::optional<QString>& keptCopy() const { return copy_; }
  // The structures the card file lacks (indexes, the full-text index, the
  // change trigger), each named with what it is for; empty when whole.
  Expected<QStringList> missingStructures();

  // Appends the card as one new row (its id is ignored) and returns the new
  // row's key (0 when the table has none).
  Expected<qint64> append(const NatalCard& card);
  // Appends all cards in one transaction: all of them or none.
  Expected<Done> appendAll(const std::vector<NatalCard>& cards);

  // Calls `each` with every card in the order given (by key; in table order
  // when rows have no key), holding one card at a time, until it returns
  // false. On PostgreSQL the rows come through a cursor, 1,000 at a time.
  Expected<Done> forEachCard(Order order, const std::function<bool(const NatalCard&)>& each);

  // Every card, oldest first, at once.
  Expected<std::vector<NatalCard>> cards();

  // What a window shows of a card file of any size, asked of the database:
  // how many cards match the query, and `limit` of them from `offset` on, in
  // the query's order (equal keys newest first, or oldest first when the
  // order is descending). Searching and sorting run on indexes where the
  // card file has them (prepared when it is opened to save cards).
  Expected<qint64> countCards(const CardQuery& query);
  // The count up to a bound: at most `atMost` + 1, so that more than
  // `atMost` matches says so at the cost of `atMost` (a window shows "more
  // than 10,000" until the exact count comes).
  Expected<qint64> countCards(const CardQuery& query, qint64 atMost);
  // Given `total`, what the query matches, a page past the middle is read
  // from the far end, at the cost of its distance from there.
  Expected<std::vector<NatalCard>> cardPage(const CardQuery& query, qint64 offset, int limit,
                                            std::optional<qint64> total = std::nullopt);
  // The `limit` cards after `edge` in the query's order (`forward`), or
  // before it (still in the query's order): the page next to one shown,
  // found on the sort's index from the edge's key, however deep it is.
  // Where the order has no such form (a day sign, a nullable column, a
  // relation) it is found by its place, the edge being at `edgeAt`.
  Expected<std::vector<NatalCard>> cardPageNextTo(const CardQuery& query, const NatalCard& edge,
                                                  bool forward, int limit, qint64 edgeAt,
                                                  std::optional<qint64> total = std::nullopt);
  // The cards of a query in its order, one at a time until `each` returns
  // false, at most `limit` (none: all): what cardPage() gives, as a stream.
  Expected<Done> forEachMatch(const CardQuery& query, std::optional<qint64> limit,
                              const std::function<bool(const NatalCard&)>& each);
  // True when the card file keeps the folded search text (SearchText), so
  // that searches find cards on an index; false for a card file opened only
  // to be read before it had one, which is searched column by column.
  bool hasSearchText() const { return !shape_.search.isEmpty(); }

  // Changes one editable column (Name, FamilyName, Comment, Owner) of a row,
  // or deletes a row. A row that is gone (another program deleted it) is an
  // error: "Cannot delete the card: it is no longer in the card file".
  Expected<Done> setText(qint64 id, CardColumn column, const QString& value);
  Expected<Done> remove(qint64 id);

  // One card by its key, reading that row alone; nothing when no row has
  // that key (another program deleted it).
  Expected<std::optional<NatalCard>> card(qint64 id);

  // Puts a deleted card back (undoing a delete): under its old key when no
  // row has taken it since, else as a new row. Returns the key it has now.
  Expected<qint64> restore(const NatalCard& card);

  // Rewrites the chart and birth columns of a row from `card` (its name,
  // family name, comment and owner stay as the row has them): saving a
  // reopened card again updates it instead of adding a copy. A row that is
  // gone is an error, as for setText().
  Expected<Done> updateChart(qint64 id, const NatalCard& card);

  // --- Groups (CardGroups.h, CardStoreGroups.cpp)
  // True when the card file keeps groups (layout 6, and a key of its own).
  // A card's groups are read with it and saved with it (append(),
  // restore(), an import); a card deleted leaves its groups.
  bool hasGroups() const;
  // Whether the cards read from now on come with their groups (the
  // default). A reader that shows no groups leaves them: on a server they
  // cost a lookup per card, a fifth of a read of every card.
  void setReadsGroups(bool read) { readsGroups_ = read; }
  // Every group with how many cards it holds, by name; none where the card
  // file keeps no groups.
  Expected<std::vector<CardGroup>> groups();
  // Puts cards into a group (a new one if no card is in it yet), in one
  // transaction: a card not in the card file is an error and nothing
  // changes. How many were not in it before.
  Expected<qint64> addToGroup(const QString& group, const std::vector<qint64>& ids);
  // Takes cards out of a group; how many were in it.
  Expected<qint64> removeFromGroup(const QString& group, const std::vector<qint64>& ids);
  // Deletes a group, never a card; how many cards it held (0: there was none).
  Expected<qint64> deleteGroup(const QString& group);

  // Reads every page of the card file (SQLite's quick_check; on a server,
  // every row) and returns how many cards it holds, or what is damaged:
  // "PATH is not a card file: the file is damaged (...)". Opening reads only
  // what it needs, so that opening a million cards costs what opening ten
  // does; a damaged page is found here, or by the first statement that
  // reaches it, which then fails with the same "is not a card file".
  Expected<std::uint64_t> check();

  // Stops the statement running on this card file's connection, from any
  // thread, as long as the store stays open: a read a newer one has made
  // useless (SQLite's sqlite3_interrupt, PostgreSQL's cancel request). Its
  // call then fails, and wasInterrupted() says so. Empty before open().
  std::function<void()> interrupter() const { return interrupter_; }
  // The last failure was a statement stopped by the interrupter.
  bool wasInterrupted() const { return interrupted_; }

  // From now on, notes the changes other programs make to the card file
  // (saves, edits, deletes; not this store's own): changedElsewhere() then
  // says whether there were any since it last asked. On a server this takes
  // the card file's trigger, which opening to save adds (others' changes go
  // unheard where it cannot be added), and the thread's event loop, which
  // receives the server's notices.
  void watchChanges();
  bool changedElsewhere();

 private:
  friend class CardImport;

  // The connection, the table and its layout (CardStoreOpen.cpp).
  Expected<Done> connect();
  Expected<Done> openTable(OpenMode mode);
  QString findReadOnly() const;
  // Reads which columns the table has, and its key and search text.
  Expected<Done> readShape();
  // Brings an older layout up, and makes what the card file lacks of the
  // structures it needs (CardStoreLayout.cpp): once, in one transaction,
  // when a card file is opened to save cards. One that cannot take them now
  // (read-only, another's table, another program holding it, a full disk)
  // stays as it was, is said so in notes(), and is tried again next time.
  void bringUp(bool created);
  Expected<Done> runLayoutSteps(int from, const QString& doing, const QString& outcome);
  // Makes each structure of `list` that `names` lack; `notes` gets what
  // the database would not have.
  Expected<Done> makeMissing(const std::vector<Structure>& list, const QSet<QString>& names,
                             const QString& doing, const QString& outcome, QStringList* notes);
  Expected<Done> fillSearchText(const QString& doing, const QString& outcome);
  // The names the catalog shows for the table's structures; nothing on error.
  std::optional<QSet<QString>> structureNames();
  // What the card file needs beside its table, with its present shape.
  std::vector<Structure> structures() const;
  // The sentence when the card file may not be written (a newer layout).
  Expected<Done> mayWrite(const char* doing) const;
  // Drops the window's indexes inside the caller's transaction, so that a
  // large import writes its rows into the table alone and has them made
  // again by remakeSetAside() before it commits; false when there are none,
  // or they could not be dropped without making others wait (the import
  // then keeps them up). The birth index, which finds the cards already
  // there, stays.
  Expected<std::vector<Structure>> setWindowIndexesAside(const QString& doing,
                                                         const QString& outcome);
  Expected<Done> remakeSetAside(const std::vector<Structure>& aside, const QString& doing,
                                const QString& outcome);
  // The search text a row has after `column` became `value`; empty when the
  // card file keeps none or the row is gone.
  QString searchTextAfter(qint64 id, const std::function<void(NatalCard&)>& change);
  // The SQL of a query's rows (CardStoreQuery.cpp): its WHERE and ORDER BY
  // clauses; `values` gets what they bind.
  // How a query's words are found: by LIKE alone, or those the full-text
  // index can find through it, as a set of keys (In) or driving the read in
  // its own order, newest first (Joined).
  enum class FullText { None, In, Joined };
  FullText fullTextFor(const CardQuery& query);
  QString fullTextMatch(const CardQuery& query) const;
  bool indexedTerm(const QStringList& term) const;
  QString whereOf(const CardQuery& query, QVariantList* values, FullText use);
  // A read begins: no interrupt asked for it yet.
  void startRead();
  // Whether some cards have no search text (saved by a program that did not know it).
  bool anyUnsearched();
  // The order's clause; `reversed`, the other way round exactly.
  QString orderOf(const CardQuery& query, bool reversed = false) const;
  bool sortsByColumn(const CardQuery& query) const {
    return query.sortColumn && !quoted(*query.sortColumn).isEmpty();
  }
  // How a page's statement is made (CardStorePages.cpp): its cards' keys
  // only, the order reversed, and a condition of its own (the cards after
  // one shown) with the values it binds.
  struct PageShape {
    bool keysOnly = false;
    bool reversed = false;
    QString after;
    QVariantList afterValues;
  };
  QString pageSql(const CardQuery& query, std::vector<CardColumn>* present, QVariantList* values,
                  const PageShape& shape);
  // The cards after `edge` in the query's order, as a condition; empty
  // where the order has no such form (a day sign, a nullable column, a
  // relation), and the page is found by its place instead.
  QString afterCard(const CardQuery& query, const NatalCard& edge, bool reversed,
                    QVariantList* values) const;
  // The cards of these keys, in their order.
  Expected<std::vector<NatalCard>> cardsOfKeys(const std::vector<qint64>& keys);
  Expected<std::vector<NatalCard>> readPage(const QString& statement, const QVariantList& values,
                                            const std::vector<CardColumn>& present);
  // Sorted by a relation to A (CardStoreRelations.cpp): the cards that
  // share a relation are read together on the sign's index, newest first,
  // group after group in the order of the relations' texts, so that a page
  // costs what its rows cost, not a sort of the whole card file.
  bool sortedByRelation(const CardQuery& query) const {
    return query.relations && query.sortRelation && !shape_.key.isEmpty();
  }
  struct RelationPart {
    QString condition;  // which cards, with `values` bound: one index lookup
    QVariantList values;
    bool range = false;  // a range of the sign's index, not one text of it
  };
  struct RelationGroup {
    QString text;  // their relation, folded as shown
    std::vector<RelationPart> parts;
  };
  // The groups in the order of their texts as the database compares them.
  std::vector<RelationGroup> relationGroups(const CardQuery& query);
  Expected<Done> forEachByRelation(const CardQuery& query, qint64 offset, qint64 limit,
                                   const std::function<bool(const NatalCard&)>& each);
  // A term found in the columns themselves, for cards without a search text.
  QString inColumns(const QStringList& term, QVariantList* values) const;
  // Relations shown (CardRelations): the rows that have none; the rows
  // whose relations contain a word of `term` (empty when no relation does).
  QString withoutRelations(const CardRelations& relations, QVariantList* values) const;
  QString relationMatch(const CardRelations& relations, const QStringList& term,
                        QVariantList* values) const;
  // forEachCard(), also inside a transaction that the caller has begun.
  Expected<Done> scan(const QString& sql, const QVariantList& values,
                      const std::vector<CardColumn>& present, bool inTransaction,
                      const QString& doing, const QString& outcome,
                      const std::function<bool(const NatalCard&)>& each, bool searching = false);
  // The sentence for a search that failed: the database's own words only
  // where they name a cause the user can act on (a lock, a lost server).
  Error searchFailure(const QString& doing, const QSqlQuery& query) const;
  // The columns an insert sets, quoted and joined, and how many they are.
  QString insertColumns() const;
  int insertColumnCount() const;
  // One card's values, in the order of insertColumns(): a bool for a flag,
  // a null QString for NULL, else its text.
  void eachValue(const NatalCard& card, const std::function<void(const QVariant&)>& value) const;
  // Binds one card's values from position `first` on.
  void bindCard(QSqlQuery& query, int first, const NatalCard& card) const;
  Expected<Done> readyToAppend(const char* doing) const;
  // Runs an UPDATE or DELETE of one row by its key; none changed means
  // another program deleted the row: goneMessage (untranslated) says so.
  Expected<Done> changeOneRow(QSqlQuery& query, const QString& doing, const char* goneMessage);
  // Runs `work` in one write transaction; `doing` and `outcome` word its
  // failure when they are given.
  Expected<Done> inTransaction(const std::function<Expected<Done>()>& work,
                               const QString& doing = {}, const QString& outcome = {});
  // Ends a failed transaction. A connection that cannot roll back (SQLite
  // after a full disk) is closed and opened again, which rolls its journal
  // back before anyone is told what became of the card file.
  void rollback();
  // Whether the table can keep everything of `card`: an old-style card
  // needs the column OldStyle.
  Expected<Done> canKeep(const NatalCard& card) const;
  // Whether groups may be changed here, and `group` is a name.
  Expected<Done> mayGroup(const char* doing, const QString& group) const;
  // Puts the card with key `id` into each of `groups`, inside the caller's
  // transaction.
  Expected<Done> joinGroups(qint64 id, const QStringList& groups, const QString& doing);
  Expected<Done> insertRow(const NatalCard& card, qint64* id);
  // The sentence for a failed statement: what was being done, why, and what
  // became of the card file (`outcome`).
  Error failure(const QString& doing, const QSqlQuery& query,
                const QString& outcome = QString()) const;
  QString selectColumns(std::vector<CardColumn>* present) const;
  // A card from a row of selectColumns(); `share` may pool repeating texts.
  NatalCard cardFromRow(const QSqlQuery& row, const std::vector<CardColumn>& present,
                        const std::function<QString(CardColumn, QString)>& share) const;
  QString quoted(CardColumn column) const { return shape_[column]; }
  bool writes(const CardColumnInfo& column) const;

  StoreUrl url_;
  QString connection_;
  std::unique_ptr<Dialect> dialect_;
  OpenMode mode_ = OpenMode::Existing;  // of the last open()
  bool open_ = false;
  TableShape shape_;
  int layout_ = 0;                     // layoutVersion()
  int recorded_ = 0;                   // the version the card file records, 0 for none
  bool newer_ = false;                 // a layout newer than this program's
  bool fullText_ = false;              // SQLite: the full-text index natal_cards_search is there
  QString readOnly_;                   // readOnlyReason()
  QStringList notes_;                  // notes()
  std::optional<QString> copy_;        // keptCopy()
  std::unique_ptr<QSqlQuery> insert_;  // prepared on first use after open
  bool watching_ = false;              // watchChanges() was called
  std::optional<bool> writeAheadLog_;  // setWriteAheadLog(), else the setting
  bool patient_ = false;               // setPatient()
  bool readsGroups_ = true;            // setReadsGroups()
  std::function<void()> interrupter_;  // interrupter(), made at open()
  // The interrupter was called during the call under way.
  std::shared_ptr<std::atomic<bool>> interruptAsked_ = std::make_shared<std::atomic<bool>>(false);
  mutable bool interrupted_ = false;  // wasInterrupted()
  std::function<void()> waiting_;
};

}  // namespace zentarile::store
