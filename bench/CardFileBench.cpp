// The card-file window with 100,000 cards: filling it, one keystroke in the
// search box (filter, then the table repainted), unsorted and sorted by a
// column, one header click's sort, and "Отношения" on one card (both
// relation columns for every card). Runs offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/card_file_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>

#include "core/Chart.h"
#include "gui/CardFileWindow.h"
#include "gui/CardTableModel.h"
#include "store/CardFileWorker.h"
#include "store/CardStore.h"
#include "store/NatalCard.h"

namespace {

using namespace zentarile;

constexpr int kCards = 100000;

std::vector<store::NatalCard> makeCards() {
  std::vector<store::NatalCard> cards;
  cards.reserve(kCards);
  const double first = DateValue::fromCivil(1900, 1, 1)->days();
  for (int i = 0; i < kCards; ++i) {
    const DateValue date(first + (i * 7) % 40000);
    const DateValue time(((i % 24) + (i * 7 % 60) / 60.0) / 24.0);
    store::NatalCard card = store::cardFromChart(computeChart(date, time), date, time);
    card.id = i + 1;
    card.name = QStringLiteral("Имя %1").arg(i);
    card.familyName = QStringLiteral("Фамилия %1").arg(i % 977);
    card.comment = QStringLiteral("комментарий, №%1").arg(i);
    cards.push_back(std::move(card));
  }
  return cards;
}

// The window is filled once; a card file never opened is enough, nothing is saved.
struct Fixture {
  store::CardFileWorker store{
      *store::StoreUrl::parse(QStringLiteral("sqlite:/nonexistent/cards.sqlite"))};
  gui::CardFileWindow window{&store};
  Fixture() {
    window.cards()->setCards(makeCards());
    window.show();
    QApplication::processEvents();
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_FillWindow(benchmark::State& state) {
  const std::vector<store::NatalCard> cards = makeCards();
  for (auto _ : state) {
    store::CardFileWorker closed(
        *store::StoreUrl::parse(QStringLiteral("sqlite:/nonexistent/cards.sqlite")));
    gui::CardFileWindow window(&closed);
    window.cards()->setCards(cards);
    window.show();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_FillWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

// Opening the window on a SQLite card file of 100,000 cards: reading every
// card and filling the table.
void BM_OpenFromSqlite(benchmark::State& state) {
  QTemporaryDir dir;
  const store::StoreUrl url = *store::StoreUrl::parse(QStringLiteral("sqlite:") +
                                                      dir.filePath(QStringLiteral("cards.sqlite")));
  {
    store::CardStore made(url);
    if (!made.open() || !made.appendAll(makeCards())) {
      state.SkipWithError("cannot make the card file");
      return;
    }
  }
  // The window reads through the card file's own thread, as in the program.
  store::CardFileWorker cards(url);
  if (!cards.open(store::OpenMode::Existing)) {
    state.SkipWithError("cannot open the card file");
    return;
  }
  for (auto _ : state) {
    gui::CardFileWindow window(&cards);
    window.reload();
    window.show();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_OpenFromSqlite)->Unit(benchmark::kMillisecond)->Iterations(3);

// Typing a search one key at a time and erasing it again: each iteration is
// one keystroke (the search box's text one character longer or shorter),
// filter and repaint of the table included.
void BM_SearchKeystroke(benchmark::State& state) {
  Fixture& f = fixture();
  QLineEdit* search = f.window.searchBox();
  const QString text = QString::fromUtf16(state.range(0) == 0 ? u"фамилия 12" : u"обезъяна");
  qsizetype length = 0;
  int step = 1;
  for (auto _ : state) {
    length += step;
    if (length == text.size() || length == 0) step = -step;
    search->setText(text.left(length));
    f.window.table()->viewport()->repaint();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_SearchKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// "Отношения" on one card of 100,000: both columns computed for every card
// (its stored birth data read, its chart computed, the sign related both
// ways, its search text rebuilt), then the table reset and repainted. The
// argument is the sign: 0 Год, 1 Месяц, 2 День, 3 Час.
void BM_ShowRelations(benchmark::State& state) {
  Fixture& f = fixture();
  f.window.searchBox()->clear();
  f.window.relationSignBox()->setCurrentIndex(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    f.window.showRelationsOfRow(500);
    f.window.table()->viewport()->repaint();
    QApplication::processEvents();
    state.PauseTiming();
    f.window.hideRelations();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.SetLabel("100,000 cards");
}
BENCHMARK(BM_ShowRelations)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The model's share alone: choosing the card and computing both columns.
void BM_RelationsInTheModel(benchmark::State& state) {
  gui::CardTableModel& cards = *fixture().window.cards();
  for (auto _ : state) {
    cards.showRelations(500, FieldId::Year);
    state.PauseTiming();
    cards.hideRelations();
    state.ResumeTiming();
  }
  state.SetLabel("100,000 cards");
}
BENCHMARK(BM_RelationsInTheModel)->Unit(benchmark::kMillisecond);

// The same with the table sorted by birth date, newest first (a header
// clicked twice): the search walks the kept order instead of the cards'.
void BM_SearchKeystrokeSorted(benchmark::State& state) {
  Fixture& f = fixture();
  f.window.table()->sortByColumn(gui::cardTableColumn(store::CardColumn::BirthDate),
                                 Qt::DescendingOrder);
  BM_SearchKeystroke(state);
  f.window.table()->sortByColumn(-1, Qt::AscendingOrder);
}
BENCHMARK(BM_SearchKeystrokeSorted)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One header click on 100,000 cards: the sort itself.
void BM_SortByColumn(benchmark::State& state) {
  Fixture& f = fixture();
  Qt::SortOrder order = Qt::AscendingOrder;
  for (auto _ : state) {
    f.window.table()->sortByColumn(static_cast<int>(state.range(0)), order);
    order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    f.window.table()->viewport()->repaint();
    QApplication::processEvents();
  }
  f.window.table()->sortByColumn(-1, Qt::AscendingOrder);
}
BENCHMARK(BM_SortByColumn)
    ->Arg(gui::cardTableColumn(store::CardColumn::BirthDate))
    ->Arg(gui::cardTableColumn(store::CardColumn::FamilyName))
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
