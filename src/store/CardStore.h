// The card file: the table natal_cards in a SQLite file or on a PostgreSQL
// server, named by a StoreUrl.
//
//   CardStore store(*StoreUrl::parse("sqlite:/tmp/cards.sqlite"));
//   if (auto opened = store.open(); !opened) show(opened.error());
//   Expected<qint64> id = store.append(card);    // one new row, or an error
//   store.setText(*id, CardColumn::Name, "Анна");
//   Expected<std::vector<NatalCard>> all = store.cards();  // oldest first
//
// Opening creates the file, its folder and the table when they are missing,
// and gives up on a server after 5 seconds; the chart never waits for it.
// Every statement is prepared with bound values, and every change is one
// transaction: an error or a killed process leaves no partial row.
//
// A table that someone else created works when it has the fifteen columns
// (found without regard to letter case): without BirthDate and BirthTime the
// append writes the fifteen and nothing else; without a key column (possible
// on PostgreSQL; SQLite rows always have one) cards can be read and added but
// not edited or deleted.
//
// Errors come back as plain sentences. The append's own, for a table that is
// not open or lacks a column, are those of the card file's first version:
//   "ADOTable1: Cannot perform this operation on a closed dataset"
//   "ADOTable1: Field 'Family Name' not found"
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "Expected.h"
#include "NatalCard.h"
#include "StoreUrl.h"

class QSqlQuery;

namespace zentarile::store {

// The success of an operation that yields nothing.
struct Done {};

inline constexpr int kConnectTimeoutSeconds = 5;

class CardStore {
 public:
  explicit CardStore(StoreUrl url);
  ~CardStore();
  CardStore(const CardStore&) = delete;
  CardStore& operator=(const CardStore&) = delete;

  const StoreUrl& url() const { return url_; }

  // Connects and opens the table; again after a failure, closes and retries.
  Expected<Done> open();
  bool isOpen() const { return open_; }
  void close();

  // True when the table has BirthDate and BirthTime, so new cards can be reopened.
  bool hasBirthColumns() const;
  // True when rows can be addressed for editing and deleting.
  bool canEdit() const { return !key_.isEmpty(); }

  // Appends the card as one new row (its id is ignored) and returns the new
  // row's key (0 when the table has none).
  Expected<qint64> append(const NatalCard& card);
  // Appends all cards in one transaction: all of them or none.
  Expected<Done> appendAll(const std::vector<NatalCard>& cards);

  // Every card, oldest first.
  Expected<std::vector<NatalCard>> cards();

  // Changes one editable column (Name, FamilyName, Comment, Owner) of a row.
  Expected<Done> setText(qint64 id, CardColumn column, const QString& value);
  Expected<Done> remove(qint64 id);

 private:
  Expected<Done> openTable();
  Expected<Done> readyToAppend() const;
  Expected<Done> inTransaction(const std::function<Expected<Done>()>& work);
  Expected<Done> insertRow(const NatalCard& card, qint64* id);
  Error failure(const QString& doing, const QSqlQuery& query) const;
  QString quoted(CardColumn column) const;

  StoreUrl url_;
  QString connection_;
  bool open_ = false;
  // Each column as the table spells it, quoted; empty when the table lacks it.
  std::array<QString, kCardColumns.size() + kBirthColumns.size()> columns_;
  QString key_;                        // key expression, empty when rows have none
  std::unique_ptr<QSqlQuery> insert_;  // prepared on first use after open
};

}  // namespace zentarile::store
