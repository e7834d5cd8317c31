// The pages a window asks for: the first of a query, the one next to a
// page it shows (from that page's edge, on the sort's index: as cheap deep
// in a million cards as at their top), and one at a place it jumps to
// (its cards' keys first, on an index that holds them, then those cards).
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <unordered_map>

#include "store/CardStore.h"
#include "store/Dialect.h"
#include "store/StoreSql.h"

namespace zentarile::store {
namespace {

constexpr const char* kLimit = " LIMIT %1";
constexpr const char* kOffset = " OFFSET %1";
constexpr const char* kKeysOnly = "SELECT {cards}.%1 FROM {cards}";
constexpr const char* kColumn = "{cards}.%1";
constexpr const char* kOfKeys = " WHERE {cards}.%1 IN (%2)";

}  // namespace

QString CardStore::pageSql(const CardQuery& query, std::vector<CardColumn>* present,
                           QVariantList* values, const PageShape& shape) {
  const FullText use = fullTextFor(query);
  QString statement = shape.keysOnly ? sql(kKeysOnly).arg(shape_.key) : selectColumns(present);
  if (use == FullText::Joined) statement += dialect_->fullText()->join.arg(shape_.key);
  QString where = whereOf(query, values, use);
  if (!shape.after.isEmpty()) {
    where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
             QLatin1Char('(') + shape.after + QLatin1Char(')');
    *values << shape.afterValues;
  }
  statement += where;
  statement += use == FullText::Joined
                   ? dialect_->fullText()->order.arg(shape.reversed ? QStringLiteral("ASC")
                                                                    : QStringLiteral("DESC"))
                   : orderOf(query, shape.reversed);
  return statement;
}

QString CardStore::afterCard(const CardQuery& query, const NatalCard& edge, bool reversed,
                             QVariantList* values) const {
  if (shape_.key.isEmpty() || sortedByRelation(query) || edge.id <= 0) return {};
  const QString key = sql(kColumn).arg(shape_.key);
  if (!sortsByColumn(query)) {
    // Newest first: by key alone (the full-text index's own order is the key's too).
    *values << edge.id;
    return QStringLiteral("%1 %2 ?").arg(key, reversed ? QStringLiteral(">") : QStringLiteral("<"));
  }
  const CardColumn column = *query.sortColumn;
  const ColumnKind kind = columnSpec(column).kind;
  // A column that may be NULL compares to nothing, and the day sign sorts by
  // its number's length first: their pages are found by their places.
  if (column == CardColumn::Day || kind == ColumnKind::Zone || kind == ColumnKind::Style) return {};
  const bool descending = query.descending != reversed;
  const QString sorted = sql(kColumn).arg(quoted(column));
  const QString past = descending ? QStringLiteral("<") : QStringLiteral(">");
  const QString earlierKey = descending ? QStringLiteral(">") : QStringLiteral("<");
  const QVariant value =
      column == CardColumn::Owner ? QVariant(edge.owner) : QVariant(edge.text(column));
  *values << value << value << edge.id;
  // The first part walks the sort's index from the edge on.
  return QStringLiteral("%1 %2= ? AND (%1 %2 ? OR %3 %4 ?)").arg(sorted, past, key, earlierKey);
}

Expected<std::vector<NatalCard>> CardStore::readPage(const QString& statement,
                                                     const QVariantList& values,
                                                     const std::vector<CardColumn>& present) {
  const QString doing = QCoreApplication::translate("CardFile", "Cannot read the card file");
  QSqlQuery page(dialect_->database());
  page.setForwardOnly(true);
  if (!page.prepare(statement)) return searchFailure(doing, page);
  for (const QVariant& value : values) page.addBindValue(value);
  if (!dialect_->exec(page)) return searchFailure(doing, page);
  std::vector<NatalCard> cards;
  while (page.next())
    cards.push_back(cardFromRow(page, present, [](CardColumn, QString text) { return text; }));
  if (page.lastError().isValid()) return searchFailure(doing, page);
  return cards;
}

Expected<std::vector<NatalCard>> CardStore::cardsOfKeys(const std::vector<qint64>& keys) {
  if (keys.empty()) return std::vector<NatalCard>{};
  std::vector<CardColumn> present;
  QVariantList values;
  for (const qint64 key : keys) values << key;
  const QString statement =
      selectColumns(&present) +
      sql(kOfKeys).arg(shape_.key, placeholders(static_cast<int>(keys.size())));
  Expected<std::vector<NatalCard>> read = readPage(statement, values, present);
  if (!read) return read;
  std::vector<NatalCard> found = std::move(read.value());
  // In the keys' order; a card deleted since is left out.
  std::unordered_map<qint64, std::size_t> at;
  for (std::size_t i = 0; i < found.size(); ++i) at.emplace(found[i].id, i);
  std::vector<NatalCard> ordered;
  ordered.reserve(found.size());
  for (const qint64 key : keys) {
    if (const auto it = at.find(key); it != at.end())
      ordered.push_back(std::move(found[it->second]));
  }
  return ordered;
}

Expected<std::vector<NatalCard>> CardStore::cardPage(const CardQuery& query, qint64 offset,
                                                     int limit, std::optional<qint64> total) {
  if (!open_) return Error{kClosedMessage};
  startRead();
  if (sortedByRelation(query)) {
    std::vector<NatalCard> cards;
    const Expected<Done> read =
        forEachByRelation(query, offset, limit, [&cards](const NatalCard& card) {
          cards.push_back(card);
          return true;
        });
    if (!read) return Error{read.error()};
    return cards;
  }
  std::vector<CardColumn> present;
  QVariantList values;
  if (offset == 0 || shape_.key.isEmpty()) {
    // At the top (or in a table without keys): the page itself.
    const QString statement = pageSql(query, &present, &values, {}) +
                              QString::fromLatin1(kLimit).arg(limit) +
                              QString::fromLatin1(kOffset).arg(offset);
    return readPage(statement, values, present);
  }
  // Deeper: the keys of its cards first, passing those before it on an index
  // that holds keys (the sort's own), from whichever end is nearer; then
  // those cards alone.
  PageShape keys;
  keys.keysOnly = true;
  qint64 from = offset;
  qint64 rows = limit;
  if (total && offset > *total / 2) {
    keys.reversed = true;
    from = std::max<qint64>(0, *total - offset - limit);
    rows = std::max<qint64>(0, std::min<qint64>(limit, *total - offset));
  }
  const QString statement = pageSql(query, &present, &values, keys) +
                            QString::fromLatin1(kLimit).arg(rows) +
                            QString::fromLatin1(kOffset).arg(from);
  const QString doing = QCoreApplication::translate("CardFile", "Cannot read the card file");
  QSqlQuery found(dialect_->database());
  found.setForwardOnly(true);
  if (!found.prepare(statement)) return searchFailure(doing, found);
  for (const QVariant& value : values) found.addBindValue(value);
  if (!dialect_->exec(found)) return searchFailure(doing, found);
  std::vector<qint64> ids;
  while (found.next()) ids.push_back(found.value(0).toLongLong());
  if (found.lastError().isValid()) return searchFailure(doing, found);
  if (keys.reversed) std::reverse(ids.begin(), ids.end());
  return cardsOfKeys(ids);
}

Expected<std::vector<NatalCard>> CardStore::cardPageNextTo(const CardQuery& query,
                                                           const NatalCard& edge, bool forward,
                                                           int limit, qint64 edgeAt,
                                                           std::optional<qint64> total) {
  if (!open_) return Error{kClosedMessage};
  startRead();
  PageShape next;
  next.reversed = !forward;
  next.after = afterCard(query, edge, next.reversed, &next.afterValues);
  if (next.after.isEmpty()) {
    if (forward) return cardPage(query, edgeAt + 1, limit, total);
    const qint64 from = std::max<qint64>(0, edgeAt - limit);
    return cardPage(query, from, static_cast<int>(edgeAt - from), total);
  }
  std::vector<CardColumn> present;
  QVariantList values;
  const QString statement =
      pageSql(query, &present, &values, next) + QString::fromLatin1(kLimit).arg(limit);
  Expected<std::vector<NatalCard>> page = readPage(statement, values, present);
  if (!page) return page;
  std::vector<NatalCard> rows = std::move(page.value());
  if (!forward) std::reverse(rows.begin(), rows.end());
  return rows;
}

}  // namespace zentarile::store
