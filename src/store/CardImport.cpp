#include "store/CardImport.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>

#include "store/Dialect.h"
#include "store/StoreSql.h"

namespace zentarile::store {
namespace {

// Rows per INSERT: 17 values each stays far below both databases' limits on
// bound values (SQLite 32,766, PostgreSQL 65,535), and each statement is big
// enough that the round trips no longer count.
constexpr std::size_t kRowsPerStatement = 200;

// Each row of VALUES (or of the table the rows were copied to) starts with
// its place in the import, so that the cards keep their order whatever plan
// the database picks; the card's own values follow. A row equal to one there
// before is left out.
constexpr const char* kInsert =
    "INSERT INTO {cards} (%1) SELECT %2 FROM %3 AS v%4 ORDER BY v.column1";
// A server's card file that has cards takes the new ones first into a table
// of the transaction's own, by COPY, and from there in one statement.
constexpr const char* kStaging = "{cards}_import";
constexpr const char* kCreateStaging =
    "CREATE TEMP TABLE {cards}_import (column1 BIGINT, %1) ON COMMIT DROP";
constexpr const char* kDropThereBefore =
    "DELETE FROM {cards}_import AS v WHERE EXISTS (SELECT 1 FROM {cards} AS n WHERE %1)";
constexpr const char* kNotThereBefore = " WHERE NOT EXISTS (SELECT 1 FROM {cards} AS n WHERE %1)";
constexpr const char* kDropStaging = "DROP TABLE {cards}_import";
constexpr const char* kLastKey = "SELECT max(%1) FROM {cards}";
// The key of the row inserted, for a card with groups.
constexpr const char* kReturning = " RETURNING %1";
// A card with groups that was there before gives its groups to the card,
// or cards, it equals.
constexpr const char* kJoinThereBefore =
    "INSERT INTO {cards}_groups (card_id, group_name) SELECT n.%1, ? FROM %2 AS v, {cards} AS n "
    "WHERE %3 ON CONFLICT DO NOTHING";
constexpr const char* kAnyCard = "SELECT 1 FROM {cards} LIMIT 1";
// An import this large, or a sixteenth of the cards already there if that is
// more, writes faster with the window's indexes set aside and made again at
// the end: keeping a dozen indexes and the full-text index up row by row
// costs the import several times what making them afresh does.
constexpr std::uint64_t kLargeImport = 1000;
constexpr std::uint64_t kLargeShareOfBefore = 16;
constexpr const char* kDoing = QT_TRANSLATE_NOOP("CardFile", "Cannot import the cards");
constexpr const char* kNothingImported = "; nothing was imported.";

// columnN, the name of the VALUES (or staged) column of the card's value at
// `position` (from 0); column1 is the row's place in the import.
QString valuesName(int position) {
  return QStringLiteral("column%1").arg(position + 2);
}

// A yes-or-no column: a bound value or a copied column is taken as text
// unless the database is told it is a boolean.
bool isFlag(const CardColumnInfo& c) {
  return c.kind == ColumnKind::Owner || c.kind == ColumnKind::Style;
}

// v.columnN, the same column in the statement that inserts the rows.
QString valuesColumn(int position) {
  return QStringLiteral("v.") + valuesName(position);
}

}  // namespace

CardImport::CardImport(CardStore& store) : store_(store) {}

CardImport::~CardImport() {
  rollback();
}

Expected<std::unique_ptr<CardImport>> CardImport::begin(CardStore& store,
                                                        const std::function<void()>& waiting) {
  if (Expected<Done> ready = store.readyToAppend(kDoing); !ready) return Error{ready.error()};
  std::unique_ptr<CardImport> import(new CardImport(store));
  if (Expected<Done> started = import->start(waiting); !started) return Error{started.error()};
  return import;
}

Expected<Done> CardImport::start(const std::function<void()>& waiting) {
  const Dialect& dialect = *store_.dialect_;
  QSqlDatabase db = dialect.database();
  QSqlQuery begin(db);
  // The import lock is taken before anything is looked at, so that two
  // imports at once give what one after the other gives.
  if (!dialect.beginImport(begin, waiting)) {
    open_ = true;  // whatever of the transaction began is rolled back
    return fail(begin);
  }
  open_ = true;
  QSqlQuery last(db);
  const QString& key = store_.shape_.key;
  if (!dialect.exec(last, key.isEmpty() ? sql(kAnyCard) : sql(kLastKey).arg(key)))
    return fail(last);
  largeFrom_ = kLargeImport;
  if (last.next() && !last.value(0).isNull()) {
    if (!key.isEmpty())
      largeFrom_ = std::max<std::uint64_t>(
          kLargeImport,
          static_cast<std::uint64_t>(last.value(0).toLongLong()) / kLargeShareOfBefore);
    before_ = key.isEmpty() ? QStringLiteral("1 = 1")
                            : QStringLiteral("n.%1 <= %2").arg(key).arg(last.value(0).toLongLong());
  }
  last.finish();
  if (!key.isEmpty() && dialect.hasBulkLoad()) {
    if (Expected<Done> copying = startCopy(); !copying || copy_) return copying;
  }
  pending_.reserve(kRowsPerStatement);
  return Done{};
}

Expected<Done> CardImport::startCopy() {
  const Dialect& dialect = *store_.dialect_;
  QSqlDatabase db = dialect.database();
  QString into = QLatin1String(kTable);
  QString columns = store_.insertColumns();
  if (before_.isEmpty()) {
    // Into an empty card file the cards go straight into the table: there
    // is nothing to compare them with, and the window's indexes are made
    // once, at the end.
    if (Expected<Done> aside = setIndexesAside(); !aside) return aside;
  } else {
    QStringList staging;
    int position = 0;
    for (const CardColumnInfo& c : kCardColumnTable) {
      if (!store_.writes(c)) continue;
      const bool flag = isFlag(c);
      staging << valuesName(position++) +
                     (flag ? QLatin1String(" BOOLEAN") : QLatin1String(" TEXT"));
    }
    if (store_.hasSearchText()) staging << valuesName(position) + QLatin1String(" TEXT");
    QSqlQuery create(db);
    if (!dialect.exec(create, sql(kCreateStaging).arg(staging.join(QLatin1String(", ")))))
      return fail(create);
    create.finish();
    into = sql(kStaging);
    columns.clear();
    staged_ = true;
  }
  Expected<std::unique_ptr<BulkLoad>> copy = dialect.startBulkLoad(into, columns);
  if (!copy) return failBecause(QString::fromStdString(copy.error()));
  copy_ = std::move(copy.value());
  if (!copy_) staged_ = false;  // no bulk load to be had: inserted as anywhere else
  return Done{};
}

Expected<Done> CardImport::copyRow(const NatalCard& card) {
  // Counted as added until the card file says which were there before.
  ++added_;
  if (staged_) copy_->text(QString::number(added_));
  store_.eachValue(card, [this](const QVariant& value) {
    if (value.isNull()) {
      copy_->null();
    } else if (value.typeId() == QMetaType::Bool) {
      copy_->flag(value.toBool());
    } else {
      copy_->text(value.toString());
    }
  });
  copy_->endRow();
  if (Expected<Done> sent = copy_->sendSome(); !sent)
    return failBecause(QString::fromStdString(sent.error()));
  return Done{};
}

QString CardImport::sameCardAsRow() const {
  // The texts that make two cards the same person's. Birth date and time
  // come first and as they are, so that the index on them finds the few
  // candidates; the rest may be NULL in tables written by other programs,
  // where a card reads them as empty.
  QStringList same{before_};
  int position = 0;
  for (const CardColumnInfo& c : kCardColumnTable) {
    if (!store_.writes(c)) continue;
    const QString column = QStringLiteral("n.") + store_.quoted(c.column);
    const QString value = valuesColumn(position++);
    const bool identifies =
        c.kind == ColumnKind::Personal || c.kind == ColumnKind::Owner ||
        (store_.hasBirthColumns() ? c.kind != ColumnKind::Chart : c.kind == ColumnKind::Chart);
    if (!identifies) continue;
    if (c.kind == ColumnKind::Birth || c.kind == ColumnKind::Owner) {
      same << QStringLiteral("%1 = %2").arg(column, value);
    } else if (c.kind == ColumnKind::Style) {
      // The same date in the other calendar is another day; NULL is the new style.
      same << QStringLiteral("COALESCE(%1, FALSE) = COALESCE(%2, FALSE)").arg(column, value);
    } else {
      same << QStringLiteral("COALESCE(%1, '') = COALESCE(%2, '')").arg(column, value);
    }
  }
  return same.join(QLatin1String(" AND "));
}

Expected<Done> CardImport::add(const NatalCard& card) {
  if (!open_) return Error{"Cannot import the cards: the import is over"};
  if (Expected<Done> kept = store_.canKeep(card); !kept) return kept;
  if (!card.groups.isEmpty()) return addWithGroups(card);
  if (copy_) return copyRow(card);
  pending_.push_back(card);
  if (pending_.size() < kRowsPerStatement) return Done{};
  return flush();
}

QString CardImport::rowPlaces() const {
  // A server takes a bound value in VALUES as text; the owner flag and the
  // old-style mark say they are not.
  QStringList places;
  for (const CardColumnInfo& c : kCardColumnTable) {
    if (!store_.writes(c)) continue;
    places << (isFlag(c) ? store_.dialect_->flagPlace() : QStringLiteral("?"));
  }
  if (store_.hasSearchText()) places << QStringLiteral("?");  // the card's search text, last
  return places.join(QLatin1String(", "));
}

Expected<Done> CardImport::endCopy() {
  if (!copy_) return Done{};
  const Expected<Done> copied = copy_->finish();
  copy_.reset();
  if (!copied) return failBecause(QString::fromStdString(copied.error()));
  if (!staged_) return Done{};
  if (Expected<Done> inserted = insertStaged(); !inserted) return inserted;
  staged_ = false;
  QSqlQuery drop(store_.dialect_->database());
  if (!store_.dialect_->exec(drop, sql(kDropStaging))) return fail(drop);
  return Done{};
}

Expected<Done> CardImport::addWithGroups(const NatalCard& card) {
  // The cards before it go first, so that the card file keeps the file's
  // order; a bulk load under way ends, and the rest of the import inserts.
  if (Expected<Done> copied = endCopy(); !copied) return copied;
  if (Expected<Done> flushed = flush(); !flushed) return flushed;
  const Dialect& dialect = *store_.dialect_;
  const QString one = QStringLiteral("(VALUES (1, %1))").arg(rowPlaces());
  if (!one_) {
    one_ = std::make_unique<QSqlQuery>(dialect.database());
    one_->prepare(insertFrom(one, true) + QString::fromLatin1(kReturning).arg(store_.shape_.key));
  }
  if (one_->lastError().isValid()) return fail(*one_);
  store_.bindCard(*one_, 0, card);
  if (!dialect.exec(*one_)) return fail(*one_);
  const bool inserted = one_->next();
  const qint64 id = inserted ? one_->value(0).toLongLong() : 0;
  one_->finish();
  const QString doing = QCoreApplication::translate("CardFile", kDoing);
  if (inserted) {
    ++added_;
    if (Expected<Done> joined = store_.joinGroups(id, card.groups, doing); !joined)
      return failWith(Error{joined.error()});
  } else {
    ++skipped_;
    QSqlQuery join(dialect.database());
    if (!join.prepare(sql(kJoinThereBefore).arg(store_.shape_.key, one, sameCardAsRow())))
      return fail(join);
    for (const QString& group : card.groups) {
      join.bindValue(0, group);
      store_.bindCard(join, 1, card);
      if (!dialect.exec(join)) return fail(join);
    }
  }
  if (!askedAside_ && added_ >= largeFrom_) return setIndexesAside();
  return Done{};
}

QSqlQuery* CardImport::statementFor(std::size_t rows) {
  const bool full = rows == kRowsPerStatement;
  std::unique_ptr<QSqlQuery>& statement = full ? full_ : tail_;
  // A shorter batch comes at the end, and before each card with groups:
  // each of its own length.
  if (statement && (full || tailRows_ == rows)) return statement.get();
  if (!full) tailRows_ = rows;
  const QString row = rowPlaces();
  QStringList values;
  for (std::size_t i = 0; i < rows; ++i) values << QStringLiteral("(%1, %2)").arg(i + 1).arg(row);
  statement = std::make_unique<QSqlQuery>(store_.dialect_->database());
  statement->prepare(
      insertFrom(QStringLiteral("(VALUES %1)").arg(values.join(QLatin1String(", "))), true));
  return statement.get();
}

QString CardImport::insertFrom(const QString& rows, bool leaveOutThereBefore) const {
  QStringList selected;
  for (int i = 0; i < store_.insertColumnCount(); ++i) selected << valuesColumn(i);
  const QString where = before_.isEmpty() || !leaveOutThereBefore
                            ? QString()
                            : sql(kNotThereBefore).arg(sameCardAsRow());
  return sql(kInsert).arg(store_.insertColumns(), selected.join(QLatin1String(", ")), rows, where);
}

Expected<Done> CardImport::insertStaged() {
  const Dialect& dialect = *store_.dialect_;
  // Those there before go first, so that the indexes are set aside only
  // when many cards are new.
  const std::uint64_t staged = added_;
  QSqlQuery there(dialect.database());
  if (!dialect.exec(there, sql(kDropThereBefore).arg(sameCardAsRow()))) return fail(there);
  skipped_ = static_cast<std::uint64_t>(std::max(0, there.numRowsAffected()));
  added_ = staged - skipped_;
  if (!askedAside_ && added_ >= largeFrom_) {
    if (Expected<Done> aside = setIndexesAside(); !aside) return aside;
  }
  QSqlQuery insert(dialect.database());
  if (!dialect.exec(insert, insertFrom(sql(kStaging), false))) return fail(insert);
  return Done{};
}

Expected<Done> CardImport::flush() {
  if (pending_.empty()) return Done{};
  QSqlQuery* insert = statementFor(pending_.size());
  if (insert->lastError().isValid()) return fail(*insert);
  const int count = store_.insertColumnCount();
  for (std::size_t i = 0; i < pending_.size(); ++i)
    store_.bindCard(*insert, static_cast<int>(i) * count, pending_[i]);
  if (!store_.dialect_->exec(*insert)) return fail(*insert);
  const auto written = static_cast<std::uint64_t>(std::max(0, insert->numRowsAffected()));
  insert->finish();
  added_ += written;
  skipped_ += pending_.size() - written;
  pending_.clear();
  if (!askedAside_ && added_ >= largeFrom_) return setIndexesAside();
  return Done{};
}

Expected<Done> CardImport::setIndexesAside() {
  askedAside_ = true;
  hadFullText_ = store_.fullText_;
  Expected<std::vector<Structure>> aside = store_.setWindowIndexesAside(
      QCoreApplication::translate("CardFile", kDoing), QLatin1String(kNothingImported));
  if (!aside) return failWith(Error{aside.error()});
  aside_ = std::move(*aside);
  // Prepared while the full-text triggers were there.
  full_.reset();
  tail_.reset();
  one_.reset();
  return Done{};
}

Expected<Done> CardImport::commit() {
  if (!open_) return Error{"Cannot import the cards: the import is over"};
  if (Expected<Done> flushed = flush(); !flushed) return flushed;
  if (copy_) {
    const Expected<Done> copied = copy_->finish();
    copy_.reset();
    if (!copied) return failBecause(QString::fromStdString(copied.error()));
  }
  if (staged_) {
    if (Expected<Done> inserted = insertStaged(); !inserted) return inserted;
  }
  if (!aside_.empty()) {
    // Made again in the transaction: if they cannot be, nothing was imported.
    if (Expected<Done> made =
            store_.remakeSetAside(aside_, QCoreApplication::translate("CardFile", kDoing),
                                  QLatin1String(kNothingImported));
        !made)
      return failWith(Error{made.error()});
  }
  QSqlQuery commit(store_.dialect_->database());
  if (!store_.dialect_->exec(commit, QLatin1String(kCommit))) return fail(commit);
  open_ = false;
  aside_.clear();
  return Done{};
}

Expected<Done> CardImport::fail(const QSqlQuery& query) {
  // The reason first: asking a lost connection later would see a rollback.
  return failWith(store_.failure(QCoreApplication::translate("CardFile", kDoing), query,
                                 QLatin1String(kNothingImported)));
}

Expected<Done> CardImport::failBecause(const QString& reason) {
  return failWith(sentence(QStringLiteral("%1: %2%3")
                               .arg(QCoreApplication::translate("CardFile", kDoing), reason,
                                    QLatin1String(kNothingImported))));
}

Expected<Done> CardImport::failWith(Error error) {
  rollback();
  added_ = 0;
  return error;
}

void CardImport::rollback() {
  full_.reset();
  tail_.reset();
  one_.reset();
  copy_.reset();  // ends a bulk load as failed, before the rollback
  if (!open_) return;
  open_ = false;
  store_.rollback();
  // The indexes set aside are back with the rollback.
  if (!aside_.empty()) store_.fullText_ = hadFullText_;
  aside_.clear();
}

}  // namespace zentarile::store
