// A second process for the store's fault tests.
//
//   store_helper URL append N   N appends of one card, each its own transaction
//   store_helper URL import N   one import of N cards, printing "added K"
//                               after every 1,000 and "committed" at the end
// Exits 1 with the store's message on standard error when an operation fails.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "TestCards.h"
#include "store/CardImport.h"
#include "store/CardStore.h"

using namespace zentarile;
using namespace zentarile::store;

namespace {

constexpr long kReportEvery = 1000;

int fail(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 4) return fail("usage: store_helper URL append|import N");
  const Expected<StoreUrl> url = StoreUrl::parse(QString::fromLocal8Bit(argv[1]));
  if (!url) return fail(url.error());
  CardStore store(*url);
  if (Expected<Done> opened = store.open(); !opened) return fail(opened.error());
  const long count = std::atol(argv[3]);
  const NatalCard card = test::chartCard("06.08.2008", "12:30");
  if (std::strcmp(argv[2], "append") == 0) {
    for (long i = 0; i < count; ++i) {
      if (Expected<qint64> id = store.append(card); !id) return fail(id.error());
    }
    return 0;
  }
  Expected<std::unique_ptr<CardImport>> import = CardImport::begin(store);
  if (!import) return fail(import.error());
  for (long done = 1; done <= count; ++done) {
    if (Expected<Done> added = (*import)->add(card); !added) return fail(added.error());
    if (done % kReportEvery == 0) {
      std::printf("added %ld\n", done);
      std::fflush(stdout);
    }
  }
  if (Expected<Done> committed = (*import)->commit(); !committed) return fail(committed.error());
  std::printf("committed\n");
  return 0;
}
