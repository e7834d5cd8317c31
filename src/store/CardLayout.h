// The layouts of the card file, numbered: each adds to the one before, and
// one list of steps brings any older card file up to this program's.
//
//   1  the fifteen columns of the first card file, Year to Comment
//   2  + BirthDate, BirthTime: a card can be reopened and its chart computed again
//   3  + BirthZone: the place of birth, for the summer time there
//   4  + OldStyle: the date is of the old style
//   5  + SearchText: each card's columns folded into one text, found through
//      a full-text index (SQLite's FTS5, PostgreSQL's pg_trgm), with an index
//      per column a window sorts by, one of birth dates and times that finds
//      the cards an import already has, and on a server a trigger that tells
//      the sessions that listen of every change
//   6  + natal_cards_groups: the named groups each card belongs to
//      ("Семья Ивановых"), a row per card and group, with an index that
//      finds a card's groups; a card deleted takes its rows with it,
//      whoever deletes it (a trigger: SQLite's foreign keys hold only on
//      connections that turn them on), deleting a group deletes no card
//
// The card file records its version (SQLite: PRAGMA user_version; a server:
// the table's comment, "Zentarile card file, layout 6"); one that records
// none has the layout its columns show. Opening to save cards runs each
// step the card file lacks, once, in one transaction, and makes whatever
// structure of the list below is missing (an index lost to a failed import,
// say). Before the first step that changes a SQLite file that was there, a
// copy of it is kept beside it: natal_cards.sqlite.before-v5 for the file
// as it was before it became layout 5. It stays until its owner removes it.
//
// A card file of a layout above kLayoutVersion was made by a newer program:
// it is read as far as this program knows it, and never written.
//
// Internal to the store; not part of its interface.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>
#include <vector>

#include "store/NatalCard.h"

namespace zentarile::store {

inline constexpr int kLayoutVersion = 6;

// What a step adds beside the card columns.
enum class LayoutAddition {
  None,
  SearchText,  // the column SearchText, made and filled by the step to 5
  Groups,      // the table natal_cards_groups
};

// One step: the layout it brings the card file to, and what it adds.
struct LayoutStep {
  int version;
  std::initializer_list<CardColumn> columns;
  LayoutAddition adds = LayoutAddition::None;
};

inline constexpr LayoutStep kLayoutSteps[] = {
    {2, {CardColumn::BirthDate, CardColumn::BirthTime}},
    {3, {CardColumn::BirthZone}},
    {4, {CardColumn::OldStyle}},
    {5, {}, LayoutAddition::SearchText},
    {6, {}, LayoutAddition::Groups},
};

// What the table looks like, as the store found it: each column quoted as
// the table spells it (empty when the table lacks it), the key and the
// search text, and whether the groups' table is there.
struct TableShape {
  std::array<QString, kCardColumnCount> columns;
  QString key;          // empty when rows have none
  QString search;       // SearchText, quoted; empty when the table lacks it
  bool groups = false;  // natal_cards_groups is there

  // Rows have a key of their own, which a membership can name: not none,
  // nor SQLite's rowid, which a VACUUM may give another card.
  bool hasOwnKey() const { return !key.isEmpty() && key != QLatin1String("rowid"); }

  const QString& operator[](CardColumn column) const {
    return columns[static_cast<std::size_t>(column)];
  }
  // The fifteen columns every card file has are all there.
  bool hasFifteen() const;
};

// The layout a table has by its columns (and the groups' table), for one
// that records no version: the highest step whose additions it holds, and
// those of every step before. A table without a key of its own keeps no
// groups, and counts as having what the step to 6 would add.
int layoutOfColumns(const TableShape& shape);

// The statement that makes natal_cards_groups, a row per card and group,
// found by group (its key) and by card (an index of the structure list);
// each database's own trigger removes a deleted card's rows.
QString groupsTableStatement();

// The type of a column of each kind, and of the search text: texts default
// to empty, so that rows written by other programs never read as null; the
// place of birth, the old-style mark and the search text are NULL where a
// card has none (saved without a place, before the mark, by a program that
// did not know the search text).
QString columnType(ColumnKind kind);
QString searchColumnType();

// One thing the card file keeps beside its table: an index, the full-text
// index with the triggers that fill it, the trigger that tells others of
// changes. It is there when the catalog shows all of `names`.
struct Structure {
  QString what;  // what it is for, for `cards check`: "the index of family names"
  QStringList names;
  QStringList make;  // the statements that make it, in order
  QStringList drop;  // and that remove it
  // A large import drops it and makes it again before it commits.
  bool setAside = false;
  // Made only where the database allows it (PostgreSQL's pg_trgm, SQLite's
  // FTS5): the statements of `needs` are tried first, and a refusal leaves
  // the card file without it, as `missingNote` says.
  QStringList needs;
  QString missingNote;
};

// The structures every card file of this layout has whatever its database:
// the birth index, an index per sortable column, the index of cards
// without a search text, the index of each card's groups. A table without
// a key gets none.
std::vector<Structure> commonStructures(const TableShape& shape);

}  // namespace zentarile::store
