// What the store says of a card file that takes no changes: a file on a
// read-only disk, a PostgreSQL table the user may only read. The windows
// show the reason and offer no editing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QString>
#include <memory>

#include "TestDatabase.h"
#include "store/CardStore.h"
#include "support/ChartCard.h"
#include "support/SmallDisk.h"

namespace zentarile::store {
namespace {

using test::Backend;
using test::TestDatabase;

// The counterpart of the tests below: where editing is possible the reason is empty, so a reason
// that is not empty can be taken as the sign of a read-only file.
TEST(ReadOnlyCardFile, AWritableFileHasNoReason) {
  std::string reason;
  const auto db = TestDatabase::create(Backend::Sqlite, reason);
  ASSERT_TRUE(db) << reason;
  CardStore store(*StoreUrl::parse(db->url()));
  ASSERT_TRUE(store.open());
  EXPECT_TRUE(store.canEdit());
  EXPECT_EQ(store.readOnlyReason(), QString());
}

TEST(ReadOnlyCardFile, AFileOnAReadOnlyDiskSaysSo) {
  test::SmallDisk disk;
  if (!disk.mount()) GTEST_SKIP() << disk.why();
  const QString path = QString::fromStdString((disk.path() / "cards.sqlite").string());
  const QString url = QStringLiteral("sqlite:") + path;
  {
    // The file and its card must be made while the disk still takes writes. The scope ends the
    // store before the disk is made read-only, so this connection no longer holds the file.
    CardStore store(*StoreUrl::parse(url));
    ASSERT_TRUE(store.open(OpenMode::MayCreateFile));
    ASSERT_TRUE(store.append(test::chartCard("06.08.2008", "12:30")));
  }
  if (!disk.makeReadOnly()) GTEST_SKIP() << disk.why();
  CardStore store(*StoreUrl::parse(url));
  // A read-only file is no failure to open: the call succeeds, and the reason is asked for
  // separately.
  ASSERT_TRUE(store.open(OpenMode::Existing));
  EXPECT_EQ(store.readOnlyReason(), QStringLiteral("the file %1 is read-only").arg(path));
  EXPECT_EQ(store.cards()->size(), 1u);  // still read
}

TEST(ReadOnlyCardFile, ATableTheUserMayOnlyReadSaysSo) {
  std::string reason;
  const auto db = TestDatabase::create(Backend::Postgres, reason);
  if (!db) GTEST_SKIP() << reason;
  {
    CardStore owner(*StoreUrl::parse(db->url()));
    // Opening creates the table natal_cards, which must exist before rights on it can be granted
    // below.
    ASSERT_TRUE(owner.open());
  }
  // Roles belong to the whole server and not to one database, so the process id keeps test runs at
  // the same time from clashing over the name.
  const QString reader = QStringLiteral("zentarile_reader_%1").arg(::getpid());
  test::Connection admin(db->url());
  admin.run(QStringLiteral("CREATE ROLE %1 LOGIN").arg(reader));
  admin.run(QStringLiteral("GRANT SELECT ON natal_cards TO %1").arg(reader));
  {
    QString url = db->url();
    // Only the user in the URL changes, so the reader reaches the same server and database as the
    // owner.
    url.replace(QStringLiteral("://zentarile@"), QStringLiteral("://%1@").arg(reader));
    CardStore store(*StoreUrl::parse(url));
    const Expected<Done> opened = store.open(OpenMode::Existing);
    ASSERT_TRUE(opened) << opened.error();
    EXPECT_TRUE(store.readOnlyReason().startsWith(
        QStringLiteral("no right to change the table natal_cards on ")))
        << store.readOnlyReason().toStdString();
  }
  // PostgreSQL refuses to drop a role that still holds rights on a table, so they are revoked
  // first.
  admin.run(QStringLiteral("REVOKE ALL ON natal_cards FROM %1").arg(reader));
  admin.run(QStringLiteral("DROP ROLE %1").arg(reader));
}

}  // namespace
}  // namespace zentarile::store
