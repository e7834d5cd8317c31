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
// Importing the same file twice adds nothing: a card equal in birth date,
// birth time, name, family name, comment and owner flag to one that was in
// the card file before begin() is skipped and counted. Cards within one
// import are not compared with each other: a card file may hold two equal
// cards, and exporting it and importing the file into an empty card file
// gives every one of them back. (In a table without birth columns the stored
// chart texts stand in for the birth date and time.)
//
// Cards are written a few hundred to one prepared statement, their values
// bound, so that 100,000 cards take seconds on SQLite and PostgreSQL alike.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/Expected.h"
#include "store/CardStore.h"
#include "store/NatalCard.h"

class QSqlQuery;

namespace zentarile::store {

class CardImport {
 public:
  // Begins the transaction and notes the cards already in the card file.
  static Expected<std::unique_ptr<CardImport>> begin(CardStore& store);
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
  Expected<Done> start();
  Expected<Done> flush();
  Expected<Done> fail(const QSqlQuery& query);
  void rollback();
  std::string identity(const NatalCard& card) const;
  QSqlQuery* statementFor(std::size_t rows);

  CardStore& store_;
  bool open_ = false;  // in the transaction
  std::unordered_set<std::string> before_;
  std::vector<NatalCard> pending_;
  std::unique_ptr<QSqlQuery> full_;  // for a whole batch of pending cards
  std::unique_ptr<QSqlQuery> tail_;  // for the last, shorter one
  std::uint64_t added_ = 0;
  std::uint64_t skipped_ = 0;
};

}  // namespace zentarile::store
