// One card at a time, found by its key: reading it and putting it back.
// Each statement touches that row alone, so a card file of a million cards
// answers as fast as one of ten.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "store/CardStore.h"
#include "store/Dialect.h"
#include "store/StoreSql.h"

namespace zentarile::store {
namespace {

constexpr const char* kWhereKey = " WHERE %1 = ?";
constexpr const char* kSaving = QT_TRANSLATE_NOOP("CardFile", "Cannot save the card");
constexpr const char* kKeyTaken = "SELECT 1 FROM {cards} WHERE %1 = ?";
constexpr const char* kInsertWithKey = "INSERT INTO {cards} (%1, %2) VALUES (?, %3)";

}  // namespace

Expected<std::optional<NatalCard>> CardStore::card(qint64 id) {
  if (!open_) return Error{kClosedMessage};
  if (shape_.key.isEmpty()) return std::optional<NatalCard>{};
  std::vector<CardColumn> present;
  QSqlQuery query(dialect_->database());
  query.setForwardOnly(true);
  const QString doing = QCoreApplication::translate("CardFile", "Cannot read the card file");
  if (!query.prepare(selectColumns(&present) + QString::fromLatin1(kWhereKey).arg(shape_.key)))
    return failure(doing, query);
  query.addBindValue(id);
  if (!dialect_->exec(query)) return failure(doing, query);
  if (!query.next()) return std::optional<NatalCard>{};
  return std::optional<NatalCard>{
      cardFromRow(query, present, [](CardColumn, QString text) { return text; })};
}

Expected<qint64> CardStore::restore(const NatalCard& card) {
  if (Expected<Done> ready = readyToAppend(kSaving); !ready) return Error{ready.error()};
  if (!canEdit() || card.id <= 0) return append(card);
  qint64 id = 0;
  const QString doing = QCoreApplication::translate("CardFile", kSaving);
  const Expected<Done> done = inTransaction([&]() -> Expected<Done> {
    QSqlDatabase db = dialect_->database();
    QSqlQuery taken(db);
    if (!taken.prepare(sql(kKeyTaken).arg(shape_.key))) return failure(doing, taken);
    taken.addBindValue(card.id);
    if (!dialect_->exec(taken)) return failure(doing, taken);
    const bool keyFree = !taken.next();
    taken.finish();
    // Someone saved a card under that key meanwhile: the card comes back as
    // an equal card with a key of its own.
    if (!keyFree) return insertRow(card, &id);
    QSqlQuery insert(db);
    if (!insert.prepare(sql(kInsertWithKey)
                            .arg(shape_.key, insertColumns(), placeholders(insertColumnCount()))))
      return failure(doing, insert);
    insert.bindValue(0, card.id);
    bindCard(insert, 1, card);
    if (!dialect_->exec(insert)) return failure(doing, insert);
    id = card.id;
    // Deleting it took its groups: they come back with it.
    return joinGroups(id, card.groups, doing);
  });
  if (!done) return Error{done.error()};
  return id;
}

}  // namespace zentarile::store
