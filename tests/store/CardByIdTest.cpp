// One card by its key: read alone, and put back after a delete.
#include <gtest/gtest.h>

#include "BackendTest.h"
#include "TestDatabase.h"
#include "store/CardStore.h"
#include "support/ChartCard.h"

namespace zentarile::store {
namespace {

using test::chartCard;

// Adds nothing to the base; a class of its own gives these tests a suite name, under which they
// are instantiated for both backends.
class CardByIdTest : public test::BackendTest {};

TEST_P(CardByIdTest, ACardIsReadByItsKeyAndAMissingKeyGivesNothing) {
  auto store = openStore();
  const Expected<qint64> first = store->append(chartCard("06.08.2008", "12:30"));
  const Expected<qint64> second = store->append(chartCard("15.03.1985", "09:05"));
  // Both keys are dereferenced in the table below, so a failed append has to end the test here.
  ASSERT_TRUE(first && second);
  const struct {
    qint64 id;
    bool found;
    const char* birthDate;
  } kCases[] = {
      {*first, true, "2008-08-06"},
      {*second, true, "1985-03-15"},
      {*second + 1000, false, ""},  // never used
      {0, false, ""},               // no key is 0
  };
  for (const auto& c : kCases) {
    // Two layers: the outer one tells whether the read worked, the inner one whether there is such
    // a card. A missing key is a successful read with nothing in it.
    const Expected<std::optional<NatalCard>> card = store->card(c.id);
    ASSERT_TRUE(card) << card.error();
    ASSERT_EQ(card->has_value(), c.found) << c.id;
    if (c.found) {
      EXPECT_EQ((*card)->id, c.id);
      // Typed as 06.08.2008, kept as 2008-08-06.
      EXPECT_EQ((*card)->birthDate, QString::fromLatin1(c.birthDate));
    }
  }
}

TEST_P(CardByIdTest, ADeletedCardComesBackUnderItsOwnKey) {
  auto store = openStore();
  NatalCard card = chartCard("06.08.2008", "12:30");
  card.name = QStringLiteral("Анна");
  card.comment = QStringLiteral("сестра");
  const Expected<qint64> id = store->append(card);
  ASSERT_TRUE(id) << id.error();
  ASSERT_TRUE(store->append(chartCard("15.03.1985", "09:05")));
  // restore() is to bring the card back under this key, and the comparison with the card read back
  // covers it too.
  card.id = *id;
  ASSERT_TRUE(store->remove(*id));
  const Expected<qint64> back = store->restore(card);
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(*back, *id);
  const std::vector<NatalCard> all = readAll(*store);
  ASSERT_EQ(all.size(), 2u);
  // First again, although the other card stayed in the file all along: the restored card regains
  // its old place.
  EXPECT_EQ(all[0], card);
  // Restored twice (its key now taken): an equal card with a key of its own.
  const Expected<qint64> again = store->restore(card);
  ASSERT_TRUE(again) << again.error();
  EXPECT_NE(*again, *id);
  EXPECT_EQ(readAll(*store).size(), 3u);
}

// Built directly and not through openStore(), which would open it.
TEST_P(CardByIdTest, AClosedStoreRefusesBoth) {
  CardStore store(*StoreUrl::parse(db_->url()));
  EXPECT_FALSE(store.card(1));
  EXPECT_FALSE(store.restore(chartCard("06.08.2008", "12:30")));
}

INSTANTIATE_TEST_SUITE_P(Backends, CardByIdTest,
                         ::testing::Values(test::Backend::Sqlite, test::Backend::Postgres),
                         [](const ::testing::TestParamInfo<test::Backend>& p) {
                           // Puts the backend's name into the test's name, so a failure shows
                           // which database it came from.
                           return test::backendName(p.param);
                         });

}  // namespace
}  // namespace zentarile::store
