// A page of the cards a window shows, and how many match: the search and
// the order run in the database, so that a card file of a million cards
// costs a window no more than the rows it shows.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <limits>

#include "store/CardStore.h"
#include "store/Dialect.h"
#include "store/StoreSql.h"

namespace zentarile::store {
namespace {

constexpr const char* kCount = "SELECT count(*) FROM {cards}";
constexpr const char* kBoundedCount =
    "SELECT count(*) FROM (SELECT 1 FROM {cards}%1 LIMIT %2) AS found";
constexpr const char* kLimit = " LIMIT %1";
constexpr const char* kOffset = " OFFSET %1";
constexpr const char* kLike = "%1 LIKE ? ESCAPE '\\'";
constexpr const char* kSearched = "{cards}.%1";
constexpr const char* kUnsearched = "%1 IS NULL";
constexpr const char* kAnyUnsearched = "SELECT 1 FROM {cards} WHERE %1 IS NULL LIMIT 1";
// The full-text index finds parts of words of three characters or more.
constexpr int kShortestIndexedWord = 3;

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

bool CardStore::anyUnsearched() {
  if (shape_.search.isEmpty()) return false;
  QSqlQuery any(dialect_->database());
  return dialect_->exec(any, sql(kAnyUnsearched).arg(shape_.search)) && any.next();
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
  // Characters, not UTF-16 units: "😀a" is two, too short for a trigram.
  return fullText_ && !term.isEmpty() &&
         std::all_of(term.begin(), term.end(),
                     [](const QString& w) { return characterCount(w) >= kShortestIndexedWord; });
}

QString CardStore::inColumns(const QStringList& term, QVariantList* values) const {
  QStringList alternatives;
  for (const QString& word : term) {
    for (const CardColumnInfo& c : kCardColumnTable) {
      if (c.text == nullptr || quoted(c.column).isEmpty()) continue;
      alternatives << QString::fromLatin1(kLike).arg(dialect_->foldedColumn(quoted(c.column)));
      *values << containing(word);
    }
  }
  return alternatives.join(QLatin1String(" OR "));
}

QString CardStore::whereOf(const CardQuery& query, QVariantList* values, FullText use) {
  QStringList conditions;
  if (use != FullText::None) {
    const FullTextQueries* index = dialect_->fullText();
    conditions << (use == FullText::In ? index->in.arg(shape_.key) : index->match);
    *values << fullTextMatch(query);
  }
  // Cards saved without a search text (by a program that did not know it)
  // are found by their columns, until opening to save gives them one.
  const bool unsearched = !shape_.search.isEmpty() && !query.terms.empty() && anyUnsearched();
  for (const QStringList& term : query.terms) {
    const bool related = findsRelations(query, term);
    if (term.isEmpty() || (use != FullText::None && indexedTerm(term) && !related)) continue;
    QStringList alternatives;
    if (shape_.search.isEmpty()) {
      // A card file opened only to be read before it had one: column by column.
      alternatives << inColumns(term, values);
    } else {
      const QString searched = sql(kSearched).arg(shape_.search);
      for (const QString& word : term) {
        alternatives << QString::fromLatin1(kLike).arg(searched);
        *values << containing(word);
      }
      if (unsearched) {
        alternatives << QStringLiteral("(%1 AND (%2))")
                            .arg(QString::fromLatin1(kUnsearched).arg(searched),
                                 inColumns(term, values));
      }
    }
    if (related) alternatives << relationMatch(*query.relations, term, values);
    conditions << QLatin1Char('(') + alternatives.join(QLatin1String(" OR ")) + QLatin1Char(')');
  }
  if (query.withBirth) {
    conditions << (hasBirthColumns()
                       ? sql("COALESCE({cards}.%1, '') <> ''").arg(quoted(CardColumn::BirthDate))
                       : QStringLiteral("1 = 0"));
  }
  if (query.group) {
    // A card file that keeps no groups has no card in one.
    conditions << (hasGroups() ? sql("{cards}.%1 IN (SELECT card_id FROM {cards}_groups "
                                     "WHERE group_name = ?)")
                                     .arg(shape_.key)
                               : QStringLiteral("1 = 0"));
    if (hasGroups()) *values << *query.group;
  }
  if (conditions.isEmpty()) return {};
  return QStringLiteral(" WHERE ") + conditions.join(QLatin1String(" AND "));
}

CardStore::FullText CardStore::fullTextFor(const CardQuery& query) {
  const QString match = fullTextMatch(query);
  // Cards without a search text are not in the index.
  if (match.isEmpty() || anyUnsearched()) return FullText::None;
  // Newest first is the full-text index's own order: it hands over matches
  // a page at a time, however many there are.
  if (!query.sortColumn && !query.sortRelation && shape_.key != dialect_->implicitKey())
    return FullText::Joined;
  // Sorted: a few matches are found on the index and sorted; many are
  // found faster walking the sort's index, the first page soon complete.
  const FullTextQueries* index = dialect_->fullText();
  QSqlQuery probe(dialect_->database());
  probe.setForwardOnly(true);
  if (!probe.prepare(index->fewerThan)) return FullText::In;
  probe.addBindValue(match);
  if (!dialect_->exec(probe) || !probe.next()) return FullText::In;
  return probe.value(0).toInt() < index->fewBound ? FullText::In : FullText::None;
}

QString CardStore::orderOf(const CardQuery& query, bool reversed) const {
  const QString& key = shape_.key;
  if (key.isEmpty()) return {};  // rows without a key come in the table's order
  // Equal keys newest first, as the index has them; the other way, oldest first.
  const bool descending = query.descending != reversed;
  const QString direction = descending ? QStringLiteral("DESC") : QStringLiteral("ASC");
  const QString keyDirection = descending ? QStringLiteral("ASC") : QStringLiteral("DESC");
  if (!sortsByColumn(query))
    return QStringLiteral(" ORDER BY %1 %2")
        .arg(key, reversed ? QStringLiteral("ASC") : QStringLiteral("DESC"));
  return QStringLiteral(" ORDER BY %1, %2 %3")
      .arg(sortExpression(quoted(*query.sortColumn), *query.sortColumn, direction), key,
           keyDirection);
}

QString CardStore::withoutRelations(const CardRelations& relations, QVariantList* values) const {
  // A table without birth data relates no card.
  if (!hasBirthColumns()) return QStringLiteral("(1 = 1)");
  QString none = sql("COALESCE({cards}.%1, '') = ''").arg(quoted(CardColumn::BirthDate));
  if (shape_.key.isEmpty()) return QLatin1Char('(') + none + QLatin1Char(')');
  *values << relations.chosen;
  return sql("({cards}.%1 = ? OR %2)").arg(shape_.key, none);
}

QString CardStore::relationMatch(const CardRelations& relations, const QStringList& term,
                                 QVariantList* values) const {
  const QString none = withoutRelations(relations, values);
  const QString sign = sql(kSearched).arg(quoted(relations.sign));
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
  return countCards(query, -1);
}

Expected<qint64> CardStore::countCards(const CardQuery& query, qint64 atMost) {
  if (!open_) return Error{kClosedMessage};
  startRead();
  const QString doing = QCoreApplication::translate("CardFile", "Cannot read the card file");
  QVariantList values;
  QSqlQuery count(dialect_->database());
  count.setForwardOnly(true);
  const FullText use =
      fullTextMatch(query).isEmpty() || anyUnsearched() ? FullText::None : FullText::In;
  const QString where = whereOf(query, &values, use);
  // Bounded: the database stops at the first atMost + 1 it finds.
  const QString statement =
      atMost < 0 ? sql(kCount) + where : sql(kBoundedCount).arg(where, QString::number(atMost + 1));
  if (!count.prepare(statement)) return searchFailure(doing, count);
  for (const QVariant& value : values) count.addBindValue(value);
  if (!dialect_->exec(count) || !count.next()) return searchFailure(doing, count);
  return count.value(0).toLongLong();
}

void CardStore::startRead() {
  interruptAsked_->store(false);
  interrupted_ = false;
}

Expected<Done> CardStore::forEachMatch(const CardQuery& query, std::optional<qint64> limit,
                                       const std::function<bool(const NatalCard&)>& each) {
  if (!open_) return Error{kClosedMessage};
  startRead();
  if (sortedByRelation(query))
    return forEachByRelation(query, 0, limit.value_or(std::numeric_limits<qint64>::max()), each);
  std::vector<CardColumn> present;
  QVariantList values;
  QString statement = pageSql(query, &present, &values, {});
  if (limit) statement += QString::fromLatin1(kLimit).arg(*limit);
  return scan(statement, values, present, false,
              QCoreApplication::translate("CardFile", "Cannot read the card file"), {}, each, true);
}

Error CardStore::searchFailure(const QString& doing, const QSqlQuery& query) const {
  interrupted_ = interruptAsked_->load() && dialect_->wasInterrupted(query.lastError());
  if (interrupted_)
    return sentence(
        QCoreApplication::translate("CardFile", "%1: the search was stopped.").arg(doing));
  // What the database said of a search it could not run is for no one's
  // eyes: the words typed are the user's, the statement is ours.
  if (dialect_->explains(query)) return failure(doing, query, QStringLiteral("."));
  return sentence(
      QCoreApplication::translate("CardFile", "%1: the card file could not run this search.")
          .arg(doing));
}

QString CardStore::searchTextAfter(qint64 id, const std::function<void(NatalCard&)>& change) {
  if (shape_.search.isEmpty()) return {};
  Expected<std::optional<NatalCard>> stored = card(id);
  if (!stored || !stored->has_value()) return {};
  NatalCard changed = **stored;
  change(changed);
  return cardSearchText(changed);
}

}  // namespace zentarile::store
