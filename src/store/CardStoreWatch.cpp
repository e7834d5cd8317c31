// Noticing that another program changed the card file: a SQLite file counts
// every commit of other connections (data_version); a server tells the
// sessions that listen, from a trigger on natal_cards.
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <utility>

#include "store/CardStore.h"
#include "store/StoreSql.h"

namespace zentarile::store {
namespace {

constexpr const char* kDataVersion = "PRAGMA data_version";
constexpr const char* kChannel = "natal_cards_changed";
// One notice per statement that changed rows, after its commit; a session
// that listens hears the others' (and its own, which it leaves aside).
constexpr const char* kTriggerThere =
    "SELECT count(*) FROM pg_trigger WHERE tgname = 'natal_cards_changed' "
    "AND tgrelid = to_regclass('natal_cards')";
constexpr const char* kNotifyFunction =
    "CREATE OR REPLACE FUNCTION natal_cards_changed() RETURNS trigger LANGUAGE plpgsql AS "
    "$$ BEGIN PERFORM pg_notify('natal_cards_changed', ''); RETURN NULL; END $$";
constexpr const char* kNotifyTrigger =
    "CREATE TRIGGER natal_cards_changed AFTER INSERT OR UPDATE OR DELETE ON natal_cards "
    "FOR EACH STATEMENT EXECUTE FUNCTION natal_cards_changed()";

}  // namespace

void CardStore::addChangeTrigger() {
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery query(db);
  if (!execPatiently(query, QLatin1String(kTriggerThere)) || !query.next() ||
      query.value(0).toInt() > 0)
    return;
  // Where the table or its schema is another's, others' changes go unheard
  // until the window is read again; saving works as before.
  if (!execPatiently(query, QLatin1String(kBeginPostgres))) return;
  if (execPatiently(query, QLatin1String(kNotifyFunction)) &&
      execPatiently(query, QLatin1String(kNotifyTrigger))) {
    execPatiently(query, QLatin1String(kCommit));
  } else {
    QSqlQuery(db).exec(QLatin1String(kRollback));
  }
}

void CardStore::watchChanges() {
  if (!open_ || watching_) return;
  watching_ = true;
  if (sqlite()) {
    changedElsewhere();  // the count as it stands: later commits are news
    return;
  }
  QSqlDriver* driver = QSqlDatabase::database(connection_, false).driver();
  QObject::connect(driver, &QSqlDriver::notification, driver,
                   [this](const QString&, QSqlDriver::NotificationSource source, const QVariant&) {
                     if (source == QSqlDriver::OtherSource) notified_ = true;
                   });
  driver->subscribeToNotification(QLatin1String(kChannel));
}

bool CardStore::changedElsewhere() {
  if (!open_ || !watching_) return false;
  if (!sqlite()) return std::exchange(notified_, false);
  // Never waits: a file locked by a writer is asked again next time.
  QSqlQuery version(QSqlDatabase::database(connection_, false));
  if (!version.exec(QLatin1String(kDataVersion)) || !version.next()) return false;
  const qint64 now = version.value(0).toLongLong();
  const bool changed = dataVersion_ && *dataVersion_ != now;
  dataVersion_ = now;
  return changed;
}

}  // namespace zentarile::store
