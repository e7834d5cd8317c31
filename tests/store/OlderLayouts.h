// The card file's layouts of before, as the programs of their day made
// them: literal statements, written down once, never made from today's
// column table, so that they stay what those files really hold.
//
//   makeOlderLayout(*db_, 3);  // natal_cards with a place of birth, before the old-style mark
//
//   1  the fifteen columns, as another program made them (texts, no key)
//   2  the program's first card file: a key, the fifteen, BirthDate, BirthTime
//   3  + BirthZone
//   4  + OldStyle
//   5  + SearchText, the full-text index, the sort, birth and unsearched
//      indexes, and on a server the change trigger; no version recorded
//      (the program of layout 5 recorded it: recordLayoutVersion())
#pragma once

#include <QString>
#include <QStringList>

#include "TestDatabase.h"

namespace zentarile::test {

inline constexpr int kOldestLayout = 1;
inline constexpr int kNewestOlderLayout = 5;

// The statements that made the layout `version` on the backend.
QStringList olderLayout(Backend backend, int version);

// Drops natal_cards and what belongs to it, and makes it as `version` had it.
void makeOlderLayout(TestDatabase& db, int version);

// Records the layout's version as the program of that layout did (SQLite's
// user_version, a server's comment on the table).
void recordLayoutVersion(TestDatabase& db, int version);

}  // namespace zentarile::test
