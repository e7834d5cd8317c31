// Chart sheets to PDF: one sheet, and a thousand sheets in one document (a
// card-file export). Targets: one sheet under 50 ms, 1,000 under 10 s.
// Written to a temporary file, as the program writes them.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "sheet/SheetFiles.h"

namespace {

using namespace zentarile;

QList<sheet::ChartSheet> sheets(int count) {
  QList<sheet::ChartSheet> list;
  for (int n = 0; n < count; ++n) {
    // Different days and hours, so every page is a different chart.
    const TypedBirth typed =
        typedBirth({DateValue(30000 + n * 37), DateValue((n % 24 + 0.5) / 24.0)});
    list << sheet::chartSheet(drawUpBirth(typed, noZoneReading(typed)),
                              QStringLiteral("Карта %1").arg(n + 1));
  }
  return list;
}

void BM_SheetsToPdf(benchmark::State& state) {
  const QList<sheet::ChartSheet> list = sheets(static_cast<int>(state.range(0)));
  QTemporaryDir dir;
  const QString file = dir.filePath("sheets.pdf");
  for (auto _ : state) {
    QString error;
    if (!sheet::writeSheetsPdf(file, list, &error)) state.SkipWithError(error.toUtf8().constData());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SheetsToPdf)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetsToPdf)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// Sheets draw text, which needs a QGuiApplication: offscreen, no display.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  int qtArgc = 3;
  char name[] = "sheet_bench", option[] = "-platform", platform[] = "offscreen";
  char* qtArgv[] = {name, option, platform, nullptr};
  QGuiApplication app(qtArgc, qtArgv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
