// The Control page of the large air loop (100 zones, 50 supply coils), with
// an outdoor-air system, a single-zone reheat manager whose control zone
// combo lists every zone, and three availability managers: from the new
// controller to the filled page, and to its first paint at 900 x 900, as a
// switch to the Control button does. Runs on Qt's offscreen platform.

#include "FakeAppBench.hpp"
#include "FakeItemResolver.hpp"
#include "LargeAirLoop.hpp"

#include <vantora_lib/hvac/HVACControlsController.hpp>
#include <vantora_lib/hvac/HVACControlsViews.hpp>

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AvailabilityManagers.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>

#include <QElapsedTimer>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <memory>

using namespace vantora;

namespace {

using bench::benchApp;
using bench::largeLoop;
using bench::settle;

// The large loop with the controls the page shows, and a document's
// resolution of its items.
struct ControlledLoop
{
  ControlledLoop() {
    auto& data = largeLoop();
    model::ControllerOutdoorAir controller(data.model);
    model::AirLoopHVACOutdoorAirSystem oaSystem(data.model, controller);
    auto inlet = data.air.supplyInletNode();
    oaSystem.addToNode(inlet);
    model::SetpointManagerSingleZoneReheat reheat(data.model);
    auto outlet = data.air.supplyOutletNode();
    reheat.addToNode(outlet);
    reheat.setControlZone(data.air.thermalZones().back());
    for (const auto type :
         {IddObjectType::VT_AvailabilityManager_Scheduled, IddObjectType::VT_AvailabilityManager_NightCycle,
          IddObjectType::VT_AvailabilityManager_OptimumStart}) {
      data.air.addAvailabilityManager(model::AvailabilityManager::create(type, data.model));
    }
    auto resolver = std::make_shared<test::FakeItemResolver>();
    resolver->model = data.model;
    benchApp()->resolver = resolver;
  }

  ~ControlledLoop() { benchApp()->resolver.reset(); }
};

void BM_AirLoopControlPage(benchmark::State& state) {
  auto& data = largeLoop();
  double filled = 0.0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    auto controller = std::make_unique<HVACControlsController>(data.model, toQString(data.air.handle()));
    settle();
    filled += static_cast<double>(timer.nsecsElapsed()) / 1e6;
    auto* page = controller->m_hvacAirLoopControlsView.data();
    page->resize(900, 900);
    benchmark::DoNotOptimize(page->grab());
    state.PauseTiming();
    controller.reset();
    settle();
    state.ResumeTiming();
  }
  state.counters["filled_ms"] = filled / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AirLoopControlPage)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  return bench::runUnderFakeApplication<ControlledLoop>(argc, argv);
}
