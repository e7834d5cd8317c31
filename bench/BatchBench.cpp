// The batch command end to end over in-memory input, rows per second.
// The whole-range run against the real program is scripts/bench-batch.sh.
#include <benchmark/benchmark.h>

#include <sstream>

#include "cli/Batch.h"
#include "core/DateValue.h"

namespace {

std::string input(int days) {
  std::string text;
  char line[32];
  for (int n = 0; n < days; ++n) {
    const zentarile::CivilDate d = zentarile::DateValue(39000 + n).date();
    std::snprintf(line, sizeof line, "%02u.%02u.%04u,%02d:%02d\n", d.day, d.month, d.year, n % 24,
                  (n * 7) % 60);
    text += line;
  }
  return text;
}

void BM_Batch(benchmark::State& state) {
  const std::string text = input(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::istringstream in(text);
    std::ostringstream out, err;
    benchmark::DoNotOptimize(zentarile::cli::runBatch(in, out, err));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Batch)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
