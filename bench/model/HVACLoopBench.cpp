// Loop queries and edits as the loop diagrams make them. Targets: on a loop of
// 50 supply components, supplyComponents() and components(inlet, outlet,
// "Catchall") under 20 us; in a model of 600 air loops, airLoopHVAC() of a
// component under 5 us, and placing then removing a component under 100 us.

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <benchmark/benchmark.h>

#include <vector>

using namespace vantora;
using namespace vantora::model;

namespace {

HVACComponent add(Model model, IddObjectType::domain type) {
  return model.addObject(IdfObject(IddObjectType(type)))->cast<HVACComponent>();
}

// An air loop with `count` supply components (fans and electric coils) and two zones.
AirLoopHVAC makeLoop(const Model& model, int count) {
  AirLoopHVAC loop(model);
  auto outlet = loop.supplyOutletNode();
  for (int i = 0; i < count; ++i) {
    add(model, i % 2 == 0 ? IddObjectType::VT_Fan_ConstantVolume : IddObjectType::VT_Coil_Heating_Electric)
      .addToNode(outlet);
  }
  for (int z = 0; z < 2; ++z) {
    ThermalZone zone(model);
    auto terminal = add(model, IddObjectType::VT_AirTerminal_SingleDuct_ConstantVolume_NoReheat);
    loop.multiAddBranchForZone(zone, terminal);
  }
  return loop;
}

struct LongLoop
{
  Model model;
  AirLoopHVAC loop = makeLoop(model, 50);
};

LongLoop& longLoop() {
  static LongLoop instance;
  return instance;
}

struct ManyLoops
{
  ManyLoops() {
    for (int i = 0; i < 600; ++i) {
      loops.push_back(makeLoop(model, 5));
    }
    // A component in the middle of a loop in the middle of the model.
    probe = loops[300].supplyComponents(IddObjectType(IddObjectType::VT_Coil_Heating_Electric)).front()
              .cast<HVACComponent>();
  }
  Model model;
  std::vector<AirLoopHVAC> loops;
  std::optional<HVACComponent> probe;
};

ManyLoops& manyLoops() {
  static ManyLoops instance;
  return instance;
}

void BM_SupplyComponents(benchmark::State& state) {
  const auto& loop = longLoop().loop;
  for (auto _ : state) {
    benchmark::DoNotOptimize(loop.supplyComponents());
  }
}
BENCHMARK(BM_SupplyComponents)->Unit(benchmark::kMicrosecond);

void BM_ComponentsBetweenEnds(benchmark::State& state) {
  const auto& loop = longLoop().loop;
  const auto inlet = loop.supplyInletNode();
  const auto outlet = loop.supplyOutletNode();
  for (auto _ : state) {
    benchmark::DoNotOptimize(loop.components(inlet, outlet, IddObjectType("Catchall")));
  }
}
BENCHMARK(BM_ComponentsBetweenEnds)->Unit(benchmark::kMicrosecond);

void BM_AirLoopOfAComponent(benchmark::State& state) {
  const auto& probe = *manyLoops().probe;
  for (auto _ : state) {
    benchmark::DoNotOptimize(probe.airLoopHVAC());
  }
}
BENCHMARK(BM_AirLoopOfAComponent)->Unit(benchmark::kMicrosecond);

void BM_AddThenRemoveAComponent(benchmark::State& state) {
  auto& many = manyLoops();
  auto node = many.loops[300].supplyOutletNode();
  for (auto _ : state) {
    auto fan = add(many.model, IddObjectType::VT_Fan_VariableVolume);
    fan.addToNode(node);
    fan.remove();
  }
}
BENCHMARK(BM_AddThenRemoveAComponent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
