// The SDK calls behind a zone chooser click, without the view, over the
// generated model with 1,000 zones on one air loop: the zone splitter's
// zones right after a link changed, and one zone taken off the loop and put
// back. Every benchmark toggles the same zone an even number of times, so
// the loop keeps all its zones.

#include "ObjectPaneBenchModel.hpp"

#include <roriruveru/model/hvac/AirLoopHVACZoneSplitter.hpp>

#include <benchmark/benchmark.h>

using namespace vantora;

namespace {

enum class Timed
{
  ThermalZones,
  Add,
  Remove,
  Toggle
};

void BM_ZoneSplitterCall(benchmark::State& state, Timed timed) {
  const auto& made = bench::inspectorBenchModel();
  model::ThermalZone zone = made.zones[made.zones.size() / 2];
  model::AirLoopHVAC loop = made.airLoop;
  const auto splitter = loop.zoneSplitter();
  bool on = true;
  auto toggle = [&](bool time) {
    if (!time) {
      state.PauseTiming();
    }
    const bool done = on ? loop.removeBranchForZone(zone) : loop.multiAddBranchForZone(zone);
    on = !on;
    if (!time) {
      state.ResumeTiming();
    }
    return done;
  };
  for (auto _ : state) {
    bool done = true;
    switch (timed) {
      case Timed::ThermalZones:
        // Each click changes the links: the walks start afresh every time.
        done = toggle(false) && toggle(false);
        benchmark::DoNotOptimize(splitter.thermalZones());
        break;
      case Timed::Add:
        done = on ? toggle(false) && toggle(true) : toggle(true);
        break;
      case Timed::Remove:
        done = on ? toggle(true) : toggle(false) && toggle(true);
        break;
      case Timed::Toggle:
        done = toggle(true);
        break;
    }
    if (!done) {
      state.SkipWithError("the zone did not toggle");
      return;
    }
  }
  if (!on) {
    loop.multiAddBranchForZone(zone);
  }
  state.counters["zones"] = static_cast<double>(splitter.thermalZones().size());
}
BENCHMARK_CAPTURE(BM_ZoneSplitterCall, thermalZones, Timed::ThermalZones)
  ->Unit(benchmark::kMillisecond)
  ->Iterations(20);
BENCHMARK_CAPTURE(BM_ZoneSplitterCall, multiAddBranchForZone, Timed::Add)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_ZoneSplitterCall, removeBranchForZone, Timed::Remove)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_ZoneSplitterCall, addAndRemoveToggle, Timed::Toggle)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
