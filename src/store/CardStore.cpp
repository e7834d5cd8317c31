#include "store/CardStore.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <unordered_set>

#include "store/StoreSql.h"

namespace zentarile::store {
namespace {

// A refusal in the user's language: the windows show the card file's
// messages in Russian, the command line in English, as written.
Error refusal(const char* text) {
  return Error{QCoreApplication::translate("CardFile", text).toStdString()};
}

constexpr const char* kFieldNotFoundMessage = "ADOTable1: Field '%1' not found";

// The statements below are filled in with column names read from the table
// itself (quoted by the driver), never with values: values are always bound.
constexpr const char* kInsert = "INSERT INTO natal_cards (%1) VALUES (%2)";
constexpr const char* kReturning = " RETURNING %1";
constexpr const char* kSelectAll = "SELECT %1 FROM natal_cards";
constexpr const char* kOrderBy = " ORDER BY %1 %2";
constexpr const char* kUpdate = "UPDATE natal_cards SET %1 = ? WHERE %2 = ?";
constexpr const char* kDelete = "DELETE FROM natal_cards WHERE %1 = ?";

// A PostgreSQL result set is held by the client whole; a cursor hands it
// over in slices.
constexpr const char* kDeclareCursor = "DECLARE zentarile_cards NO SCROLL CURSOR FOR %1";
constexpr const char* kFetchCursor = "FETCH 1000 FROM zentarile_cards";
constexpr const char* kCloseCursor = "CLOSE zentarile_cards";

QVariant textValue(const QString& text) {
  // A null QString would be bound as SQL NULL; cards hold empty texts.
  return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(text);
}

QString nextConnectionName() {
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
  QString shared(const QString& text) { return *pool_.insert(text).first; }

 private:
  std::unordered_set<QString> pool_;
};

}  // namespace

OpenMode savingMode(const StoreUrl& url) {
  return url.text == defaultStoreUrl() ? OpenMode::MayCreateFolder : OpenMode::MayCreateFile;
}

CardStore::CardStore(StoreUrl url) : url_(std::move(url)), connection_(nextConnectionName()) {}

CardStore::~CardStore() {
  close();
}

void CardStore::close() {
  insert_.reset();
  open_ = false;
  watching_ = notified_ = false;
  dataVersion_.reset();
  if (QSqlDatabase::contains(connection_)) {
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
  }
}

bool CardStore::hasBirthColumns() const {
  return !columns_[static_cast<std::size_t>(CardColumn::BirthDate)].isEmpty() &&
         !columns_[static_cast<std::size_t>(CardColumn::BirthTime)].isEmpty();
}

QString CardStore::quoted(CardColumn column) const {
  return columns_[static_cast<std::size_t>(column)];
}

Expected<Done> CardStore::inTransaction(const std::function<Expected<Done>()>& work) {
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery control(db);
  if (!execPatiently(control, QLatin1String(sqlite() ? kBeginSqlite : kBeginPostgres))) {
    return failure(QCoreApplication::translate("CardFile", "Cannot write to the card file"),
                   control);
  }
  Expected<Done> result = work();
  if (result && execPatiently(control, QLatin1String(kCommit))) return result;
  if (result) {
    // A connection lost during COMMIT leaves no one to say whether the
    // server committed: saying "nothing was changed" could have the user
    // save the same card twice.
    const QString outcome =
        connectionLost(control)
            ? QCoreApplication::translate("CardFile",
                                          ". Whether the card file took the change is not known: "
                                          "look at it before trying again.")
            : QString();
    result = failure(QCoreApplication::translate("CardFile", "Cannot write to the card file"),
                     control, outcome);
  }
  QSqlQuery(db).exec(QLatin1String(kRollback));
  return result;
}

// The columns an append writes: all of them, the birth data and the place of
// birth only where the table has them.
bool CardStore::writes(const CardColumnSpec& c) const {
  if (c.kind == ColumnKind::Zone || c.kind == ColumnKind::Style) return !quoted(c.column).isEmpty();
  return c.kind != ColumnKind::Birth || hasBirthColumns();
}

QString CardStore::insertColumns() const {
  QStringList names;
  for (const CardColumnSpec& c : kCardColumnSpecs) {
    if (writes(c)) names << quoted(c.column);
  }
  if (!search_.isEmpty()) names << search_;
  return names.join(QLatin1String(", "));
}

int CardStore::insertColumnCount() const {
  const auto columns = std::count_if(kCardColumnSpecs.begin(), kCardColumnSpecs.end(),
                                     [this](const CardColumnSpec& c) { return writes(c); });
  return static_cast<int>(columns) + (search_.isEmpty() ? 0 : 1);
}

void CardStore::eachValue(const NatalCard& card,
                          const std::function<void(const QVariant&)>& value) const {
  for (const CardColumnSpec& c : kCardColumnSpecs) {
    if (!writes(c)) continue;
    if (c.kind == ColumnKind::Owner) {
      value(QVariant(card.owner));
    } else if (c.kind == ColumnKind::Style) {
      value(QVariant(card.oldStyle));
    } else if (c.kind == ColumnKind::Zone && (card.*c.text).isEmpty()) {
      value(QVariant(QMetaType(QMetaType::QString)));  // no place: NULL
    } else {
      value(textValue(card.*c.text));
    }
  }
  if (!search_.isEmpty()) value(QVariant(cardSearchText(card)));
}

void CardStore::bindCard(QSqlQuery& query, int first, const NatalCard& card) const {
  int position = first;
  eachValue(card, [&](const QVariant& value) { query.bindValue(position++, value); });
}

Expected<Done> CardStore::canKeep(const NatalCard& card) const {
  // Without its mark an old-style date would be read back as a new-style one.
  if (card.oldStyle && !hasOldStyleColumn())
    return refusal(QT_TRANSLATE_NOOP("CardFile",
                                     "Cannot save the card: this card file has no column OldStyle "
                                     "to mark its date as old style, and it cannot be added"));
  return Done{};
}

Expected<Done> CardStore::insertRow(const NatalCard& card, qint64* id) {
  if (Expected<Done> kept = canKeep(card); !kept) return kept;
  if (!insert_) {
    QString sql =
        QString::fromLatin1(kInsert).arg(insertColumns(), placeholders(insertColumnCount()));
    if (!key_.isEmpty()) sql += QString::fromLatin1(kReturning).arg(key_);
    auto query = std::make_unique<QSqlQuery>(QSqlDatabase::database(connection_, false));
    if (!query->prepare(sql))
      return failure(QCoreApplication::translate("CardFile", "Cannot save the card"), *query);
    insert_ = std::move(query);
  }
  bindCard(*insert_, 0, card);
  if (!execPatiently(*insert_))
    return failure(QCoreApplication::translate("CardFile", "Cannot save the card"), *insert_);
  if (id) *id = !key_.isEmpty() && insert_->next() ? insert_->value(0).toLongLong() : 0;
  // A statement still in progress would keep the transaction from committing.
  insert_->finish();
  return Done{};
}

Expected<Done> CardStore::readyToAppend() const {
  if (!open_) return Error{kClosedMessage};
  for (const CardColumnSpec& c : kCardColumnSpecs) {
    const bool optional =
        c.kind == ColumnKind::Birth || c.kind == ColumnKind::Zone || c.kind == ColumnKind::Style;
    if (!optional && quoted(c.column).isEmpty()) return fieldNotFound(c.column);
  }
  return Done{};
}

Expected<qint64> CardStore::append(const NatalCard& card) {
  if (Expected<Done> ready = readyToAppend(); !ready) return Error{ready.error()};
  qint64 id = 0;
  Expected<Done> done = inTransaction([&] { return insertRow(card, &id); });
  if (!done) return Error{done.error()};
  return id;
}

Expected<Done> CardStore::appendAll(const std::vector<NatalCard>& cards) {
  if (Expected<Done> ready = readyToAppend(); !ready) return ready;
  return inTransaction([&]() -> Expected<Done> {
    for (const NatalCard& card : cards) {
      if (Expected<Done> done = insertRow(card, nullptr); !done) return done;
    }
    return Done{};
  });
}

QString CardStore::selectColumns(std::vector<CardColumn>* present) const {
  QStringList names;
  if (!key_.isEmpty()) names << key_;
  for (const CardColumnSpec& c : kCardColumnSpecs) {
    if (quoted(c.column).isEmpty()) continue;
    names << quoted(c.column);
    present->push_back(c.column);
  }
  return QString::fromLatin1(kSelectAll).arg(names.join(QLatin1String(", ")));
}

NatalCard CardStore::cardFromRow(const QSqlQuery& row, const std::vector<CardColumn>& present,
                                 const std::function<QString(CardColumn, QString)>& share) const {
  const int first = key_.isEmpty() ? 0 : 1;
  NatalCard card;
  if (!key_.isEmpty()) card.id = row.value(0).toLongLong();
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
  return card;
}

Expected<Done> CardStore::scan(Order order, bool inTransaction, const QString& doing,
                               const QString& outcome,
                               const std::function<bool(const NatalCard&)>& each) {
  if (!open_) return Error{kClosedMessage};
  std::vector<CardColumn> present;
  QString sql = selectColumns(&present);
  if (!key_.isEmpty()) {
    sql += QString::fromLatin1(kOrderBy).arg(
        key_, order == Order::OldestFirst ? QStringLiteral("ASC") : QStringLiteral("DESC"));
  }
  TextPool pool;
  const auto cardOf = [&](const QSqlQuery& row) {
    return cardFromRow(row, present, [&pool](CardColumn column, QString text) {
      // Chart texts and times repeat across cards; names and dates hardly do.
      const bool repeats = isChartColumn(column) || column == CardColumn::BirthTime;
      return repeats ? pool.shared(text) : text;
    });
  };
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (sqlite()) {
    if (!query.prepare(sql) || !execPatiently(query)) return failure(doing, query, outcome);
    while (query.next()) {
      if (!each(cardOf(query))) {
        query.finish();
        return Done{};
      }
    }
    if (query.lastError().isValid()) return failure(doing, query, outcome);
    return Done{};
  }
  // A cursor lives in a transaction: our own, unless the caller's is open.
  if (!inTransaction && !query.exec(QLatin1String(kBeginPostgres)))
    return failure(doing, query, outcome);
  const auto end = [&](Expected<Done> result) {
    query.finish();
    QSqlQuery(db).exec(QLatin1String(kCloseCursor));
    if (!inTransaction) QSqlQuery(db).exec(QLatin1String(kCommit));
    return result;
  };
  if (!query.exec(QString::fromLatin1(kDeclareCursor).arg(sql)))
    return end(failure(doing, query, outcome));
  while (true) {
    if (!query.exec(QLatin1String(kFetchCursor))) return end(failure(doing, query, outcome));
    // Forward-only results do not know their size; an empty slice ends it.
    int rows = 0;
    while (query.next()) {
      ++rows;
      if (!each(cardOf(query))) return end(Done{});
    }
    if (query.lastError().isValid()) return end(failure(doing, query, outcome));
    if (rows == 0) break;
  }
  return end(Done{});
}

Expected<Done> CardStore::forEachCard(Order order,
                                      const std::function<bool(const NatalCard&)>& each) {
  return scan(order, false, QCoreApplication::translate("CardFile", "Cannot read the card file"),
              QCoreApplication::translate("CardFile", ". Nothing was changed."), each);
}

Expected<std::vector<NatalCard>> CardStore::cards() {
  std::vector<NatalCard> result;
  const Expected<Done> read = forEachCard(Order::OldestFirst, [&result](const NatalCard& card) {
    result.push_back(card);
    return true;
  });
  if (!read) return Error{read.error()};
  return result;
}

Expected<Done> CardStore::changeOneRow(QSqlQuery& query, const QString& doing,
                                       const char* goneMessage) {
  if (!execPatiently(query)) return failure(doing, query);
  // Someone else deleted it first: said, so the user knows the list was stale.
  if (query.numRowsAffected() == 0) return refusal(goneMessage);
  return Done{};
}

Expected<Done> CardStore::setText(qint64 id, CardColumn column, const QString& value) {
  if (!open_) return Error{kClosedMessage};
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
  if (!searched.isEmpty()) set += QStringLiteral(" = ?, ") + search_;
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  const QString doing = QCoreApplication::translate("CardFile", "Cannot change the card");
  if (!query.prepare(QString::fromLatin1(kUpdate).arg(set, key_))) return failure(doing, query);
  if (column == CardColumn::Owner) {
    NatalCard parsed;
    parsed.setText(CardColumn::Owner, value);
    query.addBindValue(parsed.owner);
  } else {
    query.addBindValue(textValue(value));
  }
  if (!searched.isEmpty()) query.addBindValue(searched);
  query.addBindValue(id);
  return changeOneRow(
      query, doing,
      QT_TRANSLATE_NOOP("CardFile", "Cannot change the card: it is no longer in the card file"));
}

Expected<Done> CardStore::remove(qint64 id) {
  if (!open_) return Error{kClosedMessage};
  if (!canEdit())
    return refusal(QT_TRANSLATE_NOOP(
        "CardFile",
        "This card file has no key column, so its cards can be read and added but not deleted"));
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  const QString doing = QCoreApplication::translate("CardFile", "Cannot delete the card");
  if (!query.prepare(QString::fromLatin1(kDelete).arg(key_))) return failure(doing, query);
  query.addBindValue(id);
  return changeOneRow(
      query, doing,
      QT_TRANSLATE_NOOP("CardFile", "Cannot delete the card: it is no longer in the card file"));
}

Expected<Done> CardStore::updateChart(qint64 id, const NatalCard& card) {
  if (Expected<Done> ready = readyToAppend(); !ready) return ready;
  if (!canEdit())
    return refusal(QT_TRANSLATE_NOOP(
        "CardFile",
        "This card file has no key column, so its cards can be read and added but not changed"));
  QStringList assignments;
  QVariantList values;
  for (const CardColumnSpec& c : kCardColumnSpecs) {
    const bool chartOrBirth = c.kind == ColumnKind::Chart || c.kind == ColumnKind::Birth;
    if (!chartOrBirth || !writes(c)) continue;
    assignments << quoted(c.column) + QStringLiteral(" = ?");
    values << textValue(card.*c.text);
  }
  const QString searched = searchTextAfter(id, [&card](NatalCard& stored) {
    for (const CardColumnSpec& c : kCardColumnSpecs) {
      if (c.kind == ColumnKind::Chart || c.kind == ColumnKind::Birth) stored.*c.text = card.*c.text;
    }
    stored.oldStyle = card.oldStyle;
  });
  if (!searched.isEmpty()) {
    assignments << search_ + QStringLiteral(" = ?");
    values << searched;
  }
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  const QString doing = QCoreApplication::translate("CardFile", "Cannot change the card");
  const QString sql = QStringLiteral("UPDATE natal_cards SET %1 WHERE %2 = ?")
                          .arg(assignments.join(QLatin1String(", ")), key_);
  if (!query.prepare(sql)) return failure(doing, query);
  for (const QVariant& value : values) query.addBindValue(value);
  query.addBindValue(id);
  return changeOneRow(
      query, doing,
      QT_TRANSLATE_NOOP("CardFile", "Cannot change the card: it is no longer in the card file"));
}

}  // namespace zentarile::store
