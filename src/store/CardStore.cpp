/*
 * Appends, changes, deletes and reads cards over one database connection, with statements built
 * from the columns the table was found to have. A write first checks that the store is open and
 * its card file not newer than the program, then binds its values by position. The column list,
 * the count of places and the values of an INSERT all go by writes() in the order of
 * kCardColumnTable, which keeps them in step. A failed transaction ends in rollback(), which also
 * drops the cached INSERT, and close() clears what was learnt about the table.
 */
#include "store/CardStore.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <unordered_set>

#include "store/CardGroups.h"
#include "store/Dialect.h"
#include "store/StoreSql.h"

namespace zentarile::store {
namespace {

// A refusal in the user's language: the windows show the card file's
// messages in Russian, the command line in English, as written.
Error refusal(const char* text) {
  return Error{QCoreApplication::translate("CardFile", text).toStdString()};
}

constexpr const char* kFieldNotFoundMessage = "ADOTable1: Field '%1' not found";

// What each change was doing, at the start of its sentence when it fails.
constexpr const char* kSaving = QT_TRANSLATE_NOOP("CardFile", "Cannot save the card");
constexpr const char* kChanging = QT_TRANSLATE_NOOP("CardFile", "Cannot change the card");
constexpr const char* kDeleting = QT_TRANSLATE_NOOP("CardFile", "Cannot delete the card");

// The statements below are filled in with column names read from the table
// itself (quoted by the driver), never with values: values are always bound.
constexpr const char* kInsert = "INSERT INTO {cards} (%1) VALUES (%2)";
constexpr const char* kReturning = " RETURNING %1";
constexpr const char* kSelectAll = "SELECT %1 FROM {cards}";
constexpr const char* kOrderBy = " ORDER BY %1 %2";
constexpr const char* kUpdate = "UPDATE {cards} SET %1 = ? WHERE %2 = ?";
constexpr const char* kUpdateRow = "UPDATE {cards} SET %1 WHERE %2 = ?";
constexpr const char* kDelete = "DELETE FROM {cards} WHERE %1 = ?";
constexpr const char* kBeginRead = "BEGIN";

// A large result read a slice at a time, where the database holds the
// whole of it otherwise (a server's client does).
constexpr const char* kDeclareCursor = "DECLARE zentarile_cards NO SCROLL CURSOR FOR %1";
constexpr const char* kFetchCursor = "FETCH 1000 FROM zentarile_cards";
constexpr const char* kCloseCursor = "CLOSE zentarile_cards";

QVariant textValue(const QString& text) {
  // A null QString would be bound as SQL NULL; cards hold empty texts.
  return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(text);
}

QString nextConnectionName() {
  // Qt replaces a connection when another is added under its name, so each store needs a name of
  // its own; the atomic counter keeps them apart across threads too.
  static QAtomicInt counter;
  return QStringLiteral("zentarile-store-%1").arg(counter.fetchAndAddRelaxed(1));
}

Error fieldNotFound(CardColumn column) {
  return Error{QString::fromLatin1(kFieldNotFoundMessage)
                   .arg(QLatin1String(columnName(column)))
                   .toStdString()};
}

// The chart texts repeat across cards; sharing one copy of each keeps a
// card file of 100,000 cards small in memory.
class TextPool {
 public:
  // When the text is known already, insert() returns the element there, and copying a QString
  // shares its buffer, so the equal text passed in can be freed.
  QString shared(const QString& text) { return *pool_.insert(text).first; }

 private:
  std::unordered_set<QString> pool_;
};

}  // namespace

OpenMode savingMode(const StoreUrl& url) {
  // Only the default card file gets the mode for making the folder; any other address gets the one
  // for the file alone.
  return url.text == defaultStoreUrl() ? OpenMode::MayCreateFolder : OpenMode::MayCreateFile;
}

// Nothing is opened here: until the store is opened, reads and writes return the closed message.
CardStore::CardStore(StoreUrl url) : url_(std::move(url)), connection_(nextConnectionName()) {}

CardStore::~CardStore() {
  close();
}

void CardStore::close() {
  interrupter_ = nullptr;
  // Queries go before their connection does: Qt's removeDatabase() warns of a connection still in
  // use and leaves its queries unusable.
  insert_.reset();
  open_ = false;
  watching_ = false;
  shape_ = TableShape();
  layout_ = recorded_ = 0;
  newer_ = fullText_ = false;
  readOnly_.clear();
  notes_.clear();
  copy_.reset();
  if (QSqlDatabase::contains(connection_)) {
    // With `false`, database() does not open the connection merely to close it. The handle is a
    // temporary, gone before removeDatabase() runs.
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
  }
}

bool CardStore::hasBirthColumns() const {
  // The date and time count only as a pair: a table with just one of them is treated as having
  // neither, and neither is written.
  return !quoted(CardColumn::BirthDate).isEmpty() && !quoted(CardColumn::BirthTime).isEmpty();
}

// Runs `work` between the dialect's opening statement and COMMIT. An error from `work` is returned
// as it is, one from COMMIT is worded here, and both roll back. If the transaction cannot begin,
// `work` is not run and there is nothing to roll back.
Expected<Done> CardStore::inTransaction(const std::function<Expected<Done>()>& work,
                                        const QString& doing, const QString& outcome) {
  const QString writing =
      doing.isNull() ? QCoreApplication::translate("CardFile", "Cannot write to the card file")
                     : doing;
  QSqlQuery control(dialect_->database());
  if (!dialect_->exec(control, QLatin1String(dialect_->beginWrite())))
    return failure(writing, control, outcome);
  Expected<Done> result = work();
  if (result && dialect_->exec(control, QLatin1String(kCommit))) return result;
  if (result) {
    // A connection lost during COMMIT leaves no one to say whether the
    // server committed: saying "nothing was changed" could have the user
    // save the same card twice.
    const QString unknown =
        dialect_->connectionLost(control)
            ? QCoreApplication::translate("CardFile",
                                          ". Whether the card file took the change is not known: "
                                          "look at it before trying again.")
            : outcome;
    result = failure(writing, control, unknown);
  }
  // Comes after the message is built, because it may reopen the connection that `control` reports
  // on.
  rollback();
  return result;
}

void CardStore::rollback() {
  // The next insertRow() prepares the statement again, on whichever connection is open by then.
  insert_.reset();
  QSqlQuery end(dialect_->database());
  // A ROLLBACK that fails is not reported: the caller already holds the error that led here.
  if (end.exec(QLatin1String(kRollback)) || !dialect_->reopensToRollBack()) return;
  // SQLite after a full disk: the connection has given the transaction up
  // but left its journal, which a new connection rolls back as it opens.
  const OpenMode mode = mode_;
  // Noted before reopening, since close() clears the flag and the watch would be lost with the old
  // connection.
  const bool watching = watching_;
  if (open(mode) && watching) watchChanges();
}

// The columns an append writes: all of them, the birth data and the place of
// birth only where the table has them.
bool CardStore::writes(const CardColumnInfo& c) const {
  // The place and the old-style mark each go by their own column, the birth date and time by both
  // together. Columns of other kinds are taken as present, which readyToAppend() checks
  // beforehand.
  if (c.kind == ColumnKind::Zone || c.kind == ColumnKind::Style) return !quoted(c.column).isEmpty();
  return c.kind != ColumnKind::Birth || hasBirthColumns();
}

QString CardStore::insertColumns() const {
  QStringList names;
  for (const CardColumnInfo& c : kCardColumnTable) {
    if (writes(c)) names << quoted(c.column);
  }
  // The search text comes last, as in eachValue(): values are matched to columns by position
  // alone.
  if (!shape_.search.isEmpty()) names << shape_.search;
  return names.join(QLatin1String(", "));
}

int CardStore::insertColumnCount() const {
  const auto columns = std::count_if(kCardColumnTable.begin(), kCardColumnTable.end(),
                                     [this](const CardColumnInfo& c) { return writes(c); });
  // Must equal the number of names in insertColumns() and of values from eachValue(), as it sets
  // how many places the INSERT has.
  return static_cast<int>(columns) + (shape_.search.isEmpty() ? 0 : 1);
}

// Hands over a card's values one by one in the order of insertColumns(), leaving what is done with
// them to the caller: bindCard() binds them to a statement.
void CardStore::eachValue(const NatalCard& card,
                          const std::function<void(const QVariant&)>& value) const {
  for (const CardColumnInfo& c : kCardColumnTable) {
    if (!writes(c)) continue;
    if (c.kind == ColumnKind::Owner) {
      value(QVariant(card.owner));
    } else if (c.kind == ColumnKind::Style) {
      // A row written here holds true or false, so NULL is left to mean a card from before the
      // mark.
      value(QVariant(card.oldStyle));
    } else if (c.kind == ColumnKind::Zone && (card.*c.text).isEmpty()) {
      value(QVariant(QMetaType(QMetaType::QString)));  // no place: NULL
    } else {
      value(textValue(card.*c.text));
    }
  }
  if (!shape_.search.isEmpty()) value(QVariant(cardSearchText(card)));
}

void CardStore::bindCard(QSqlQuery& query, int first, const NatalCard& card) const {
  // `first` is the place of the card's first value, so one statement can take several cards: at 20
  // values a card, the second starts at 20.
  int position = first;
  eachValue(card, [&](const QVariant& value) { query.bindValue(position++, value); });
}

// Refuses a card that the table could keep only in part. insertRow() asks before it writes, so a
// refused card leaves no row behind.
Expected<Done> CardStore::canKeep(const NatalCard& card) const {
  // Without its mark an old-style date would be read back as a new-style one.
  if (card.oldStyle && !hasOldStyleColumn())
    return refusal(QT_TRANSLATE_NOOP("CardFile",
                                     "Cannot save the card: this card file has no column OldStyle "
                                     "to mark its date as old style, and it cannot be added"));
  if (!card.groups.isEmpty() && !hasGroups())
    return refusal(QT_TRANSLATE_NOOP("CardFile",
                                     "Cannot save the card: this card file keeps no groups, and "
                                     "the table for them cannot be added"));
  for (const QString& group : card.groups) {
    if (std::optional<Error> bad = checkGroupName(group))
      return sentence(QStringLiteral("%1: %2.").arg(
          QCoreApplication::translate("CardFile", kSaving), QString::fromStdString(bad->message)));
  }
  return Done{};
}

// Needs a transaction around it: the card's row and its groups are written by separate statements,
// and if the groups fail the row must be rolled back. The INSERT is prepared at the first card and
// reused until close() or rollback() drops it, so appendAll() prepares it once for all its cards.
Expected<Done> CardStore::insertRow(const NatalCard& card, qint64* id) {
  if (Expected<Done> kept = canKeep(card); !kept) return kept;
  if (!insert_) {
    QString statement = sql(kInsert).arg(insertColumns(), placeholders(insertColumnCount()));
    if (!shape_.key.isEmpty()) statement += QString::fromLatin1(kReturning).arg(shape_.key);
    auto query = std::make_unique<QSqlQuery>(dialect_->database());
    if (!query->prepare(statement))
      return failure(QCoreApplication::translate("CardFile", "Cannot save the card"), *query);
    // Kept only once it is prepared, so a failure here leaves no unusable statement for the next
    // card.
    insert_ = std::move(query);
  }
  bindCard(*insert_, 0, card);
  if (!dialect_->exec(*insert_))
    return failure(QCoreApplication::translate("CardFile", "Cannot save the card"), *insert_);
  // RETURNING hands back the new key as a result row. Without a key column the key is 0, and
  // canKeep() has already refused groups that the table cannot keep.
  const qint64 key = !shape_.key.isEmpty() && insert_->next() ? insert_->value(0).toLongLong() : 0;
  if (id) *id = key;
  // A statement still in progress would keep the transaction from committing.
  insert_->finish();
  return joinGroups(key, card.groups, QCoreApplication::translate("CardFile", kSaving));
}

Expected<Done> CardStore::mayWrite(const char* doing) const {
  if (!open_) return Error{kClosedMessage};
  // What this program does not know of it, it would spoil.
  if (newer_)
    return sentence(QStringLiteral("%1: %2").arg(
        QCoreApplication::translate("CardFile", doing),
        QCoreApplication::translate(
            "CardFile",
            "this card file was made by a newer version of Zentarile; nothing was changed")));
  return Done{};
}

Expected<Done> CardStore::readyToAppend(const char* doing) const {
  if (Expected<Done> may = mayWrite(doing); !may) return may;
  for (const CardColumnInfo& c : kCardColumnTable) {
    // These columns may be missing because writes() leaves them out of the INSERT. A lack of any
    // other is reported by name, before a transaction begins.
    const bool optional =
        c.kind == ColumnKind::Birth || c.kind == ColumnKind::Zone || c.kind == ColumnKind::Style;
    if (!optional && quoted(c.column).isEmpty()) return fieldNotFound(c.column);
  }
  return Done{};
}

Expected<qint64> CardStore::append(const NatalCard& card) {
  if (Expected<Done> ready = readyToAppend(kSaving); !ready) return Error{ready.error()};
  // Stays 0 where the table has no key, so the caller cannot take the result for a card's id
  // there.
  qint64 id = 0;
  Expected<Done> done = inTransaction([&] { return insertRow(card, &id); });
  if (!done) return Error{done.error()};
  return id;
}

Expected<Done> CardStore::appendAll(const std::vector<NatalCard>& cards) {
  if (Expected<Done> ready = readyToAppend(kSaving); !ready) return ready;
  // One transaction for the whole list: the first card that fails takes back all those before it.
  return inTransaction([&]() -> Expected<Done> {
    for (const NatalCard& card : cards) {
      if (Expected<Done> done = insertRow(card, nullptr); !done) return done;
    }
    return Done{};
  });
}

// The order here is what cardFromRow() reads by: the key if there is one, the columns listed in
// `present`, then the groups. `present` is added to, not cleared, so it must come in empty.
QString CardStore::selectColumns(std::vector<CardColumn>* present) const {
  QStringList names;
  if (!shape_.key.isEmpty()) names << shape_.key;
  for (const CardColumnInfo& c : kCardColumnTable) {
    if (quoted(c.column).isEmpty()) continue;
    names << quoted(c.column);
    present->push_back(c.column);
  }
  // Each card's groups last: looked up on their index for the rows read alone.
  if (hasGroups() && readsGroups_) names << dialect_->groupsOfRow(shape_.key);
  return sql(kSelectAll).arg(names.join(QLatin1String(", ")));
}

NatalCard CardStore::cardFromRow(const QSqlQuery& row, const std::vector<CardColumn>& present,
                                 const std::function<QString(CardColumn, QString)>& share) const {
  // Where the card's columns start: after the key, or at 0 without one. With a key and 19 columns
  // present, the columns are values 1 to 19 and the groups value 20.
  const int first = shape_.key.isEmpty() ? 0 : 1;
  NatalCard card;
  if (!shape_.key.isEmpty()) card.id = row.value(0).toLongLong();
  for (std::size_t i = 0; i < present.size(); ++i) {
    const QVariant value = row.value(first + static_cast<int>(i));
    const CardColumn column = present[i];
    if (column == CardColumn::Owner) {
      card.owner = value.toBool();
    } else if (column == CardColumn::OldStyle) {
      card.oldStyle = value.toBool();  // NULL: a card from before the mark
    } else {
      card.setText(column, share(column, value.toString()));
    }
  }
  // The same condition as in selectColumns(), and it must stay so: otherwise this would read a
  // value that was not selected. The groups come as one text, a line for each, and NULL leaves the
  // card with none.
  if (hasGroups() && readsGroups_) {
    const QVariant groups = row.value(first + static_cast<int>(present.size()));
    if (!groups.isNull())
      card.groups = sortedGroups(groups.toString().split(u'\n', Qt::SkipEmptyParts));
  }
  return card;
}

// Hands each row's card to `each` until it returns false, which ends the reading early and counts
// as success. `inTransaction` says that the caller has a transaction open; it hides the method of
// that name here.
Expected<Done> CardStore::scan(const QString& statement, const QVariantList& values,
                               const std::vector<CardColumn>& present, bool inTransaction,
                               const QString& doing, const QString& outcome,
                               const std::function<bool(const NatalCard&)>& each, bool searching) {
  // This hides the method of the same name, hence `this->failure` inside; every error below is
  // thereby worded for a search or for a plain read.
  const auto failure = [&](const QSqlQuery& query) {
    return searching ? searchFailure(doing, query) : this->failure(doing, query, outcome);
  };
  // Lives for this one scan; the cards keep their texts afterwards, as each QString holds its own
  // reference to the shared buffer.
  TextPool pool;
  const auto cardOf = [&](const QSqlQuery& row) {
    return cardFromRow(row, present, [&pool](CardColumn column, QString text) {
      // Chart texts and times repeat across cards; names and dates hardly do.
      const bool repeats = isChartColumn(column) || column == CardColumn::BirthTime;
      return repeats ? pool.shared(text) : text;
    });
  };
  QSqlDatabase db = dialect_->database();
  QSqlQuery query(db);
  // Rows already read need not be kept for going back, which matters for a large card file.
  query.setForwardOnly(true);
  const auto bind = [&](const QString& text) {
    if (!query.prepare(text)) return false;
    for (const QVariant& value : values) query.addBindValue(value);
    return dialect_->exec(query);
  };
  // Qt's driver declares no cursor with bound values; it reads a
  // forward-only query a row at a time, which serves as well.
  if (!dialect_->readsInSlices() || !values.isEmpty()) {
    if (!bind(statement)) return failure(query);
    while (query.next()) {
      if (!each(cardOf(query))) {
        query.finish();
        return Done{};
      }
    }
    // next() returns false at the end and on an error alike. Without this check a connection lost
    // half-way would pass for a shorter card file.
    if (query.lastError().isValid()) return failure(query);
    return Done{};
  }
  // A cursor lives in a transaction: our own, unless the caller's is open.
  if (!inTransaction && !query.exec(QLatin1String(kBeginRead))) return failure(query);
  // The result is built before this is called, so an error is read from `query` before finish()
  // clears its use. The cursor is closed first, then the transaction, and failures of either are
  // ignored in favour of `result`.
  const auto end = [&](Expected<Done> result) {
    query.finish();
    QSqlQuery(db).exec(QLatin1String(kCloseCursor));
    // On PostgreSQL a COMMIT after a failed statement ends the transaction as a rollback, so one
    // path serves success and failure.
    if (!inTransaction) QSqlQuery(db).exec(QLatin1String(kCommit));
    return result;
  };
  if (!query.exec(QString::fromLatin1(kDeclareCursor).arg(statement))) return end(failure(query));
  while (true) {
    if (!query.exec(QLatin1String(kFetchCursor))) return end(failure(query));
    // Forward-only results do not know their size; an empty slice ends it.
    int rows = 0;
    while (query.next()) {
      ++rows;
      if (!each(cardOf(query))) return end(Done{});
    }
    if (query.lastError().isValid()) return end(failure(query));
    // With 2,500 cards the slices hold 1,000, 1,000, 500 and 0 rows, and the fourth ends the loop.
    if (rows == 0) break;
  }
  return end(Done{});
}

Expected<Done> CardStore::forEachCard(Order order,
                                      const std::function<bool(const NatalCard&)>& each) {
  if (!open_) return Error{kClosedMessage};
  std::vector<CardColumn> present;
  QString statement = selectColumns(&present);
  // Without a key there is nothing to tell older cards from newer ones, so `order` has no effect
  // and the database's own order stands.
  if (!shape_.key.isEmpty()) {
    statement += QString::fromLatin1(kOrderBy).arg(
        shape_.key, order == Order::OldestFirst ? QStringLiteral("ASC") : QStringLiteral("DESC"));
  }
  return scan(statement, {}, present, false,
              QCoreApplication::translate("CardFile", "Cannot read the card file"),
              QCoreApplication::translate("CardFile", ". Nothing was changed."), each);
}

Expected<std::vector<NatalCard>> CardStore::cards() {
  std::vector<NatalCard> result;
  const Expected<Done> read = forEachCard(Order::OldestFirst, [&result](const NatalCard& card) {
    result.push_back(card);
    return true;
  });
  // The cards read before an error are dropped, so a caller never takes part of the card file for
  // the whole.
  if (!read) return Error{read.error()};
  return result;
}

Expected<Done> CardStore::changeOneRow(QSqlQuery& query, const QString& doing,
                                       const char* goneMessage) {
  if (!dialect_->exec(query)) return failure(doing, query);
  // Someone else deleted it first: said, so the user knows the list was stale.
  if (query.numRowsAffected() == 0) return refusal(goneMessage);
  return Done{};
}

Expected<Done> CardStore::setText(qint64 id, CardColumn column, const QString& value) {
  if (Expected<Done> may = mayWrite(kChanging); !may) return may;
  // Checked before the table is looked at: the chart's columns are computed together, and changing
  // one alone would set it at odds with the rest.
  if (!isPersonalColumn(column)) {
    return Error{QCoreApplication::translate("CardFile",
                                             "The column %1 holds the chart and cannot be changed")
                     .arg(QLatin1String(columnName(column)))
                     .toStdString()};
  }
  if (quoted(column).isEmpty()) return fieldNotFound(column);
  if (!canEdit())
    return refusal(QT_TRANSLATE_NOOP(
        "CardFile",
        "This card file has no key column, so its cards can be read and added but not changed"));
  // The search text follows the change in the same statement.
  const QString searched =
      searchTextAfter(id, [column, &value](NatalCard& card) { card.setText(column, value); });
  QString set = quoted(column);
  // kUpdate puts " = ?" after %1 itself, so the first column brings its own and the search text
  // takes the one in the statement: "A = ?, B" becomes "A = ?, B = ?".
  if (!searched.isEmpty()) set += QStringLiteral(" = ?, ") + shape_.search;
  QSqlQuery query(dialect_->database());
  const QString doing = QCoreApplication::translate("CardFile", kChanging);
  if (!query.prepare(sql(kUpdate).arg(set, shape_.key))) return failure(doing, query);
  if (column == CardColumn::Owner) {
    // The owner column is a boolean, so a scratch card turns the text into one, by the card's own
    // rule for such texts.
    NatalCard parsed;
    parsed.setText(CardColumn::Owner, value);
    query.addBindValue(parsed.owner);
  } else {
    query.addBindValue(textValue(value));
  }
  // Bound in the order of the places: the column, the search text if it is set, and the key last.
  if (!searched.isEmpty()) query.addBindValue(searched);
  query.addBindValue(id);
  return changeOneRow(
      query, doing,
      QT_TRANSLATE_NOOP("CardFile", "Cannot change the card: it is no longer in the card file"));
}

Expected<Done> CardStore::remove(qint64 id) {
  if (Expected<Done> may = mayWrite(kDeleting); !may) return may;
  if (!canEdit())
    return refusal(QT_TRANSLATE_NOOP(
        "CardFile",
        "This card file has no key column, so its cards can be read and added but not deleted"));
  QSqlQuery query(dialect_->database());
  const QString doing = QCoreApplication::translate("CardFile", kDeleting);
  // Only the card's own row is named here; its rows in the groups' table are removed by that
  // table's trigger.
  if (!query.prepare(sql(kDelete).arg(shape_.key))) return failure(doing, query);
  query.addBindValue(id);
  return changeOneRow(
      query, doing,
      QT_TRANSLATE_NOOP("CardFile", "Cannot delete the card: it is no longer in the card file"));
}

Expected<Done> CardStore::updateChart(qint64 id, const NatalCard& card) {
  if (Expected<Done> ready = readyToAppend(kChanging); !ready) return ready;
  if (!canEdit())
    return refusal(QT_TRANSLATE_NOOP(
        "CardFile",
        "This card file has no key column, so its cards can be read and added but not changed"));
  QStringList assignments;
  QVariantList values;
  for (const CardColumnInfo& c : kCardColumnTable) {
    const bool chartOrBirth = c.kind == ColumnKind::Chart || c.kind == ColumnKind::Birth;
    // writes() leaves out the birth date and time where the table lacks either, so the statement
    // names no missing column.
    if (!chartOrBirth || !writes(c)) continue;
    assignments << quoted(c.column) + QStringLiteral(" = ?");
    // Grows in step with `assignments`, so that the nth value meets the nth place; the key is
    // bound after them all.
    values << textValue(card.*c.text);
  }
  const QString searched = searchTextAfter(id, [&card](NatalCard& stored) {
    for (const CardColumnInfo& c : kCardColumnTable) {
      if (c.kind == ColumnKind::Chart || c.kind == ColumnKind::Birth) stored.*c.text = card.*c.text;
    }
    stored.oldStyle = card.oldStyle;
  });
  // An empty text means there is none to set, and the statement then leaves the column alone.
  if (!searched.isEmpty()) {
    assignments << shape_.search + QStringLiteral(" = ?");
    values << searched;
  }
  QSqlQuery query(dialect_->database());
  const QString doing = QCoreApplication::translate("CardFile", kChanging);
  if (!query.prepare(sql(kUpdateRow).arg(assignments.join(QLatin1String(", ")), shape_.key)))
    return failure(doing, query);
  for (const QVariant& value : values) query.addBindValue(value);
  query.addBindValue(id);
  return changeOneRow(
      query, doing,
      QT_TRANSLATE_NOOP("CardFile", "Cannot change the card: it is no longer in the card file"));
}

Error CardStore::failure(const QString& doing, const QSqlQuery& query,
                         const QString& outcome) const {
  // Unless told otherwise, a failed statement changed nothing: each change
  // runs in a transaction of its own.
  QString said = outcome;
  // Null, not merely empty, asks for the default: a caller that passes an empty outcome gets the
  // reason with nothing after it.
  if (said.isNull()) {
    said = dialect_->lockTimedOut(query.lastError())
               ? QCoreApplication::translate("CardFile", "; nothing was changed")
               : QCoreApplication::translate("CardFile", ". Nothing was changed.");
  }
  // The outcome follows the reason with nothing between, so each outcome brings its own
  // punctuation, as in ". Nothing was changed."
  return sentence(QStringLiteral("%1: %2%3").arg(doing, dialect_->reason(query), said));
}

void CardStore::watchChanges() {
  // A second call does nothing, so watch() runs once for each opening; close() clears the flag.
  if (!open_ || watching_) return;
  watching_ = true;
  dialect_->watch();
}

bool CardStore::changedElsewhere() {
  // A store that is closed or not watching reports no change, so false means "none known" until
  // watchChanges() has been called.
  if (!open_ || !watching_) return false;
  return dialect_->changedElsewhere();
}

}  // namespace zentarile::store
