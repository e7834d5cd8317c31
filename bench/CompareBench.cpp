// The relations of one card against 100,000 others, as `cards relations`
// computes them once the cards are read: each card's birth data parsed, its
// chart computed, and the chosen sign related both ways. Also the same from
// birth values already parsed, the share of the chart engine alone.
// The whole command on a card file: scripts/bench-cards.sh.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/Comparison.h"
#include "store/NatalCard.h"

namespace {

using namespace zentarile;

constexpr int kCards = 100000;

// Births spread over 1900 to 2009, every minute of the day in turn, as
// bench-cards.sh imports them.
std::vector<Birth> makeBirths() {
  std::vector<Birth> births;
  births.reserve(kCards);
  const double first = DateValue::fromCivil(1900, 1, 1)->days();
  for (int i = 0; i < kCards; ++i) {
    births.push_back(
        {DateValue(first + (i * 7) % 40000),
         *DateValue::fromTime(static_cast<unsigned>(i % 24), static_cast<unsigned>(i * 7 % 60))});
  }
  return births;
}

std::vector<store::NatalCard> makeCards() {
  std::vector<store::NatalCard> cards;
  cards.reserve(kCards);
  for (const Birth& b : makeBirths()) {
    cards.push_back(store::cardFromChart(computeChart(b.date, b.time), b.date, b.time));
  }
  return cards;
}

const Chart kChosen = computeChart(*DateValue::fromCivil(2008, 8, 6), *DateValue::fromTime(12, 30));

void BM_RelationsOfLoadedCards(benchmark::State& state) {
  const std::vector<store::NatalCard> cards = makeCards();
  const FieldId sign = kComparedSigns[static_cast<std::size_t>(state.range(0))];
  for (auto _ : state) {
    std::size_t kings = 0;
    for (const store::NatalCard& card : cards) {
      const std::optional<store::CardBirth> birth = store::cardBirth(card);
      if (!birth) continue;
      const ComparedSign row = compareSign(kChosen, computeChart(birth->date, birth->time), sign);
      kings += row.ab == "КОРОЛЬ";
    }
    benchmark::DoNotOptimize(kings);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kCards);
  state.SetLabel("100,000 cards");
}
BENCHMARK(BM_RelationsOfLoadedCards)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_RelationsOfParsedBirths(benchmark::State& state) {
  const std::vector<Birth> births = makeBirths();
  for (auto _ : state) {
    std::size_t kings = 0;
    for (const Birth& b : births) {
      const ComparedSign row = compareSign(kChosen, computeChart(b.date, b.time), FieldId::Year);
      kings += row.ab == "КОРОЛЬ";
    }
    benchmark::DoNotOptimize(kings);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kCards);
  state.SetLabel("100,000 births");
}
BENCHMARK(BM_RelationsOfParsedBirths)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
