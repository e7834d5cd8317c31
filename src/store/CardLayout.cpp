/*
 * Works out which layout a table has from its columns, and builds the SQL for the indexes and the
 * groups' table kept beside it. It all comes from a TableShape: an empty name there means the
 * table lacks that column, and an index that needs it is left out of the list. No statement is run
 * here and no state is kept; the callers run what `make` and `drop` hold. An index's name stands
 * both in its name constant and in its CREATE statement, so the two must change together.
 */
#include "store/CardLayout.h"

#include <QCoreApplication>
#include <algorithm>

#include "store/StoreSql.h"

namespace zentarile::store {
namespace {

constexpr const char* kBirthIndex = "CREATE INDEX {cards}_birth ON {cards} (%1, %2)";
constexpr const char* kBirthIndexName = "{cards}_birth";
// SQLite's indexes end with the rowid of their own accord, and name it nowhere.
constexpr const char* kSortIndex = "CREATE INDEX %1 ON {cards} (%2%3)";
constexpr const char* kUnsearchedName = "{cards}_unsearched";
// A partial index: it holds only the rows whose search text is NULL, so it stays tiny while nearly
// every card has one.
constexpr const char* kUnsearched =
    "CREATE INDEX {cards}_unsearched ON {cards} (%1) WHERE %1 IS NULL";
constexpr const char* kDropIndex = "DROP INDEX IF EXISTS %1";
// A key of either database fits in a BIGINT (SQLite: an INTEGER).
constexpr const char* kMakeGroupsTable =
    "CREATE TABLE {cards}_groups (card_id BIGINT NOT NULL, group_name TEXT NOT NULL, "
    "PRIMARY KEY (group_name, card_id))";
constexpr const char* kGroupsIndexName = "{cards}_groups_card";
constexpr const char* kGroupsIndex = "CREATE INDEX {cards}_groups_card ON {cards}_groups (card_id)";

// The index that sorts by a column: natal_cards_by_familyname.
QString sortIndexName(const CardColumnInfo& column) {
  // Lower case and without spaces, the name can stand unquoted in CREATE and DROP, and equals what
  // PostgreSQL's catalog shows, which folds unquoted names to lower case.
  return sql("{cards}_by_%1").arg(QString::fromLatin1(column.name).toLower().remove(u' '));
}

Structure index(const QString& name, const QString& make, const QString& what) {
  Structure s;
  s.what = what;
  s.names << name;
  s.make << make;
  s.drop << QString::fromLatin1(kDropIndex).arg(name);
  return s;
}

}  // namespace

QString groupsTableStatement() {
  return sql(kMakeGroupsTable);
}

QString columnType(ColumnKind kind) {
  // The default is also what lets a NOT NULL column be added to a table that already has rows.
  if (kind == ColumnKind::Owner) return QStringLiteral("BOOLEAN NOT NULL DEFAULT FALSE");
  if (kind == ColumnKind::Zone) return QStringLiteral("TEXT");
  if (kind == ColumnKind::Style) return QStringLiteral("BOOLEAN");
  return QStringLiteral("TEXT NOT NULL DEFAULT ''");
}

QString searchColumnType() {
  return QStringLiteral("TEXT");
}

bool TableShape::hasFifteen() const {
  return std::all_of(kCardColumnTable.begin(), kCardColumnTable.end(),
                     [this](const CardColumnInfo& c) {
                       const bool later = c.kind == ColumnKind::Birth ||
                                          c.kind == ColumnKind::Zone || c.kind == ColumnKind::Style;
                       return later || !(*this)[c.column].isEmpty();
                     });
}

int layoutOfColumns(const TableShape& shape) {
  // Counting stops at the first step not wholly there, so a gap hides what lies above it: a table
  // with BirthDate, BirthTime and OldStyle but no BirthZone is layout 2.
  int layout = 1;
  for (const LayoutStep& step : kLayoutSteps) {
    // The steps to 5 and 6 list no columns, for which all_of() is true, so the two conditions
    // below decide alone.
    bool has = std::all_of(step.columns.begin(), step.columns.end(),
                           [&shape](CardColumn c) { return !shape[c].isEmpty(); });
    if (step.adds == LayoutAddition::SearchText) has = has && !shape.search.isEmpty();
    if (step.adds == LayoutAddition::Groups) has = has && (shape.groups || !shape.hasOwnKey());
    if (!has) break;
    layout = step.version;
  }
  return layout;
}

std::vector<Structure> commonStructures(const TableShape& shape) {
  std::vector<Structure> list;
  if (shape.key.isEmpty()) return list;
  const QString& date = shape[CardColumn::BirthDate];
  const QString& time = shape[CardColumn::BirthTime];
  if (shape.groups) {
    list.push_back(
        index(sql(kGroupsIndexName), sql(kGroupsIndex),
              QCoreApplication::translate("CardFile", "the index that finds a card's groups")));
  }
  if (!date.isEmpty() && !time.isEmpty()) {
    list.push_back(index(sql(kBirthIndexName), sql(kBirthIndex).arg(date, time),
                         QCoreApplication::translate(
                             "CardFile", "the index that finds the cards an import already has")));
  }
  // The sort indexes came with the search text, so a table without that column gets neither them
  // nor the index of unsearched cards.
  if (shape.search.isEmpty()) return list;
  // An index per column the window sorts by, equal keys newest first.
  const QString tail =
      shape.key == QLatin1String("rowid") ? QString() : QStringLiteral(", %1 DESC").arg(shape.key);
  for (const CardColumnInfo& c : kCardColumnTable) {
    if (shape[c.column].isEmpty()) continue;
    Structure sort = index(
        sortIndexName(c),
        sql(kSortIndex).arg(sortIndexName(c), sortExpression(shape[c.column], c.column), tail),
        QCoreApplication::translate("CardFile", "the index that sorts by %1")
            .arg(QLatin1String(c.name)));
    // Only the sort indexes are set aside here; the birth index must stay, as an import looks up
    // on it the cards already there.
    sort.setAside = true;
    list.push_back(sort);
  }
  list.push_back(index(sql(kUnsearchedName), sql(kUnsearched).arg(shape.search),
                       QCoreApplication::translate(
                           "CardFile", "the index of the cards saved without a search text")));
  return list;
}

}  // namespace zentarile::store
