// An air loop with 50 supply components and 100 zones, each behind a
// terminal: building its scene and painting an 800 x 550 view of it at
// scale 0.65, and the rebuild after one added component, from the
// notification to the finished drawing. Runs on Qt's offscreen platform.

#include "FakeAppBench.hpp"
#include "LargeAirLoop.hpp"

#include <vantora_lib/hvac/LoopScene.hpp>
#include <vantora_lib/hvac/SystemItem.hpp>

#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>

#include <QElapsedTimer>
#include <QGraphicsView>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <memory>

using namespace vantora;

namespace {

using bench::largeLoop;
using bench::settle;

// The view of the HVAC tab, as the modeller first sees the loop.
std::unique_ptr<QGraphicsView> viewOf(LoopScene& scene) {
  auto view = std::make_unique<QGraphicsView>(&scene);
  view->resize(800, 550);
  view->scale(0.65, 0.65);
  view->centerOn(0, 0);
  return view;
}

void BM_BuildAndPaintLoopScene(benchmark::State& state) {
  auto& data = largeLoop();
  double built = 0.0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    auto scene = std::make_unique<LoopScene>(data.air);
    built += static_cast<double>(timer.nsecsElapsed()) / 1e6;
    auto view = viewOf(*scene);
    benchmark::DoNotOptimize(view->grab());
    state.PauseTiming();
    view.reset();
    scene.reset();
    settle();
    state.ResumeTiming();
  }
  state.counters["built_ms"] = built / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BuildAndPaintLoopScene)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_RebuildAfterAddedComponent(benchmark::State& state) {
  auto& data = largeLoop();
  LoopScene scene(data.air);
  auto view = viewOf(scene);
  settle();
  auto outlet = data.air.supplyOutletNode();
  for (auto _ : state) {
    state.PauseTiming();
    model::CoilHeatingElectric coil(data.model);
    coil.addToNode(outlet);
    state.ResumeTiming();
    // What the application's added-object relay delivers.
    scene.addedWorkspaceObject(coil.getImpl(), coil.iddObjectType(), coil.handle());
    QApplication::processEvents();
    state.PauseTiming();
    coil.remove();
    settle();
    state.ResumeTiming();
  }
  state.counters["cells_wide"] = scene.systemItem()->getHGridLength();
}
BENCHMARK(BM_RebuildAfterAddedComponent)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  return bench::runUnderFakeApplication(argc, argv);
}
