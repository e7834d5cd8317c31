// Charts per second over a spread of dates and times.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/Chart.h"
#include "core/DateTimeText.h"

namespace {

using zentarile::DateValue;

struct Birth {
  DateValue date;
  DateValue time;
};

std::vector<Birth> spread() {
  std::vector<Birth> births;
  // Every 37th day of the range, each with a different minute of the day.
  int minute = 0;
  for (int n = DateValue::kFirstDay; n <= DateValue::kLastDay; n += 37) {
    births.push_back({DateValue(n), *DateValue::fromTime(static_cast<unsigned>(minute / 60),
                                                         static_cast<unsigned>(minute % 60))});
    minute = (minute + 7) % 1440;
  }
  return births;
}

void BM_ComputeChart(benchmark::State& state) {
  const std::vector<Birth> births = spread();
  std::size_t i = 0;
  for (auto _ : state) {
    const Birth& b = births[i];
    benchmark::DoNotOptimize(zentarile::computeChart(b.date, b.time));
    if (++i == births.size()) i = 0;
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_ComputeChart);

// The same charts with their steps recorded, as `chart --explain` and the
// chart window compute them; BM_ComputeChart is the path everything else takes.
void BM_ComputeChartTraced(benchmark::State& state) {
  const std::vector<Birth> births = spread();
  std::size_t i = 0;
  zentarile::ChartTrace trace;
  for (auto _ : state) {
    const Birth& b = births[i];
    benchmark::DoNotOptimize(zentarile::computeChart(b.date, b.time, trace));
    benchmark::DoNotOptimize(trace);
    if (++i == births.size()) i = 0;
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_ComputeChartTraced);

void BM_ParseDate(benchmark::State& state) {
  std::string text = "15.03.1985";
  for (auto _ : state) {
    benchmark::DoNotOptimize(text.data());  // keep the text opaque to the optimiser
    benchmark::DoNotOptimize(zentarile::parseDate(text));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_ParseDate);

}  // namespace

BENCHMARK_MAIN();
