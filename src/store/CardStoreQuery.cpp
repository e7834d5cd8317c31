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
constexpr const char* kFullTextIn =
    "natal_cards.%1 IN (SELECT rowid FROM natal_cards_search WHERE natal_cards_search MATCH ?)";
constexpr const char* kFullTextJoined = "natal_cards_search MATCH ?";
constexpr const char* kJoinFullText =
    " JOIN natal_cards_search ON natal_cards_search.rowid = natal_cards.%1";
constexpr const char* kFullTextOrder = " ORDER BY natal_cards_search.rowid DESC";
// Fewer matches than this are sorted after they are found.
constexpr int kFewMatchesLimit = 5000;
constexpr const char* kFewMatches =
    "SELECT count(*) FROM (SELECT rowid FROM natal_cards_search WHERE natal_cards_search MATCH ? "
    "LIMIT 5000)";
constexpr const char* kLike = "%1 LIKE ? ESCAPE '\\'";

// A word as a LIKE pattern that finds it anywhere: its own % and _ are letters.
QString containing(QString word) {
  word.replace(QLatin1String("\\"), QLatin1String("\\\\"));
  word.replace(QLatin1String("%"), QLatin1String("\\%"));
  word.replace(QLatin1String("_"), QLatin1String("\\_"));
  return QLatin1Char('%') + word + QLatin1Char('%');
}

// True when a word of `term` occurs in a relation of `texts`.
bool relationHas(const CardRelations::Texts& texts, const QStringList& term) {
  return std::any_of(term.begin(), term.end(), [&texts](const QString& word) {
    return texts.shownAToCard.contains(word) || texts.shownCardToA.contains(word);
  });
}

// A term that some relation text answers is searched apart from the others,
// by LIKE: the relations' words are the roles', which most cards have in
// their own columns too, so that a read in the order asked soon has a page,
// where the full-text index would first gather hundreds of thousands.
bool findsRelations(const CardQuery& query, const QStringList& term) {
  if (!query.relations) return false;
  const CardRelations& r = *query.relations;
  return relationHas(r.otherwise, term) ||
         std::any_of(r.bySign.begin(), r.bySign.end(),
                     [&term](const CardRelations::Texts& t) { return relationHas(t, term); });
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

// The search's terms that the full-text index can find, as one FTS5
// expression ("a" AND ("b" OR "c")); empty when none can.
QString CardStore::fullTextMatch(const CardQuery& query) const {
  if (!fullText_) return {};
  QStringList terms;
  for (const QStringList& term : query.terms) {
    if (!indexedTerm(term) || findsRelations(query, term)) continue;
    QStringList phrases;
    for (const QString& word : term) phrases << phrase(word);
    terms << QLatin1Char('(') + phrases.join(QLatin1String(" OR ")) + QLatin1Char(')');
  }
  return terms.join(QLatin1String(" AND "));
}

bool CardStore::indexedTerm(const QStringList& term) const {
  return fullText_ && !term.isEmpty() &&
         std::all_of(term.begin(), term.end(),
                     [](const QString& w) { return w.size() >= kShortestIndexedWord; });
}

QString CardStore::whereOf(const CardQuery& query, QVariantList* values, FullText use) const {
  QStringList conditions;
  if (use != FullText::None) {
    conditions << (use == FullText::In ? QString::fromLatin1(kFullTextIn).arg(key_)
                                       : QString::fromLatin1(kFullTextJoined));
    *values << fullTextMatch(query);
  }
  for (const QStringList& term : query.terms) {
    const bool related = findsRelations(query, term);
    if (term.isEmpty() || (use != FullText::None && indexedTerm(term) && !related)) continue;
    QStringList alternatives;
    // Without a search text (a card file opened only to be read before it
    // had one), each column by itself, folded by the database.
    QStringList searched;
    if (!search_.isEmpty()) {
      searched << QStringLiteral("natal_cards.") + search_;
    } else {
      for (const CardColumnSpec& c : kCardColumnSpecs) {
        if (c.text != nullptr && !quoted(c.column).isEmpty())
          searched << foldedColumn(quoted(c.column));
      }
    }
    for (const QString& word : term) {
      for (const QString& column : searched) {
        alternatives << QString::fromLatin1(kLike).arg(column);
        *values << containing(word);
      }
    }
    if (related) alternatives << relationMatch(*query.relations, term, values);
    conditions << QLatin1Char('(') + alternatives.join(QLatin1String(" OR ")) + QLatin1Char(')');
  }
  if (query.withBirth) {
    conditions << (hasBirthColumns() ? QStringLiteral("COALESCE(natal_cards.%1, '') <> ''")
                                           .arg(quoted(CardColumn::BirthDate))
                                     : QStringLiteral("1 = 0"));
  }
  if (conditions.isEmpty()) return {};
  return QStringLiteral(" WHERE ") + conditions.join(QLatin1String(" AND "));
}

CardStore::FullText CardStore::fullTextFor(const CardQuery& query) {
  const QString match = fullTextMatch(query);
  if (match.isEmpty()) return FullText::None;
  // Newest first is the full-text index's own order: it hands over matches
  // a page at a time, however many there are.
  if (!query.sortColumn && !query.sortRelation && key_ != QLatin1String("rowid"))
    return FullText::Joined;
  // Sorted: a few matches are found on the index and sorted; many are
  // found faster walking the sort's index, the first page soon complete.
  QSqlQuery probe(QSqlDatabase::database(connection_, false));
  probe.setForwardOnly(true);
  if (!probe.prepare(QLatin1String(kFewMatches))) return FullText::In;
  probe.addBindValue(match);
  if (!execPatiently(probe) || !probe.next()) return FullText::In;
  return probe.value(0).toInt() < kFewMatchesLimit ? FullText::In : FullText::None;
}

QString CardStore::orderOf(const CardQuery& query, QVariantList* values) const {
  if (key_.isEmpty()) return {};  // rows without a key come in the table's order
  // Equal keys newest first, as the index has them; the other way, oldest first.
  const QString direction = query.descending ? QStringLiteral("DESC") : QStringLiteral("ASC");
  const QString keyDirection = query.descending ? QStringLiteral("ASC") : QStringLiteral("DESC");
  if (query.relations && query.sortRelation) {
    // No index has them: the database sorts the matches as it reads them.
    const QString text = relationText(*query.relations, *query.sortRelation, values);
    return QStringLiteral(" ORDER BY %1 %2, %3 %4").arg(text, direction, key_, keyDirection);
  }
  if (!query.sortColumn || quoted(*query.sortColumn).isEmpty())
    return QStringLiteral(" ORDER BY %1 DESC").arg(key_);
  return QStringLiteral(" ORDER BY %1, %2 %3")
      .arg(sortExpression(quoted(*query.sortColumn), *query.sortColumn, direction), key_,
           keyDirection);
}

QString CardStore::withoutRelations(const CardRelations& relations, QVariantList* values) const {
  // A table without birth data relates no card.
  if (!hasBirthColumns()) return QStringLiteral("(1 = 1)");
  QString none =
      QStringLiteral("COALESCE(natal_cards.%1, '') = ''").arg(quoted(CardColumn::BirthDate));
  if (key_.isEmpty()) return QLatin1Char('(') + none + QLatin1Char(')');
  *values << relations.chosen;
  return QStringLiteral("(natal_cards.%1 = ? OR %2)").arg(key_, none);
}

QString CardStore::relationText(const CardRelations& relations, CardRelations::Side side,
                                QVariantList* values) const {
  const auto shown = [side](const CardRelations::Texts& t) {
    return side == CardRelations::Side::AToCard ? t.shownAToCard : t.shownCardToA;
  };
  const QString none = withoutRelations(relations, values);
  QString text = QStringLiteral("CASE WHEN %1 THEN '' ELSE CASE natal_cards.%2")
                     .arg(none, quoted(relations.sign));
  for (const CardRelations::Texts& t : relations.bySign) {
    text += QLatin1String(" WHEN ? THEN ?");
    *values << t.stored << shown(t);
  }
  *values << shown(relations.otherwise);
  return text + QLatin1String(" ELSE ? END END");
}

QString CardStore::relationMatch(const CardRelations& relations, const QStringList& term,
                                 QVariantList* values) const {
  const QString none = withoutRelations(relations, values);
  const QString sign = QStringLiteral("natal_cards.") + quoted(relations.sign);
  QStringList signs;
  for (const CardRelations::Texts& t : relations.bySign) {
    if (relationHas(t, term)) signs << t.stored;
  }
  QStringList matches;
  if (!signs.isEmpty()) {
    matches << QStringLiteral("%1 IN (%2)").arg(sign, placeholders(static_cast<int>(signs.size())));
    for (const QString& stored : signs) *values << stored;
  }
  if (relationHas(relations.otherwise, term)) {
    matches << QStringLiteral("%1 IS NULL OR %1 NOT IN (%2)")
                   .arg(sign, placeholders(static_cast<int>(relations.bySign.size())));
    for (const CardRelations::Texts& t : relations.bySign) *values << t.stored;
  }
  return QStringLiteral("(NOT %1 AND (%2))").arg(none, matches.join(QLatin1String(" OR ")));
}

Expected<qint64> CardStore::countCards(const CardQuery& query) {
  if (!open_) return Error{"ADOTable1: Cannot perform this operation on a closed dataset"};
  const QString doing = QCoreApplication::translate("CardFile", "Cannot read the card file");
  QVariantList values;
  QSqlQuery count(QSqlDatabase::database(connection_, false));
  count.setForwardOnly(true);
  const FullText use = fullTextMatch(query).isEmpty() ? FullText::None : FullText::In;
  if (!count.prepare(QLatin1String(kCount) + whereOf(query, &values, use)))
    return failure(doing, count);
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
  const FullText use = fullTextFor(query);
  QString sql = selectColumns(&present);
  if (use == FullText::Joined) sql += QString::fromLatin1(kJoinFullText).arg(key_);
  sql += whereOf(query, &values, use);
  sql += use == FullText::Joined ? QString::fromLatin1(kFullTextOrder) : orderOf(query, &values);
  sql += QString::fromLatin1(kPage).arg(limit).arg(offset);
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
