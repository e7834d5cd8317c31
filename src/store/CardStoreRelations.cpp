// The cards in the order of their relation to a chosen card (A). A card's
// relation to A follows from its sign alone: the cards of one sign share it.
// So each sign's cards are read on that sign's index, newest first, and
// the groups one after the other in the order of their relations' texts:
// the first page at a million cards costs a few index lookups, where one
// statement ordered by the relation would sort every card first.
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

constexpr const char* kColumn = "{cards}.%1";
constexpr const char* kOrderTexts = "SELECT t FROM (%1) AS texts ORDER BY t";
constexpr const char* kOneText = "SELECT ? AS t";
constexpr const char* kBoundedCount =
    "SELECT count(*) FROM (SELECT 1 FROM {cards}%1 LIMIT %2) AS g";

}  // namespace

std::vector<CardStore::RelationGroup> CardStore::relationGroups(const CardQuery& query) {
  const CardRelations& relations = *query.relations;
  const bool aToCard = *query.sortRelation == CardRelations::Side::AToCard;
  const auto shown = [aToCard](const CardRelations::Texts& t) {
    // Never NULL, which a server sorts last.
    const QString& text = aToCard ? t.shownAToCard : t.shownCardToA;
    return text.isNull() ? QStringLiteral("") : text;
  };
  std::vector<std::pair<QString, RelationPart>> parts;  // by text
  const auto part = [&parts](const QString& text, QString condition, QVariantList values,
                             bool range = false) {
    parts.push_back({text, RelationPart{std::move(condition), std::move(values), range}});
  };
  if (!hasBirthColumns()) {
    part(QStringLiteral(""), QStringLiteral("1 = 1"), {});
  } else {
    const QString sign = sql(kColumn).arg(quoted(relations.sign));
    const QString birth = sql(kColumn).arg(quoted(CardColumn::BirthDate));
    const QString key = sql(kColumn).arg(shape_.key);
    // Those that relate to nothing: A itself, cards without birth data.
    part(QStringLiteral(""), key + QStringLiteral(" = ?"), {relations.chosen});
    part(QStringLiteral(""), birth + QStringLiteral(" = ''"), {});
    part(QStringLiteral(""), birth + QStringLiteral(" IS NULL"), {});
    // The others by their sign, each on the sign's index.
    const QString related = QStringLiteral(" AND %1 <> '' AND %2 <> ?").arg(birth, key);
    QStringList stored;
    for (const CardRelations::Texts& t : relations.bySign) {
      part(shown(t), sign + QStringLiteral(" = ?") + related, {t.stored, relations.chosen});
      stored << t.stored;
    }
    // A sign column holding none of the signs' texts (an hour not known):
    // the ranges between them, each found empty on the index at once where
    // there are none.
    std::sort(stored.begin(), stored.end());
    const QString otherwise = shown(relations.otherwise);
    part(otherwise, sign + QStringLiteral(" IS NULL") + related, {relations.chosen}, true);
    part(otherwise, sign + QStringLiteral(" < ?") + related, {stored.front(), relations.chosen},
         true);
    for (qsizetype i = 1; i < stored.size(); ++i) {
      part(otherwise, QStringLiteral("%1 > ? AND %1 < ?").arg(sign) + related,
           {stored[i - 1], stored[i], relations.chosen}, true);
    }
    part(otherwise, sign + QStringLiteral(" > ?") + related, {stored.back(), relations.chosen},
         true);
  }

  // The texts' order as the database compares them, as the order of a
  // column of them would be.
  QStringList texts;
  for (const auto& [text, p] : parts) {
    if (!texts.contains(text)) texts << text;
  }
  QStringList choices;
  for (qsizetype i = 0; i < texts.size(); ++i) choices << QLatin1String(kOneText);
  QSqlQuery order(dialect_->database());
  order.setForwardOnly(true);
  QStringList ordered;
  if (order.prepare(
          QString::fromLatin1(kOrderTexts).arg(choices.join(QLatin1String(" UNION ALL "))))) {
    for (const QString& text : texts) order.addBindValue(text);
    if (dialect_->exec(order)) {
      while (order.next()) ordered << order.value(0).toString();
    }
  }
  if (ordered.size() != texts.size()) {
    ordered = texts;  // compared as SQLite compares texts
    std::sort(ordered.begin(), ordered.end());
  }
  std::vector<RelationGroup> groups;
  for (const QString& text : ordered) {
    RelationGroup group{text, {}};
    for (const auto& [t, p] : parts) {
      if (t == text) group.parts.push_back(p);
    }
    groups.push_back(std::move(group));
  }
  if (query.descending) std::reverse(groups.begin(), groups.end());
  return groups;
}

Expected<Done> CardStore::forEachByRelation(const CardQuery& query, qint64 offset, qint64 limit,
                                            const std::function<bool(const NatalCard&)>& each) {
  const QString doing = QCoreApplication::translate("CardFile", "Cannot read the card file");
  const FullText use = fullTextFor(query) == FullText::None ? FullText::None : FullText::In;
  QVariantList where;
  const QString searched = whereOf(query, &where, use);
  std::vector<CardColumn> present;
  const QString select = selectColumns(&present);
  const QString key = sql(kColumn).arg(shape_.key);
  // Equal relations newest first; the other way, oldest first.
  const QString direction = query.descending ? QStringLiteral("ASC") : QStringLiteral("DESC");
  QSqlDatabase db = dialect_->database();
  const auto conditionOf = [&](const RelationPart& p) {
    return (searched.isEmpty() ? QStringLiteral(" WHERE ") : searched + QStringLiteral(" AND ")) +
           QLatin1Char('(') + p.condition + QLatin1Char(')');
  };
  const auto bind = [&](QSqlQuery& statement, const RelationPart& p) {
    for (const QVariant& value : where) statement.addBindValue(value);
    for (const QVariant& value : p.values) statement.addBindValue(value);
  };
  // How many cards of a part there are, counted no further than `bound`.
  const auto countOf = [&](const RelationPart& p, qint64 bound) -> Expected<qint64> {
    QSqlQuery count(db);
    count.setForwardOnly(true);
    if (!count.prepare(sql(kBoundedCount).arg(conditionOf(p), QString::number(bound))))
      return searchFailure(doing, count);
    bind(count, p);
    if (!dialect_->exec(count) || !count.next()) return searchFailure(doing, count);
    return count.value(0).toLongLong();
  };
  // A part's cards in the card file's order, `rows` of them from `from` on.
  const auto read = [&](const RelationPart& p, qint64 from, qint64 rows,
                        const std::function<bool(NatalCard)>& take) -> Expected<Done> {
    QSqlQuery statement(db);
    statement.setForwardOnly(true);
    // A range of the index is read on it and sorted: few cards, if any.
    // SQLite would walk the whole table in the key's order instead.
    QString text = select + conditionOf(p) +
                   QStringLiteral(" ORDER BY %1%2 %3")
                       .arg(p.range ? QStringLiteral("+") : QString(), key, direction);
    if (rows != std::numeric_limits<qint64>::max()) text += QStringLiteral(" LIMIT %1").arg(rows);
    if (from > 0) text += QStringLiteral(" OFFSET %1").arg(from);
    if (!statement.prepare(text)) return searchFailure(doing, statement);
    bind(statement, p);
    if (!dialect_->exec(statement)) return searchFailure(doing, statement);
    while (statement.next()) {
      if (!take(cardFromRow(statement, present, [](CardColumn, QString t) { return t; })))
        return Done{};
    }
    if (statement.lastError().isValid()) return searchFailure(doing, statement);
    return Done{};
  };
  bool stopped = false;
  const auto give = [&](const NatalCard& card) {
    --limit;
    stopped = !each(card);
    return !stopped && limit > 0;
  };
  for (const RelationGroup& g : relationGroups(query)) {
    if (limit <= 0 || stopped) break;
    // Wholly before the page: counted, no further than the page, and passed.
    if (offset > 0) {
      qint64 before = 0;
      for (const RelationPart& p : g.parts) {
        const Expected<qint64> counted = countOf(p, offset + 1);
        if (!counted) return Error{counted.error()};
        before += *counted;
      }
      if (before <= offset) {
        offset -= before;
        continue;
      }
    }
    if (g.parts.size() == 1) {
      if (Expected<Done> done = read(g.parts.front(), offset, limit, give); !done) return done;
      offset = 0;
      continue;
    }
    // Several parts: each read in order, merged by key.
    const qint64 needed = limit == std::numeric_limits<qint64>::max() ? limit : offset + limit;
    std::vector<NatalCard> cards;
    for (const RelationPart& p : g.parts) {
      if (Expected<Done> done = read(p, 0, needed,
                                     [&cards](NatalCard card) {
                                       cards.push_back(std::move(card));
                                       return true;
                                     });
          !done)
        return done;
    }
    std::sort(cards.begin(), cards.end(), [&query](const NatalCard& l, const NatalCard& r) {
      return query.descending ? l.id < r.id : l.id > r.id;
    });
    for (std::size_t i =
             static_cast<std::size_t>(std::min<qint64>(offset, static_cast<qint64>(cards.size())));
         i < cards.size() && give(cards[i]); ++i) {
    }
    offset = 0;
  }
  return Done{};
}

}  // namespace zentarile::store
