// Bringing a card file up to this program's layout (CardLayout.h), and the
// structures beside its table: made where missing when the card file is
// opened to save cards, set aside and made again by a large import.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

#include "store/CardStore.h"
#include "store/Dialect.h"
#include "store/StoreSql.h"

namespace zentarile::store {
namespace {

constexpr const char* kAddColumn = "ALTER TABLE {cards} ADD COLUMN \"%1\" %2";
// Cards without a search text are read and given one in slices, so that no
// statement reads the table while another one writes it.
constexpr int kSlice = 5000;
constexpr const char* kUnsearchedSlice = "%1 WHERE %2 IS NULL LIMIT %3";
constexpr const char* kSetSearch = "UPDATE {cards} SET %1 = ? WHERE %2 = ?";
// A structure the database may refuse is tried in a savepoint, so that a
// refusal does not end the transaction.
constexpr const char* kTrySavepoint = "SAVEPOINT structure";
constexpr const char* kTryRelease = "RELEASE SAVEPOINT structure";
constexpr const char* kTryRollback = "ROLLBACK TO SAVEPOINT structure";

bool present(const Structure& structure, const QSet<QString>& names) {
  for (const QString& name : structure.names) {
    if (!names.contains(name)) return false;
  }
  return true;
}

}  // namespace

std::vector<Structure> CardStore::structures() const {
  std::vector<Structure> list = commonStructures(shape_);
  for (Structure& own : dialect_->ownStructures(shape_)) list.push_back(std::move(own));
  return list;
}

std::optional<QSet<QString>> CardStore::structureNames() {
  QSqlQuery run(dialect_->database());
  QSet<QString> names;
  if (!dialect_->structureNames(run, &names)) return std::nullopt;
  return names;
}

Expected<QStringList> CardStore::missingStructures() {
  if (!open_) return Error{kClosedMessage};
  QSqlQuery run(dialect_->database());
  QSet<QString> names;
  if (!dialect_->structureNames(run, &names))
    return failure(QCoreApplication::translate("CardFile", "Cannot read the card file"), run,
                   QStringLiteral("."));
  QStringList missing;
  for (const Structure& s : structures()) {
    if (!present(s, names))
      missing << QStringLiteral("%1 (%2)").arg(s.what, s.names.join(QLatin1String(", ")));
  }
  return missing;
}

void CardStore::bringUp(bool created) {
  // Not ours to change, or made by a newer program: read as it is.
  if (newer_ || !dialect_->findReadOnly().isEmpty() || !shape_.hasFifteen()) return;
  const Expected<QString> ready =
      dialect_->readyToSave(writeAheadLog_.value_or(configuredWriteAheadLog()));
  if (!ready) {
    notes_ << QCoreApplication::translate("CardFile",
                                          "The card file %1 stays as it was for now: %2")
                  .arg(url_.describe(), QString::fromStdString(ready.error()));
    return;
  }
  if (!ready->isEmpty()) notes_ << *ready;
  const std::optional<QSet<QString>> names = structureNames();
  if (!names) return;
  fullText_ = dialect_->hasFullText(*names);
  bool whole = true;
  for (const Structure& s : structures()) whole = whole && present(s, *names);
  const bool current = layout_ == kLayoutVersion && recorded_ == kLayoutVersion &&
                       layoutOfColumns(shape_) == kLayoutVersion;
  if (current && whole && !anyUnsearched()) return;

  const QString doing =
      QCoreApplication::translate("CardFile", "The card file %1 stays as it was for now")
          .arg(url_.describe());
  const QString outcome = QCoreApplication::translate(
      "CardFile", "; it is brought up to date when it is next opened to save cards.");
  if (std::min(layout_, layoutOfColumns(shape_)) < kLayoutVersion && !created) {
    const Expected<std::optional<QString>> copy = dialect_->keepCopy(kLayoutVersion);
    if (!copy) {
      notes_
          << QStringLiteral("%1: %2%3").arg(doing, QString::fromStdString(copy.error()), outcome);
      return;
    }
    copy_ = *copy;
  }
  const TableShape before = shape_;
  const bool hadFullText = fullText_;
  QStringList made;
  const Expected<Done> done = inTransaction(
      [&]() -> Expected<Done> {
        QSqlQuery run(dialect_->database());
        if (!dialect_->lockLayout(run) || !dialect_->withoutTimeLimit(run))
          return failure(doing, run, outcome);
        // Another program may have done it meanwhile.
        if (Expected<Done> shape = readShape(); !shape) return shape;
        int recorded = 0;
        if (!dialect_->readLayoutVersion(run, &recorded)) return failure(doing, run, outcome);
        if (recorded > kLayoutVersion) return Done{};
        // The columns have the last word: a table made anew in a file that
        // recorded a layout before has only what it has.
        const int from =
            std::min(recorded > 0 ? recorded : kLayoutVersion, layoutOfColumns(shape_));
        if (Expected<Done> stepped = runLayoutSteps(from, doing, outcome); !stepped) return stepped;
        QSet<QString> now;
        if (!dialect_->structureNames(run, &now)) return failure(doing, run, outcome);
        const std::vector<Structure> list = structures();
        // What is left of a structure (full-text triggers without their
        // table) goes first: it would fail every statement that fills the
        // search text.
        for (const Structure& s : list) {
          if (present(s, now)) continue;
          for (const QString& statement : s.drop) {
            if (!dialect_->exec(run, statement)) return failure(doing, run, outcome);
          }
        }
        if (Expected<Done> filled = fillSearchText(doing, outcome); !filled) return filled;
        if (Expected<Done> missing = makeMissing(list, now, doing, outcome, &made); !missing)
          return missing;
        if (!dialect_->recordLayoutVersion(run, kLayoutVersion))
          return failure(doing, run, outcome);
        return Done{};
      },
      doing, outcome);
  if (!done) {
    // Nothing of it stays: the card file is as it was.
    shape_ = before;
    fullText_ = hadFullText;
    insert_.reset();
    notes_ << QString::fromStdString(done.error());
    return;
  }
  layout_ = recorded_ = kLayoutVersion;
  notes_ << made;
  if (const std::optional<QSet<QString>> after = structureNames())
    fullText_ = dialect_->hasFullText(*after);
  if (copy_) {
    notes_ << QCoreApplication::translate(
                  "CardFile",
                  "The card file %1 was brought up to date; a copy of it as it was is kept as %2.")
                  .arg(url_.describe(), *copy_);
  }
}

Expected<Done> CardStore::runLayoutSteps(int from, const QString& doing, const QString& outcome) {
  QSqlQuery run(dialect_->database());
  for (const LayoutStep& step : kLayoutSteps) {
    if (step.version <= from) continue;
    // Each column only where it is missing: a table made by another
    // program may have some of a later step's columns already.
    for (const CardColumn column : step.columns) {
      if (!quoted(column).isEmpty()) continue;
      const CardColumnInfo& spec = columnInfo(column);
      if (!dialect_->exec(run,
                          sql(kAddColumn).arg(QLatin1String(spec.name), columnType(spec.kind))))
        return failure(doing, run, outcome);
    }
    if (step.adds == LayoutAddition::SearchText && shape_.search.isEmpty()) {
      if (!dialect_->exec(run,
                          sql(kAddColumn).arg(QLatin1String(kSearchColumn), searchColumnType())))
        return failure(doing, run, outcome);
    }
    // Groups name their cards by key: a table without one of its own keeps none.
    if (step.adds == LayoutAddition::Groups && !shape_.groups && shape_.hasOwnKey()) {
      if (!dialect_->exec(run, groupsTableStatement())) return failure(doing, run, outcome);
    }
    if (Expected<Done> shape = readShape(); !shape) return shape;
  }
  return Done{};
}

Expected<Done> CardStore::fillSearchText(const QString& doing, const QString& outcome) {
  if (shape_.search.isEmpty() || shape_.key.isEmpty()) return Done{};
  QSqlDatabase db = dialect_->database();
  // Every card without a search text gets one.
  std::vector<CardColumn> columns;
  const QString select =
      QString::fromLatin1(kUnsearchedSlice).arg(selectColumns(&columns), shape_.search).arg(kSlice);
  QSqlQuery update(db);
  if (!update.prepare(sql(kSetSearch).arg(shape_.search, shape_.key)))
    return failure(doing, update, outcome);
  while (true) {
    QSqlQuery slice(db);
    slice.setForwardOnly(true);
    if (!dialect_->exec(slice, select)) return failure(doing, slice, outcome);
    std::vector<std::pair<qint64, QString>> texts;
    while (slice.next()) {
      const NatalCard card =
          cardFromRow(slice, columns, [](CardColumn, QString text) { return text; });
      texts.emplace_back(card.id, cardSearchText(card));
    }
    if (slice.lastError().isValid()) return failure(doing, slice, outcome);
    if (texts.empty()) return Done{};
    for (const auto& [id, text] : texts) {
      update.bindValue(0, text);
      update.bindValue(1, id);
      if (!dialect_->exec(update)) return failure(doing, update, outcome);
    }
  }
}

Expected<Done> CardStore::makeMissing(const std::vector<Structure>& list,
                                      const QSet<QString>& names, const QString& doing,
                                      const QString& outcome, QStringList* notes) {
  QSqlQuery run(dialect_->database());
  for (const Structure& s : list) {
    if (present(s, names)) continue;
    if (!s.needs.isEmpty()) {
      if (!dialect_->exec(run, QLatin1String(kTrySavepoint))) return failure(doing, run, outcome);
      bool allowed = true;
      for (const QString& statement : s.needs) allowed = allowed && dialect_->exec(run, statement);
      if (!dialect_->exec(run, QLatin1String(allowed ? kTryRelease : kTryRollback)))
        return failure(doing, run, outcome);
      if (!allowed) {
        if (notes) *notes << s.missingNote;
        continue;
      }
    }
    for (const QString& statement : s.make) {
      if (!dialect_->exec(run, statement)) return failure(doing, run, outcome);
    }
  }
  return Done{};
}

Expected<std::vector<Structure>> CardStore::setWindowIndexesAside(const QString& doing,
                                                                  const QString& outcome) {
  std::vector<Structure> aside;
  if (shape_.search.isEmpty() || shape_.key.isEmpty()) return aside;
  QSqlQuery run(dialect_->database());
  QSet<QString> names;
  if (!dialect_->structureNames(run, &names)) return failure(doing, run, outcome);
  for (const Structure& s : structures()) {
    if (s.setAside && present(s, names)) aside.push_back(s);
  }
  bool may = false;
  if (aside.empty()) return aside;
  if (!dialect_->maySetIndexesAside(run, &may)) return failure(doing, run, outcome);
  if (!may) return std::vector<Structure>{};
  for (const Structure& s : aside) {
    for (const QString& statement : s.drop) {
      if (!dialect_->exec(run, statement)) return failure(doing, run, outcome);
    }
  }
  fullText_ = false;
  insert_.reset();  // prepared while the full-text triggers were there
  return aside;
}

Expected<Done> CardStore::remakeSetAside(const std::vector<Structure>& aside, const QString& doing,
                                         const QString& outcome) {
  QSqlQuery run(dialect_->database());
  if (!dialect_->withoutTimeLimit(run)) return failure(doing, run, outcome);
  for (const Structure& s : aside) {
    for (const QString& statement : s.make) {
      if (!dialect_->exec(run, statement)) return failure(doing, run, outcome);
    }
  }
  if (const std::optional<QSet<QString>> names = structureNames())
    fullText_ = dialect_->hasFullText(*names);
  return Done{};
}

}  // namespace zentarile::store
