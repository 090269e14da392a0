// A click in the zone splitter's zone chooser over the generated model with
// 1,000 zones on one air loop: the zone goes off the loop (or back on), and
// the chooser rebuilds its 1,000 rows from the model, until the view is
// painted. Target: under 0.1 s. Each iteration toggles the same zone, so an
// even count leaves the loop with all its zones.

#include "FakeAppBench.hpp"
#include "ObjectPaneBenchModel.hpp"

#include <vantora_lib/objectpane/SplitterMixerPaneView.hpp>
#include <vantora_lib/objectpane/ObjectPaneView.hpp>

#include <roriruveru/model/hvac/AirLoopHVACZoneSplitter.hpp>

#include <QCheckBox>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace vantora;

namespace {

void BM_ZoneChooserClick(benchmark::State& state) {
  const auto& made = bench::inspectorBenchModel();
  const model::ThermalZone& zone = made.zones[made.zones.size() / 2];
  bench::InspectorPane pane;
  pane.inspect(made.airLoop.zoneSplitter());
  auto* view = qobject_cast<SplitterMixerInspectorView*>(pane.controller().inspectorView()->currentView());
  if (view == nullptr) {
    state.SkipWithError("the zone splitter got no zone chooser");
    return;
  }

  for (auto _ : state) {
    state.PauseTiming();
    QCheckBox* box = nullptr;
    for (ZoneChooserItem* item : view->zoneChooserView()->items()) {
      if (item->thermalZone() == zone) {
        box = item->checkBox();
        break;
      }
    }
    state.ResumeTiming();
    if (box == nullptr) {
      state.SkipWithError("the zone has no row");
      return;
    }
    box->click();
    for (int i = 0; i < 4; ++i) {
      QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(pane.window().grab());
    state.PauseTiming();
    bench::settle();
    state.ResumeTiming();
  }
  state.counters["zones"] = static_cast<double>(made.zones.size());
}
BENCHMARK(BM_ZoneChooserClick)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
