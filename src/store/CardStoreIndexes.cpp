// The search text and the indexes that let a window show a card file of a
// million cards a page at a time: an index per column it sorts by, and the
// folded search text of every card, found through a full-text index of
// trigrams (SQLite's FTS5, PostgreSQL's pg_trgm) so that any part of a word
// is found without reading every card.
//
// They are made when a card file is opened to save cards, old card files
// too, all in one transaction: a card file has all of them or none. Cards
// that another program added without a search text get theirs at the next
// such opening (an index of those rows alone finds them at once). A card file
// that cannot take them (read-only, a table of another owner, a full disk)
// stays as it was and is searched column by column.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "store/CardStore.h"
#include "store/StoreSql.h"

namespace zentarile::store {
namespace {

// Made last: when it is there, everything above it is too.
constexpr const char* kUnsearchedIndex = "natal_cards_unsearched";
constexpr const char* kFullTextTable = "natal_cards_search";
constexpr const char* kIndexExists =
    "SELECT count(*) FROM sqlite_master WHERE type IN ('index', 'table') AND name = ?";
constexpr const char* kIndexExistsPostgres =
    "SELECT count(*) FROM pg_indexes WHERE tablename = 'natal_cards' AND indexname = ?";
constexpr const char* kAnyUnsearched = "SELECT 1 FROM natal_cards WHERE %1 IS NULL LIMIT 1";
constexpr const char* kAddSearchColumn = "ALTER TABLE natal_cards ADD COLUMN \"%1\" TEXT";
// Cards without a search text are read and given one in slices, so that no
// statement reads the table while another one writes it.
constexpr int kSlice = 5000;
constexpr const char* kUnsearchedSlice = "%1 WHERE %2 IS NULL LIMIT %3";
constexpr const char* kSetSearch = "UPDATE natal_cards SET %1 = ? WHERE %2 = ?";

// SQLite keeps the full-text index beside the table, filled by triggers
// whoever changes the table; the text itself is written with each card.
constexpr const char* kCreateFullText =
    "CREATE VIRTUAL TABLE natal_cards_search USING fts5(%1, content='natal_cards', "
    "content_rowid='%2', tokenize='trigram')";
constexpr const char* kFillFullText =
    "INSERT INTO natal_cards_search (natal_cards_search) VALUES ('rebuild')";
constexpr const char* kFullTextTriggers[] = {
    "CREATE TRIGGER natal_cards_search_insert AFTER INSERT ON natal_cards BEGIN "
    "INSERT INTO natal_cards_search (rowid, %1) VALUES (new.%2, new.%1); END",
    "CREATE TRIGGER natal_cards_search_delete AFTER DELETE ON natal_cards BEGIN "
    "INSERT INTO natal_cards_search (natal_cards_search, rowid, %1) "
    "VALUES ('delete', old.%2, old.%1); END",
    "CREATE TRIGGER natal_cards_search_update AFTER UPDATE OF %1 ON natal_cards BEGIN "
    "INSERT INTO natal_cards_search (natal_cards_search, rowid, %1) "
    "VALUES ('delete', old.%2, old.%1); "
    "INSERT INTO natal_cards_search (rowid, %1) VALUES (new.%2, new.%1); END",
};
// PostgreSQL: trigrams where the server has pg_trgm and lets us use it; the
// savepoint keeps a refusal from ending the transaction.
constexpr const char* kTrigramSavepoint = "SAVEPOINT trigrams";
constexpr const char* kTrigramExtension = "CREATE EXTENSION IF NOT EXISTS pg_trgm";
constexpr const char* kTrigramIndex =
    "CREATE INDEX IF NOT EXISTS natal_cards_search_trgm ON natal_cards USING gin (%1 "
    "gin_trgm_ops)";
constexpr const char* kTrigramRelease = "RELEASE SAVEPOINT trigrams";
constexpr const char* kTrigramRollback = "ROLLBACK TO SAVEPOINT trigrams";
constexpr const char* kDropTrigramIndex = "DROP INDEX IF EXISTS natal_cards_search_trgm";

// Set aside for a large import; a server's other sessions then wait for it.
constexpr const char* kDropSavepoint = "SAVEPOINT set_aside";
constexpr const char* kDropRelease = "RELEASE SAVEPOINT set_aside";
constexpr const char* kDropRollback = "ROLLBACK TO SAVEPOINT set_aside";
constexpr const char* kDropFullText[] = {
    "DROP TRIGGER IF EXISTS natal_cards_search_insert",
    "DROP TRIGGER IF EXISTS natal_cards_search_delete",
    "DROP TRIGGER IF EXISTS natal_cards_search_update",
    "DROP TABLE IF EXISTS natal_cards_search",
};
constexpr const char* kDropIndex = "DROP INDEX IF EXISTS %1";

// SQLite's indexes end with the rowid of their own accord, and name it nowhere.
constexpr const char* kSortIndex = "CREATE INDEX IF NOT EXISTS %1 ON natal_cards (%2%3)";
constexpr const char* kCreateUnsearched =
    "CREATE INDEX IF NOT EXISTS natal_cards_unsearched ON natal_cards (%1) WHERE %1 IS NULL";

// The index that sorts by a column: natal_cards_by_familyname.
QString sortIndexName(const CardColumnSpec& column) {
  return QStringLiteral("natal_cards_by_%1")
      .arg(QString::fromLatin1(column.name).toLower().remove(u' '));
}

}  // namespace

QString sortExpression(const QString& quotedColumn, CardColumn column, const QString& direction) {
  const QString suffix = direction.isEmpty() ? QString() : QLatin1Char(' ') + direction;
  // The day sign keeps its number: "2" before "10".
  if (column == CardColumn::Day)
    return QStringLiteral("length(%1)%2, %1%2").arg(quotedColumn, suffix);
  return quotedColumn + suffix;
}

bool CardStore::indexExists(const char* name) const {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare(QLatin1String(sqlite() ? kIndexExists : kIndexExistsPostgres));
  query.addBindValue(QLatin1String(name));
  return execPatiently(query) && query.next() && query.value(0).toInt() > 0;
}

void CardStore::prepareSearch(OpenMode mode) {
  fullText_ = false;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  if (sqlite()) fullText_ = indexExists(kFullTextTable);
  // Opened to be read, or not ours to change: searched as it is.
  if (mode == OpenMode::Existing || !readOnly_.isEmpty() || key_.isEmpty()) return;
  const bool ready = !search_.isEmpty() && indexExists(kUnsearchedIndex);
  if (ready) {
    QSqlQuery unsearched(db);
    if (!execPatiently(unsearched, QString::fromLatin1(kAnyUnsearched).arg(search_)) ||
        !unsearched.next())
      return;
  }
  const QString before = search_;
  const Expected<Done> made = inTransaction([&] { return makeSearchReady(!before.isEmpty()); });
  if (!made) {
    // Nothing of it stays: the card file is as it was, searched column by column.
    search_ = before;
    fullText_ = sqlite() && indexExists(kFullTextTable);
    insert_.reset();
    return;
  }
  insert_.reset();  // prepared before the search column came
}

Expected<Done> CardStore::makeSearchReady(bool hasColumn) {
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  const QString doing = QCoreApplication::translate("CardFile", "Cannot write to the card file");
  QSqlQuery run(db);
  const auto exec = [&](const QString& sql) -> Expected<Done> {
    if (!execPatiently(run, sql)) return failure(doing, run);
    return Done{};
  };
  if (!hasColumn) {
    if (auto added = exec(QString::fromLatin1(kAddSearchColumn).arg(QLatin1String(kSearchColumn)));
        !added)
      return added;
    search_ = db.driver()->escapeIdentifier(QLatin1String(kSearchColumn), QSqlDriver::FieldName);
  }
  // Every card without a search text gets one.
  std::vector<CardColumn> present;
  const QString select =
      QString::fromLatin1(kUnsearchedSlice).arg(selectColumns(&present), search_).arg(kSlice);
  QSqlQuery update(db);
  if (!update.prepare(QString::fromLatin1(kSetSearch).arg(search_, key_)))
    return failure(doing, update);
  while (true) {
    QSqlQuery slice(db);
    slice.setForwardOnly(true);
    if (!execPatiently(slice, select)) return failure(doing, slice);
    std::vector<std::pair<qint64, QString>> texts;
    while (slice.next()) {
      const NatalCard card =
          cardFromRow(slice, present, [](CardColumn, QString text) { return text; });
      texts.emplace_back(card.id, cardSearchText(card));
    }
    if (slice.lastError().isValid()) return failure(doing, slice);
    if (texts.empty()) break;
    for (const auto& [id, text] : texts) {
      update.bindValue(0, text);
      update.bindValue(1, id);
      if (!execPatiently(update)) return failure(doing, update);
    }
  }
  return makeWindowIndexes(doing);
}

Expected<Done> CardStore::makeWindowIndexes(const QString& doing, const QString& outcome) {
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery run(db);
  const auto exec = [&](const QString& sql) -> Expected<Done> {
    if (!execPatiently(run, sql)) return failure(doing, run, outcome);
    return Done{};
  };
  // The search's index.
  const QString keyName = key_.startsWith(u'"') ? key_.mid(1, key_.size() - 2) : key_;
  if (sqlite() && !fullText_) {
    QSqlQuery create(db);
    // An SQLite without FTS5 searches the column itself.
    if (execPatiently(create, QString::fromLatin1(kCreateFullText).arg(search_, keyName))) {
      for (const char* trigger : kFullTextTriggers) {
        if (auto made = exec(QString::fromLatin1(trigger).arg(search_, key_)); !made) return made;
      }
      if (auto filled = exec(QLatin1String(kFillFullText)); !filled) return filled;
      fullText_ = true;
    } else if (!create.lastError().databaseText().contains(QLatin1String("fts5"))) {
      return failure(doing, create, outcome);
    }
  } else if (!sqlite()) {
    if (auto saved = exec(QLatin1String(kTrigramSavepoint)); !saved) return saved;
    QSqlQuery trigrams(db);
    const bool made = execPatiently(trigrams, QLatin1String(kTrigramExtension)) &&
                      execPatiently(trigrams, QString::fromLatin1(kTrigramIndex).arg(search_));
    if (auto ended = exec(QLatin1String(made ? kTrigramRelease : kTrigramRollback)); !ended)
      return ended;
  }
  // An index per column the window sorts by, equal keys newest first.
  for (const CardColumnSpec& c : kCardColumnSpecs) {
    if (quoted(c.column).isEmpty()) continue;
    const QString name = sortIndexName(c);
    const QString tail =
        key_ == QLatin1String("rowid") ? QString() : QStringLiteral(", %1 DESC").arg(key_);
    if (auto made = exec(QString::fromLatin1(kSortIndex)
                             .arg(name, sortExpression(quoted(c.column), c.column), tail));
        !made)
      return made;
  }
  return exec(QString::fromLatin1(kCreateUnsearched).arg(search_));
}

Expected<bool> CardStore::setWindowIndexesAside(const QString& doing, const QString& outcome) {
  if (search_.isEmpty() || key_.isEmpty()) return false;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery run(db);
  QStringList drops;
  if (sqlite()) {
    if (fullText_)
      for (const char* drop : kDropFullText) drops << QLatin1String(drop);
  } else {
    drops << QLatin1String(kDropTrigramIndex);
  }
  for (const CardColumnSpec& c : kCardColumnSpecs) {
    if (!quoted(c.column).isEmpty()) drops << QString::fromLatin1(kDropIndex).arg(sortIndexName(c));
  }
  // A server's table that others are reading waits for them, and one that
  // is not ours to change refuses: the import then goes on with the indexes.
  if (!sqlite() && !execPatiently(run, QLatin1String(kDropSavepoint)))
    return failure(doing, run, outcome);
  for (const QString& drop : drops) {
    if (execPatiently(run, drop)) continue;
    if (sqlite()) return failure(doing, run, outcome);  // the transaction is still whole: say why
    QSqlQuery undo(db);
    if (!execPatiently(undo, QLatin1String(kDropRollback))) return failure(doing, run, outcome);
    return false;
  }
  if (!sqlite() && !execPatiently(run, QLatin1String(kDropRelease)))
    return failure(doing, run, outcome);
  fullText_ = false;
  return true;
}

}  // namespace zentarile::store
