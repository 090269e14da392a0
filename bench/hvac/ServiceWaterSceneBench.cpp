// A model with 500 water use connections objects: building the service
// water scene and painting an 800 x 550 view of it. Runs on Qt's offscreen
// platform.

#include "FakeAppBench.hpp"

#include <vantora_lib/hvac/ServiceWaterScenes.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/WaterUseConnections.hpp>

#include <QGraphicsView>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <memory>

using namespace vantora;

namespace {

using bench::settle;

model::Model& manyConnections() {
  static auto* model = [] {
    auto* made = new model::Model();
    for (int i = 0; i < 500; ++i) {
      model::WaterUseConnections{*made};
    }
    return made;
  }();
  return *model;
}

void BM_BuildAndPaintServiceWaterScene(benchmark::State& state) {
  auto& model = manyConnections();
  settle();
  for (auto _ : state) {
    auto scene = std::make_unique<ServiceWaterScene>(model);
    QGraphicsView view(scene.get());
    view.resize(800, 550);
    view.centerOn(0, 0);
    benchmark::DoNotOptimize(view.grab());
    state.PauseTiming();
    scene.reset();
    settle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildAndPaintServiceWaterScene)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  return bench::runUnderFakeApplication(argc, argv);
}
