// A page of the cards a window shows, and how many match: the search and
// the order run in the database, so that a card file of a million cards
// costs a window no more than the rows it shows.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>

#include "store/CardStore.h"
#include "store/SqliteFold.h"
#include "store/StoreSql.h"

namespace zentarile::store {
namespace {

constexpr const char* kCount = "SELECT count(*) FROM natal_cards";
constexpr const char* kPage = " LIMIT %1 OFFSET %2";
// The full-text index finds parts of words of three letters or more.
constexpr int kShortestIndexedWord = 3;
constexpr const char* kFullTextMatch =
    "%1 IN (SELECT rowid FROM natal_cards_search WHERE natal_cards_search MATCH ?)";
constexpr const char* kLike = "%1 LIKE ? ESCAPE '\\'";

// A word as a LIKE pattern that finds it anywhere: its own % and _ are letters.
QString containing(QString word) {
  word.replace(QLatin1String("\\"), QLatin1String("\\\\"));
  word.replace(QLatin1String("%"), QLatin1String("\\%"));
  word.replace(QLatin1String("_"), QLatin1String("\\_"));
  return QLatin1Char('%') + word + QLatin1Char('%');
}

// A word as an FTS5 phrase, which the trigram index finds anywhere.
QString phrase(QString word) {
  word.replace(QLatin1String("\""), QLatin1String("\"\""));
  return QLatin1Char('"') + word + QLatin1Char('"');
}

}  // namespace

QString CardStore::foldedColumn(const QString& column) const {
  if (sqliteFold_) return QStringLiteral("%1(%2)").arg(QLatin1String(kSqliteFoldFunction), column);
  // The server's lower() knows every alphabet; SQLite's without ours, ASCII only.
  return QStringLiteral("replace(replace(lower(%1), 'ё', 'е'), 'ъ', 'ь')").arg(column);
}

QString CardStore::whereOf(const CardQuery& query, QVariantList* values) const {
  QStringList conditions;
  for (const QStringList& term : query.terms) {
    if (term.isEmpty()) continue;
    const bool indexed =
        fullText_ && std::all_of(term.begin(), term.end(), [](const QString& word) {
          return word.size() >= kShortestIndexedWord;
        });
    if (indexed) {
      QStringList phrases;
      for (const QString& word : term) phrases << phrase(word);
      conditions << QString::fromLatin1(kFullTextMatch).arg(key_);
      *values << phrases.join(QLatin1String(" OR "));
      continue;
    }
    // Without a search text (a card file opened only to be read before it
    // had one), each column by itself, lowered by the database.
    QStringList searched;
    if (!search_.isEmpty()) {
      searched << search_;
    } else {
      for (const CardColumnSpec& c : kCardColumnSpecs) {
        if (c.text != nullptr && !quoted(c.column).isEmpty())
          searched << foldedColumn(quoted(c.column));
      }
    }
    QStringList alternatives;
    for (const QString& word : term) {
      for (const QString& column : searched) {
        alternatives << QString::fromLatin1(kLike).arg(column);
        *values << containing(word);
      }
    }
    conditions << QLatin1Char('(') + alternatives.join(QLatin1String(" OR ")) + QLatin1Char(')');
  }
  if (conditions.isEmpty()) return {};
  return QStringLiteral(" WHERE ") + conditions.join(QLatin1String(" AND "));
}

QString CardStore::orderOf(const CardQuery& query) const {
  if (key_.isEmpty()) return {};  // rows without a key come in the table's order
  if (!query.sortColumn || quoted(*query.sortColumn).isEmpty())
    return QStringLiteral(" ORDER BY %1 DESC").arg(key_);
  // Equal keys newest first, as the index has them; the other way, oldest first.
  const QString direction = query.descending ? QStringLiteral("DESC") : QStringLiteral("ASC");
  return QStringLiteral(" ORDER BY %1, %2 %3")
      .arg(sortExpression(quoted(*query.sortColumn), *query.sortColumn, direction), key_,
           query.descending ? QStringLiteral("ASC") : QStringLiteral("DESC"));
}

Expected<qint64> CardStore::countCards(const CardQuery& query) {
  if (!open_) return Error{"ADOTable1: Cannot perform this operation on a closed dataset"};
  const QString doing = QCoreApplication::translate("CardFile", "Cannot read the card file");
  QVariantList values;
  QSqlQuery count(QSqlDatabase::database(connection_, false));
  count.setForwardOnly(true);
  if (!count.prepare(QLatin1String(kCount) + whereOf(query, &values))) return failure(doing, count);
  for (const QVariant& value : values) count.addBindValue(value);
  if (!execPatiently(count) || !count.next()) return failure(doing, count);
  return count.value(0).toLongLong();
}

Expected<std::vector<NatalCard>> CardStore::cardPage(const CardQuery& query, qint64 offset,
                                                     int limit) {
  if (!open_) return Error{"ADOTable1: Cannot perform this operation on a closed dataset"};
  const QString doing = QCoreApplication::translate("CardFile", "Cannot read the card file");
  std::vector<CardColumn> present;
  QVariantList values;
  const QString sql = selectColumns(&present) + whereOf(query, &values) + orderOf(query) +
                      QString::fromLatin1(kPage).arg(limit).arg(offset);
  QSqlQuery page(QSqlDatabase::database(connection_, false));
  page.setForwardOnly(true);
  if (!page.prepare(sql)) return failure(doing, page);
  for (const QVariant& value : values) page.addBindValue(value);
  if (!execPatiently(page)) return failure(doing, page);
  std::vector<NatalCard> cards;
  cards.reserve(static_cast<std::size_t>(std::min(limit, 1000)));  // a page, or all there are
  while (page.next())
    cards.push_back(cardFromRow(page, present, [](CardColumn, QString text) { return text; }));
  if (page.lastError().isValid()) return failure(doing, page);
  return cards;
}

QString CardStore::searchTextAfter(qint64 id, const std::function<void(NatalCard&)>& change) {
  if (search_.isEmpty()) return {};
  Expected<std::optional<NatalCard>> stored = card(id);
  if (!stored || !stored->has_value()) return {};
  NatalCard changed = **stored;
  change(changed);
  return cardSearchText(changed);
}

}  // namespace zentarile::store
