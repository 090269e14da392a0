// The HVAC component inspector over the generated model (10,000 spaces,
// 1,000 zones, all on one air loop), 380 x 900 offscreen: inspecting a
// thermal zone and the air loop's zone splitter, from the layout until the
// view is painted. Target: each under 0.2 s. A benchmark, not a test: it
// prints its figures.

#include "FakeAppBench.hpp"
#include "ObjectPaneBenchModel.hpp"

#include <roriruveru/model/hvac/AirLoopHVACZoneSplitter.hpp>

#include <benchmark/benchmark.h>

using namespace vantora;

namespace {

using bench::settle;

// Each iteration inspects `object` afresh; the views it retires go untimed.
void inspectEach(benchmark::State& state, const model::ModelObject& object) {
  bench::InspectorPane pane;
  for (auto _ : state) {
    pane.inspect(object);
    state.PauseTiming();
    settle();
    state.ResumeTiming();
  }
  state.counters["zones"] = static_cast<double>(bench::inspectorBenchModel().zones.size());
}

void BM_InspectThermalZone(benchmark::State& state) {
  const auto& made = bench::inspectorBenchModel();
  inspectEach(state, made.zones[made.zones.size() / 2]);
}
BENCHMARK(BM_InspectThermalZone)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_InspectZoneSplitter(benchmark::State& state) {
  inspectEach(state, bench::inspectorBenchModel().airLoop.zoneSplitter());
}
BENCHMARK(BM_InspectZoneSplitter)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return bench::runUnderFakeApplication(argc, argv);
}
