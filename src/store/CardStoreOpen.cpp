// Opening the card file: what may be created, and what is refused.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "store/CardStore.h"
#include "store/Dialect.h"
#include "store/StoreSql.h"

namespace zentarile::store {
namespace {

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS {cards} (%1, %2)";
// The groups of cards of a table that is gone would be taken for the new
// table's cards of the same keys.
constexpr const char* kDropLeftGroups = "DROP TABLE IF EXISTS {cards}_groups";
constexpr const char* kProbeColumns = "SELECT * FROM {cards} WHERE 1 = 0";

}  // namespace

Expected<Done> CardStore::open(OpenMode mode) {
  close();
  mode_ = mode;
  dialect_ = Dialect::of(url_, connection_);
  if (!QSqlDatabase::isDriverAvailable(QLatin1String(dialect_->driver()))) {
    return sentence(
        QCoreApplication::translate(
            "CardFile", "Cannot open the card file %1: the %2 database driver is not installed")
            .arg(url_.describe(), QLatin1String(dialect_->productName())));
  }
  bool created = false;
  if (Expected<Done> file = dialect_->prepareFile(mode, &created); !file) return file;
  // A card file made just now that never got its table (a full disk) is no
  // card file: it goes again, with what the database put beside it.
  const auto fail = [&](Expected<Done> why) {
    close();
    if (created) dialect_->removeFile();
    return why;
  };
  if (Expected<Done> connected = connect(); !connected) return fail(connected);
  if (Expected<Done> table = openTable(mode); !table) return fail(table);
  open_ = true;
  readOnly_ = findReadOnly();
  // Asked from another thread while a call runs; the call then knows why it failed.
  if (std::function<void()> interrupt = dialect_->interrupter()) {
    interrupter_ = [asked = interruptAsked_, interrupt] {
      asked->store(true);
      interrupt();
    };
  }
  if (mode != OpenMode::Existing) bringUp(created);
  return Done{};
}

Expected<Done> CardStore::connect() {
  QSqlDatabase db = QSqlDatabase::addDatabase(QLatin1String(dialect_->driver()), connection_);
  dialect_->configure(db);
  bool connected = db.open();
  QString why = dialect_->whyNotConnected(db.lastError());
  db = QSqlDatabase();  // close() removes the connection; no handle may be left
  if (connected) {
    why = dialect_->startSession(patient_);
    connected = why.isEmpty();
  }
  if (connected) return Done{};
  return sentence(QCoreApplication::translate("CardFile", "Cannot open the card file %1: %2")
                      .arg(url_.describe(), why));
}

Expected<Done> CardStore::openTable(OpenMode mode) {
  QSqlDatabase db = dialect_->database();
  const QString doing =
      QCoreApplication::translate("CardFile", "Cannot open the card file %1").arg(url_.describe());
  QSqlQuery probe(db);
  bool probed = dialect_->exec(probe, sql(kProbeColumns));
  // A patient session waits out another session that holds the card file
  // (a large import), saying so once it has waited a while.
  for (bool told = false; !probed && patient_ && dialect_->lockTimedOut(probe.lastError());
       told = true) {
    if (!told && waiting_) waiting_();
    probed = dialect_->exec(probe, sql(kProbeColumns));
  }
  if (!probed) {
    if (!dialect_->isMissingTable(probe.lastError())) {
      // "PATH is not a card file: file is not a database" says it all.
      if (dialect_->isDamage(probe.lastError())) return sentence(dialect_->reason(probe));
      // Another session's lock: said as every change says it.
      if (dialect_->lockTimedOut(probe.lastError())) return failure(doing, probe);
      return sentence(QStringLiteral("%1: %2").arg(doing, dialect_->reason(probe)));
    }
    if (std::optional<Error> refused = dialect_->refuseNewTable(mode)) return *refused;
    // A new card file has this program's layout from the start.
    QStringList definitions;
    for (const CardColumnInfo& c : kCardColumnTable)
      definitions << QStringLiteral("\"%1\" %2").arg(QLatin1String(c.name), columnType(c.kind));
    definitions
        << QStringLiteral("\"%1\" %2").arg(QLatin1String(kSearchColumn), searchColumnType());
    QSqlQuery create(db);
    if (!dialect_->exec(create, sql(kDropLeftGroups)) ||
        !dialect_->exec(create, sql(kCreateTable)
                                    .arg(QLatin1String(dialect_->keyDefinition()),
                                         definitions.join(QLatin1String(", "))))) {
      return sentence(QCoreApplication::translate("CardFile", "%1: cannot create the table %2: %3")
                          .arg(doing, QLatin1String(kTable), dialect_->reason(create)));
    }
  }
  probe.finish();
  if (Expected<Done> shape = readShape(); !shape)
    return sentence(QStringLiteral("%1: %2").arg(doing, QString::fromStdString(shape.error())));
  QSqlQuery version(db);
  recorded_ = 0;
  if (!dialect_->readLayoutVersion(version, &recorded_)) recorded_ = 0;
  layout_ = recorded_ > 0 ? recorded_ : layoutOfColumns(shape_);
  newer_ = layout_ > kLayoutVersion;
  // A card file opened only to read is searched on its full-text index too.
  if (const std::optional<QSet<QString>> names = structureNames())
    fullText_ = dialect_->hasFullText(*names);
  return Done{};
}

Expected<Done> CardStore::readShape() {
  QSqlDatabase db = dialect_->database();
  QSqlQuery probe(db);
  if (!dialect_->exec(probe, sql(kProbeColumns))) return sentence(dialect_->reason(probe));
  const QSqlRecord record = probe.record();
  // The table's own spelling of a column, found without regard to letter case.
  const auto quotedName = [&](const char* name) {
    for (int i = 0; i < record.count(); ++i) {
      if (record.fieldName(i).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
        return db.driver()->escapeIdentifier(record.fieldName(i), QSqlDriver::FieldName);
    }
    return QString();
  };
  for (const CardColumnInfo& c : kCardColumnTable)
    shape_.columns[static_cast<std::size_t>(c.column)] = quotedName(c.name);
  shape_.search = quotedName(kSearchColumn);
  shape_.key = quotedName(kKeyColumn);
  if (shape_.key.isEmpty()) shape_.key = dialect_->implicitKey();
  QSqlQuery groups(db);
  if (!dialect_->hasTable(groups, sql(kGroupsTable), &shape_.groups))
    return sentence(dialect_->reason(groups));
  insert_.reset();  // prepared for the columns of before
  return Done{};
}

QString CardStore::findReadOnly() const {
  if (newer_) {
    return QCoreApplication::translate("CardFile",
                                       "this card file was made by a newer version of Zentarile");
  }
  if (!canEdit()) {
    return QCoreApplication::translate(
        "CardFile", "the card file has no key column, so its cards can be read and added only");
  }
  return dialect_->findReadOnly();
}

}  // namespace zentarile::store
