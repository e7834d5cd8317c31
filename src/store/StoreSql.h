// What the store's statements share, whichever database runs them: the one
// name of the table, the transaction's end, the places of bound values,
// and the database's own words for an error.
//
//   sql("SELECT count(*) FROM {cards} WHERE {cards}.%1 = ?").arg(key);
//   //  "SELECT count(*) FROM natal_cards WHERE natal_cards.id = ?"
//   sql("CREATE INDEX {cards}_birth ON {cards} (%1)");  // the index natal_cards_birth
//
// Internal to the store; not part of its interface.
#pragma once

#include <QString>
#include <cstddef>

#include "core/Expected.h"
#include "store/NatalCard.h"

class QSqlError;

namespace zentarile::store {

// The table of cards. Statements say {cards} for it (and for the start of
// the names of what belongs to it, {cards}_search); sql() puts it in.
inline constexpr const char* kTable = "natal_cards";
QString sql(const char* statement);

// The folded text a search looks in (CardSearch.h), kept beside each card.
inline constexpr const char* kSearchColumn = "SearchText";

// The groups each card belongs to, a row per card and group (CardLayout.h).
inline constexpr const char* kGroupsTable = "{cards}_groups";

// The answer of every call on a card file that is not open, in the card
// file's first version's words.
inline constexpr const char* kClosedMessage =
    "ADOTable1: Cannot perform this operation on a closed dataset";

inline constexpr const char* kCommit = "COMMIT";
inline constexpr const char* kRollback = "ROLLBACK";

// What a column is sorted by, each part followed by `direction` ("ASC",
// "DESC", or nothing in an index): the day sign by its number, "2" before "10".
QString sortExpression(const QString& quotedColumn, CardColumn column,
                       const QString& direction = {});

// "?, ?, ?": the places of `count` bound values.
QString placeholders(int count);

// An error of one finished sentence.
Error sentence(const QString& text);

// The database's own words for an error, first line only, without the
// driver's additions ("Unable to fetch row", "QPSQL: ...").
QString databaseText(const QSqlError& error);

// `text` without the severity libpq puts before a server's message
// ("FATAL:  the database system is shutting down").
QString withoutSeverity(QString text);

}  // namespace zentarile::store
