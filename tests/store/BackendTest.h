// A test that runs on each card-file backend (SQLite, PostgreSQL): a fresh
// database per test, skipped with the reason where a backend is not
// available, and a store opened on it.
//
//   class MyTest : public test::BackendTest {};
//   TEST_P(MyTest, Something) { auto store = openStore(); ... }
//   INSTANTIATE_TEST_SUITE_P(Backends, MyTest, ...);
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestDatabase.h"
#include "store/CardStore.h"

namespace zentarile::test {

class BackendTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    std::string reason;
    db_ = TestDatabase::create(GetParam(), reason);
    if (!db_) GTEST_SKIP() << reason;
  }

  // A store on the test's database, opened (creating the table).
  std::unique_ptr<store::CardStore> openStore() {
    auto store = std::make_unique<store::CardStore>(*store::StoreUrl::parse(db_->url()));
    const Expected<store::Done> opened = store->open();
    EXPECT_TRUE(opened) << opened.error();
    return store;
  }

  // Every card, oldest first.
  std::vector<store::NatalCard> readAll(store::CardStore& store) {
    Expected<std::vector<store::NatalCard>> all = store.cards();
    EXPECT_TRUE(all) << all.error();
    return all ? *all : std::vector<store::NatalCard>{};
  }

  std::unique_ptr<TestDatabase> db_;
};

}  // namespace zentarile::test
