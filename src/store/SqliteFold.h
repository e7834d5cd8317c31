// The search's folding inside SQLite, whose own lower() knows only ASCII:
// a card file without a search text is searched column by column through
// zentarile_fold(column), which folds as foldForSearch() does.
//
//   addSqliteFold(db);  // once per connection
//   "SELECT ... WHERE zentarile_fold(\"Name\") LIKE '%петр%'"
//
// Internal to the store; not part of its interface.
#pragma once

class QSqlDatabase;

namespace zentarile::store {

inline constexpr const char* kSqliteFoldFunction = "zentarile_fold";

// Adds the function to the connection; false when the SQLite that Qt's
// driver uses cannot be reached (the search then folds ASCII letters only).
bool addSqliteFold(const QSqlDatabase& db);

}  // namespace zentarile::store
