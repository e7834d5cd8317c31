// A second process for the store's fault tests.
//
//   store_helper URL append N   N appends of one card, each its own transaction
//   store_helper URL import N   one import of N cards ("Анна 1" born 02.01.1900
//                               to "Анна N" born N days later),
//                               printing "waiting" when another import holds
//                               the card file, "added K" after every 1,000,
//                               and "committed: added A, skipped S" at the end
//   ... rollback-journal        as above, the SQLite file without a write-ahead log
//   ... pause                   as above, stopping after the first 1,000 cards,
//                               once "added 1000" is out, until a line comes in
// Exits 1 with the store's message on standard error when an operation fails.
#include <QCoreApplication>
#include <QDate>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "store/CardImport.h"
#include "store/CardStore.h"
#include "support/ChartCard.h"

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
  const bool rollbackJournal = argc == 5 && std::strcmp(argv[4], "rollback-journal") == 0;
  const bool pause = argc == 5 && std::strcmp(argv[4], "pause") == 0;
  if (argc != 4 && !rollbackJournal && !pause)
    return fail("usage: store_helper URL append|import N [rollback-journal|pause]");
  const Expected<StoreUrl> url = StoreUrl::parse(QString::fromLocal8Bit(argv[1]));
  if (!url) return fail(url.error());
  CardStore store(*url);
  if (rollbackJournal) store.setWriteAheadLog(false);
  const auto waiting = [] {
    std::printf("waiting\n");
    std::fflush(stdout);
  };
  // An import's session, as `cards import` opens it.
  if (std::strcmp(argv[2], "import") == 0) store.setPatient(waiting);
  if (Expected<Done> opened = store.open(); !opened) return fail(opened.error());
  const long count = std::atol(argv[3]);
  NatalCard card = test::chartCard("06.08.2008", "12:30");
  if (std::strcmp(argv[2], "append") == 0) {
    for (long i = 0; i < count; ++i) {
      if (Expected<qint64> id = store.append(card); !id) return fail(id.error());
    }
    return 0;
  }
  Expected<std::unique_ptr<CardImport>> import = CardImport::begin(store, waiting);
  if (!import) return fail(import.error());
  for (long done = 1; done <= count; ++done) {
    // Each its own birth: the cards already there are found by birth.
    const QByteArray date = QDate(1900, 1, 1).addDays(done).toString("dd.MM.yyyy").toLatin1();
    card = test::chartCard(date.constData(), "12:30");
    card.name = QStringLiteral("Анна %1").arg(done);
    if (Expected<Done> added = (*import)->add(card); !added) return fail(added.error());
    if (done % kReportEvery == 0) {
      std::printf("added %ld\n", done);
      std::fflush(stdout);
      // Held here, in the middle of its transaction, until told to go on.
      if (pause && done == kReportEvery) {
        char line[16];
        if (std::fgets(line, sizeof line, stdin) == nullptr) return fail("no word to go on");
      }
    }
  }
  if (Expected<Done> committed = (*import)->commit(); !committed) return fail(committed.error());
  std::printf("committed: added %llu, skipped %llu\n",
              static_cast<unsigned long long>((*import)->added()),
              static_cast<unsigned long long>((*import)->skipped()));
  return 0;
}
