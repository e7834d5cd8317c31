// One activation of the chart window: the chart recomputed into the edit
// boxes and the card members (END_PROG), and the window repainted. Run on
// the offscreen platform by scripts/bench-gui.sh.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "core/DateValue.h"
#include "gui/Startup.h"
#include "gui/TForm1.h"
#include "gui/TfmMain.h"

namespace {

using namespace zentarile;
using namespace zentarile::gui;

void BM_Recompute(benchmark::State& state) {
  fmMain->BirthDate = *DateValue::fromCivil(2008, 8, 6);
  fmMain->BirthTime = *DateValue::fromTime(12, 30);
  for (auto _ : state) fmMain->END_PROG();
}
BENCHMARK(BM_Recompute)->Unit(benchmark::kMicrosecond);

void BM_RecomputeAndRepaint(benchmark::State& state) {
  fmMain->BirthDate = *DateValue::fromCivil(2008, 8, 6);
  fmMain->BirthTime = *DateValue::fromTime(12, 30);
  for (auto _ : state) {
    fmMain->END_PROG();
    fmMain->repaint();
  }
}
BENCHMARK(BM_RecomputeAndRepaint)->Unit(benchmark::kMicrosecond);

// The whole round trip a user makes: to the birth window and back, with the
// window system's activation events in between.
void BM_SwitchBackFromBirthWindow(benchmark::State& state) {
  for (auto _ : state) {
    Form1->activateWindow();
    if (!QTest::qWaitForWindowActive(Form1)) state.SkipWithError("Form1 not activated");
    fmMain->activateWindow();
    if (!QTest::qWaitForWindowActive(fmMain)) state.SkipWithError("fmMain not activated");
    fmMain->repaint();
  }
}
BENCHMARK(BM_SwitchBackFromBirthWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (!startZentarile()) return 1;
  QTest::mouseClick(Form1->Button1, Qt::LeftButton);  // Ввод with the initial texts
  if (!QTest::qWaitForWindowActive(fmMain)) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  destroyWindows();
  return 0;
}
