// Charts per second over a spread of dates and times: the plain chart, which
// everything but the explanation computes, against the same charts with
// their steps recorded.
//
// With ZENTARILE_BENCH_ITERATIONS=N each benchmark runs exactly N iterations
// once, so that an instruction counter sees a known number of charts:
// scripts/bench-chart-instructions.sh divides callgrind's count by N.
#include <benchmark/benchmark.h>

#include <cstdlib>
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

// Built once, before any benchmark runs, so that counting the instructions
// of a benchmark's function counts the charts alone.
const std::vector<Birth>& spread() {
  static const std::vector<Birth> births = [] {
    std::vector<Birth> b;
    // Every 37th day of the range, each with a different minute of the day.
    int minute = 0;
    for (int n = DateValue::kFirstDay; n <= DateValue::kLastDay; n += 37) {
      b.push_back({DateValue(n), *DateValue::fromTime(static_cast<unsigned>(minute / 60),
                                                      static_cast<unsigned>(minute % 60))});
      minute = (minute + 7) % 1440;
    }
    return b;
  }();
  return births;
}

void BM_ComputeChart(benchmark::State& state) {
  const std::vector<Birth>& births = spread();
  std::size_t i = 0;
  for (auto _ : state) {
    const Birth& b = births[i];
    benchmark::DoNotOptimize(zentarile::computeChart(b.date, b.time));
    if (++i == births.size()) i = 0;
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

// The same charts with their steps recorded, as `chart --explain` and the
// chart window compute them.
void BM_ComputeChartTraced(benchmark::State& state) {
  const std::vector<Birth>& births = spread();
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

void BM_ParseDate(benchmark::State& state) {
  std::string text = "15.03.1985";
  for (auto _ : state) {
    benchmark::DoNotOptimize(text.data());  // keep the text opaque to the optimiser
    benchmark::DoNotOptimize(zentarile::parseDate(text));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

}  // namespace

int main(int argc, char** argv) {
  spread();
  const char* fixed = std::getenv("ZENTARILE_BENCH_ITERATIONS");
  const benchmark::IterationCount iterations = fixed ? std::atoll(fixed) : 0;
  for (auto [name, function] : {std::pair{"BM_ComputeChart", &BM_ComputeChart},
                                std::pair{"BM_ComputeChartTraced", &BM_ComputeChartTraced},
                                std::pair{"BM_ParseDate", &BM_ParseDate}}) {
    benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(name, function);
    if (iterations > 0) b->Iterations(iterations);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
