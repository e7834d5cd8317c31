// The named groups of cards (CardGroups.h), kept in natal_cards_groups: a
// row per card and group, written in the transaction of the change that
// asks for it.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>

#include "store/CardGroups.h"
#include "store/CardStore.h"
#include "store/Dialect.h"
#include "store/StoreSql.h"

namespace zentarile::store {
namespace {

// A pair already there affects no row instead of raising an error, which on PostgreSQL would abort
// the whole transaction.
constexpr const char* kJoin =
    "INSERT INTO {cards}_groups (card_id, group_name) VALUES (?, ?) ON CONFLICT DO NOTHING";
// The group is bound before the card, the reverse of kJoin.
constexpr const char* kLeave = "DELETE FROM {cards}_groups WHERE group_name = ? AND card_id = ?";
constexpr const char* kDeleteGroup = "DELETE FROM {cards}_groups WHERE group_name = ?";
// A group exists only through its rows, so one that has lost its last card is no longer listed.
constexpr const char* kGroups =
    "SELECT group_name, count(*) FROM {cards}_groups GROUP BY group_name";
// %1 takes the key column's name, since an identifier cannot be a bound value.
constexpr const char* kCardThere = "SELECT 1 FROM {cards} WHERE %1 = ?";

// Only marked for translation here; translate() must be given the same "CardFile" context to find
// the text.
constexpr const char* kAdding = QT_TRANSLATE_NOOP("CardFile", "Cannot add the cards to the group");
constexpr const char* kTakingOut =
    QT_TRANSLATE_NOOP("CardFile", "Cannot take the cards out of the group");
constexpr const char* kDeleting = QT_TRANSLATE_NOOP("CardFile", "Cannot delete the group");
constexpr const char* kNoGroups = QT_TRANSLATE_NOOP(
    "CardFile", "this card file keeps no groups, and the table for them cannot be added");

}  // namespace

// Each group row points to its card by key, so the table alone is not enough. Without both,
// groups() returns an empty list and the changing methods refuse.
bool CardStore::hasGroups() const {
  return shape_.groups && shape_.hasOwnKey();
}

// The common gate of the three changing methods, passed before any statement runs. It takes the
// untranslated text because mayWrite() wants it in that form.
Expected<Done> CardStore::mayGroup(const char* doing, const QString& group) const {
  const QString said = QCoreApplication::translate("CardFile", doing);
  if (Expected<Done> may = mayWrite(doing); !may) return may;
  if (!hasGroups())
    return sentence(
        QStringLiteral("%1: %2.").arg(said, QCoreApplication::translate("CardFile", kNoGroups)));
  // A value here is the complaint about the name; an empty optional lets it pass.
  if (std::optional<Error> bad = checkGroupName(group))
    return sentence(QStringLiteral("%1: %2.").arg(said, QString::fromStdString(bad->message)));
  return Done{};
}

// Opens no transaction: restore() calls it inside its own, after inserting the card. A failure
// midway leaves the earlier rows for that transaction to undo.
Expected<Done> CardStore::joinGroups(qint64 id, const QStringList& groups, const QString& doing) {
  // Returning before prepare() also lets a card without groups through where the groups table does
  // not exist.
  if (groups.isEmpty()) return Done{};
  QSqlQuery join(dialect_->database());
  if (!join.prepare(sql(kJoin))) return failure(doing, join);
  // Each execution starts the positional binding afresh, so both values are added again for every
  // group.
  for (const QString& group : groups) {
    join.addBindValue(id);
    join.addBindValue(group);
    if (!dialect_->exec(join)) return failure(doing, join);
  }
  return Done{};
}

Expected<std::vector<CardGroup>> CardStore::groups() {
  if (!open_) return Error{kClosedMessage};
  std::vector<CardGroup> groups;
  if (!hasGroups()) return groups;
  QSqlQuery read(dialect_->database());
  read.setForwardOnly(true);
  // The outcome "." replaces the default "Nothing was changed", which would be idle after a read.
  if (!dialect_->exec(read, sql(kGroups)))
    return failure(QCoreApplication::translate("CardFile", "Cannot read the card file"), read,
                   QStringLiteral("."));
  while (read.next()) groups.push_back({read.value(0).toString(), read.value(1).toLongLong()});
  // In the order every list of groups has, whatever the server's collation.
  std::sort(groups.begin(), groups.end(),
            [](const CardGroup& a, const CardGroup& b) { return a.name < b.name; });
  return groups;
}

// All or nothing: one id without a card fails the whole call. The result counts new memberships,
// not ids: for 4, 4, 7 with 7 already in the group it is 1 + 0 + 0 = 1.
Expected<qint64> CardStore::addToGroup(const QString& group, const std::vector<qint64>& ids) {
  if (Expected<Done> may = mayGroup(kAdding, group); !may) return Error{may.error()};
  const QString doing = QCoreApplication::translate("CardFile", kAdding);
  qint64 added = 0;
  const Expected<Done> done = inTransaction([&]() -> Expected<Done> {
    QSqlDatabase db = dialect_->database();
    // Both are prepared once, ahead of the loop, and run again for each id.
    QSqlQuery there(db), join(db);
    if (!there.prepare(sql(kCardThere).arg(shape_.key))) return failure(doing, there);
    if (!join.prepare(sql(kJoin))) return failure(doing, join);
    for (const qint64 id : ids) {
      there.addBindValue(id);
      if (!dialect_->exec(there)) return failure(doing, there);
      const bool found = there.next();
      // Ends the lookup before the insert writes and before the next id reuses the statement.
      there.finish();
      if (!found)
        return sentence(
            QCoreApplication::translate("CardFile",
                                        "%1: there is no card %2 in the card file. Nothing was "
                                        "changed.")
                .arg(doing)
                .arg(id));
      join.addBindValue(id);
      join.addBindValue(group);
      if (!dialect_->exec(join)) return failure(doing, join);
      // numRowsAffected() is -1 when the number is unknown; max() keeps that from lowering the
      // total.
      added += std::max(0, join.numRowsAffected());
    }
    return Done{};
  });
  // The count may already have grown before a later id failed, so it is returned only on success.
  if (!done) return Error{done.error()};
  return added;
}

// Unlike addToGroup(), it does not look the cards up: an id outside the group deletes no row and
// adds 0. For 4 and 9 with only 4 in the group, the result is 1.
Expected<qint64> CardStore::removeFromGroup(const QString& group, const std::vector<qint64>& ids) {
  if (Expected<Done> may = mayGroup(kTakingOut, group); !may) return Error{may.error()};
  const QString doing = QCoreApplication::translate("CardFile", kTakingOut);
  qint64 removed = 0;
  const Expected<Done> done = inTransaction([&]() -> Expected<Done> {
    QSqlQuery leave(dialect_->database());
    if (!leave.prepare(sql(kLeave))) return failure(doing, leave);
    for (const qint64 id : ids) {
      leave.addBindValue(group);
      leave.addBindValue(id);
      if (!dialect_->exec(leave)) return failure(doing, leave);
      removed += std::max(0, leave.numRowsAffected());
    }
    return Done{};
  });
  if (!done) return Error{done.error()};
  return removed;
}

// Removes memberships and leaves the cards alone. A single statement takes effect whole or not at
// all, so it needs no inTransaction().
Expected<qint64> CardStore::deleteGroup(const QString& group) {
  if (Expected<Done> may = mayGroup(kDeleting, group); !may) return Error{may.error()};
  const QString doing = QCoreApplication::translate("CardFile", kDeleting);
  QSqlQuery remove(dialect_->database());
  if (!remove.prepare(sql(kDeleteGroup))) return failure(doing, remove);
  remove.addBindValue(group);
  if (!dialect_->exec(remove)) return failure(doing, remove);
  // The number of cards that were in the group; a name no card has gives 0, not an error.
  return static_cast<qint64>(std::max(0, remove.numRowsAffected()));
}

}  // namespace zentarile::store
