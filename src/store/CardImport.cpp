#include "store/CardImport.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "store/StoreSql.h"

namespace zentarile::store {
namespace {

// Rows per INSERT: 17 values each stays far below both databases' limits on
// bound values (SQLite 32,766, PostgreSQL 65,535), and each statement is big
// enough that the round trips no longer count.
constexpr std::size_t kRowsPerStatement = 200;

constexpr const char* kInsert = "INSERT INTO natal_cards (%1) VALUES %2";
constexpr const char* kDoing = "Cannot import the cards";
constexpr const char* kNothingImported = "; nothing was imported.";

// The texts that make two cards the same person's, each preceded by its
// length so that no text can pass for two.
void appendField(std::string& identity, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  identity += std::to_string(utf8.size());
  identity += ':';
  identity.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

}  // namespace

CardImport::CardImport(CardStore& store) : store_(store) {}

CardImport::~CardImport() {
  rollback();
}

Expected<std::unique_ptr<CardImport>> CardImport::begin(CardStore& store) {
  if (Expected<Done> ready = store.readyToAppend(); !ready) return Error{ready.error()};
  std::unique_ptr<CardImport> import(new CardImport(store));
  if (Expected<Done> started = import->start(); !started) return Error{started.error()};
  return import;
}

Expected<Done> CardImport::start() {
  QSqlQuery begin(QSqlDatabase::database(store_.connection_, false));
  if (!execPatiently(begin, QLatin1String(store_.sqlite() ? kBeginSqlite : kBeginPostgres)))
    return fail(begin);
  open_ = true;
  // Read inside the transaction: on SQLite nobody else writes until we
  // commit, so "before" is exactly what the card file held.
  const Expected<Done> read =
      store_.scan(CardStore::Order::OldestFirst, true, QLatin1String(kDoing),
                  QLatin1String(kNothingImported), [this](const NatalCard& card) {
                    before_.insert(identity(card));
                    return true;
                  });
  if (!read) {
    rollback();
    return read;
  }
  pending_.reserve(kRowsPerStatement);
  return Done{};
}

std::string CardImport::identity(const NatalCard& card) const {
  std::string identity;
  if (store_.hasBirthColumns()) {
    appendField(identity, card.birthDate);
    appendField(identity, card.birthTime);
    // The same clock reading elsewhere is another birth.
    if (store_.hasZoneColumn()) appendField(identity, card.birthZone);
    // The same date in the other calendar is another day.
    if (store_.hasOldStyleColumn()) identity += card.oldStyle ? '1' : '0';
  } else {
    for (const CardColumnSpec& c : kCardColumnSpecs) {
      if (c.kind == ColumnKind::Chart) appendField(identity, card.*c.text);
    }
  }
  appendField(identity, card.name);
  appendField(identity, card.familyName);
  appendField(identity, card.comment);
  identity += card.owner ? '1' : '0';
  return identity;
}

Expected<Done> CardImport::add(const NatalCard& card) {
  if (!open_) return Error{"Cannot import the cards: the import is over"};
  if (!before_.empty() && before_.count(identity(card)) > 0) {
    ++skipped_;
    return Done{};
  }
  pending_.push_back(card);
  if (pending_.size() < kRowsPerStatement) return Done{};
  return flush();
}

QSqlQuery* CardImport::statementFor(std::size_t rows) {
  std::unique_ptr<QSqlQuery>& statement = rows == kRowsPerStatement ? full_ : tail_;
  if (statement) return statement.get();
  const QString row =
      QLatin1Char('(') + placeholders(store_.insertColumnCount()) + QLatin1Char(')');
  QStringList values;
  for (std::size_t i = 0; i < rows; ++i) values << row;
  statement = std::make_unique<QSqlQuery>(QSqlDatabase::database(store_.connection_, false));
  statement->prepare(
      QString::fromLatin1(kInsert).arg(store_.insertColumns(), values.join(QLatin1String(", "))));
  return statement.get();
}

Expected<Done> CardImport::flush() {
  if (pending_.empty()) return Done{};
  QSqlQuery* insert = statementFor(pending_.size());
  if (insert->lastError().isValid()) return fail(*insert);
  const int count = store_.insertColumnCount();
  for (std::size_t i = 0; i < pending_.size(); ++i)
    store_.bindCard(*insert, static_cast<int>(i) * count, pending_[i]);
  if (!execPatiently(*insert)) return fail(*insert);
  insert->finish();
  added_ += pending_.size();
  pending_.clear();
  return Done{};
}

Expected<Done> CardImport::commit() {
  if (!open_) return Error{"Cannot import the cards: the import is over"};
  if (Expected<Done> flushed = flush(); !flushed) return flushed;
  QSqlQuery commit(QSqlDatabase::database(store_.connection_, false));
  if (!execPatiently(commit, QLatin1String(kCommit))) return fail(commit);
  open_ = false;
  return Done{};
}

Expected<Done> CardImport::fail(const QSqlQuery& query) {
  // The reason first: asking a lost connection later would see a rollback.
  const Error error = store_.failure(QLatin1String(kDoing), query, QLatin1String(kNothingImported));
  rollback();
  added_ = 0;
  return error;
}

void CardImport::rollback() {
  full_.reset();
  tail_.reset();
  if (!open_) return;
  open_ = false;
  QSqlQuery(QSqlDatabase::database(store_.connection_, false)).exec(QLatin1String(kRollback));
}

}  // namespace zentarile::store
