// One import into the card file: every card of it, or none.
//
//   Expected<std::unique_ptr<CardImport>> import = CardImport::begin(store);
//   for (const NatalCard& card : read) {
//     if (auto added = (*import)->add(card); !added) return fail(added.error());
//   }
//   if (auto done = (*import)->commit(); !done) return fail(done.error());
//   (*import)->added();    // 99,000
//   (*import)->skipped();  // 1,000: already in the card file
//
// The import is one transaction from begin() to commit(): killed, a server
// gone, a full disk or any other error, and the card file is as it was
// ("Cannot import the cards: the connection to the server was lost; nothing
// was imported."). Dropping a CardImport without commit() rolls it back.
//
// A card's groups come with it: a card with groups is written on its own,
// with its rows in natal_cards_groups, and one that was there before gives
// its groups to the card it equals, so that importing the same file twice
// adds no card and no group either. (A bulk load under way ends at the
// first such card; the cards after it go by INSERT.)
//
// Importing the same file twice adds nothing: a card equal in birth date,
// birth time, place of birth, name, family name, comment and owner flag to
// one that was in the card file before begin() is skipped and counted. Cards
// within one import are not compared with each other: a card file may hold
// two equal cards, and exporting it and importing the file into an empty
// card file gives every one of them back. (In a table without birth columns
// the stored chart texts stand in for the birth date and time; in a table
// without a key, cards within one import are compared too.)
//
// The database finds the cards already there: each row is inserted only
// where no row of the card file's first `before` keys equals it, looked up
// on the index of birth dates and times that opening to write makes. So an
// import costs what its own cards cost, however large the card file; nothing
// is read into memory. On a server the cards go by its own bulk load (COPY):
// into an empty card file straight, else first into a table of the
// transaction's own, from which one statement takes those not there before.
// A large import (1,000 cards, or a sixteenth of those
// there before if more) drops the indexes and the full-text index that a
// window searches and sorts on, and makes them afresh before it commits,
// which costs far less than keeping them up row by row; on a server, other
// sessions then wait for the import to end. Cards are written a few hundred to one prepared
// statement, their values bound, so that 100,000 cards take seconds on
// SQLite and PostgreSQL alike.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Expected.h"
#include "store/CardStore.h"
#include "store/NatalCard.h"

class QSqlQuery;

namespace zentarile::store {

class BulkLoad;
struct Structure;

class CardImport {
 public:
  // Begins the transaction, takes the card file's import lock and notes
  // where the cards already in the card file end. While another import
  // holds the lock it waits for that one to end, however long it takes,
  // and tells `waiting` once that it does.
  static Expected<std::unique_ptr<CardImport>> begin(CardStore& store,
                                                     const std::function<void()>& waiting = {});
  ~CardImport();
  CardImport(const CardImport&) = delete;
  CardImport& operator=(const CardImport&) = delete;

  // Adds a card (its id is ignored), or counts it as skipped when it was
  // already in the card file. After an error the import is over: rolled back.
  Expected<Done> add(const NatalCard& card);
  // Writes what is left and commits; after an error nothing was imported.
  Expected<Done> commit();

  std::uint64_t added() const { return added_; }
  std::uint64_t skipped() const { return skipped_; }

 private:
  explicit CardImport(CardStore& store);
  Expected<Done> start(const std::function<void()>& waiting);
  Expected<Done> flush();
  Expected<Done> fail(const QSqlQuery& query);
  Expected<Done> failWith(Error error);
  // The reason alone: "Cannot import the cards: REASON; nothing was imported."
  Expected<Done> failBecause(const QString& reason);
  // Where the database has a bulk load (a server's COPY), the cards go by
  // it: into an empty card file straight into its table, else into a table
  // of the transaction's own, from which insertStaged() takes those not
  // there before.
  Expected<Done> startCopy();
  Expected<Done> copyRow(const NatalCard& card);
  Expected<Done> insertStaged();
  // Ends a bulk load under way, the staged rows taken into the table.
  Expected<Done> endCopy();
  // A card with groups, written on its own (or its groups given to the card
  // there before it equals).
  Expected<Done> addWithGroups(const NatalCard& card);
  // The places of one row's values in VALUES.
  QString rowPlaces() const;
  // The INSERT of the rows of `rows` (VALUES or the staged table), leaving
  // out those there before when asked to.
  QString insertFrom(const QString& rows, bool leaveOutThereBefore) const;
  // Drops the window's indexes for the rest of the import (commit() makes
  // them again), once the import has turned out large.
  Expected<Done> setIndexesAside();
  void rollback();
  // The condition on a row n of the card file that it was there before and
  // equals the row v being inserted.
  QString sameCardAsRow() const;
  QSqlQuery* statementFor(std::size_t rows);

  CardStore& store_;
  bool open_ = false;  // in the transaction
  // Which rows of the card file were there before begin(): "n.id <= 1000"
  // (cards above it are this import's own); empty when there were none, so
  // that nothing needs looking up.
  QString before_;
  std::vector<NatalCard> pending_;
  std::unique_ptr<QSqlQuery> full_;  // for a whole batch of pending cards
  std::unique_ptr<QSqlQuery> tail_;  // for a shorter one, of tailRows_ cards
  std::size_t tailRows_ = 0;
  std::unique_ptr<QSqlQuery> one_;  // for a card with groups
  std::unique_ptr<BulkLoad> copy_;  // the bulk load under way, if any
  bool staged_ = false;             // copying to the transaction's own table
  std::uint64_t added_ = 0;
  std::uint64_t skipped_ = 0;
  // Cards written from which on the import counts as large.
  std::uint64_t largeFrom_ = 0;
  bool askedAside_ = false;       // setIndexesAside() was tried
  std::vector<Structure> aside_;  // dropped until commit() makes them again
  bool hadFullText_ = false;      // the store's full-text index before they were
};

}  // namespace zentarile::store
