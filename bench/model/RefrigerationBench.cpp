// What the refrigeration editor and grids read of a supermarket model: 200
// systems, 2,000 cases and 500 walk-ins spread over them, every system's
// compressors, cases, walk-ins and cascade loads, and every case's and
// walk-in's system. Target: under 10 ms.

#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/RefrigerationCase.hpp>
#include <roriruveru/model/RefrigerationSystem.hpp>

#include <benchmark/benchmark.h>

using namespace vantora;
using namespace vantora::model;

namespace {

constexpr int systemCount = 200;
constexpr int caseCount = 2000;
constexpr int walkinCount = 500;

struct Supermarket
{
  Supermarket() {
    for (int i = 0; i < systemCount; ++i) {
      RefrigerationSystem system(model);
      system.addCompressor(RefrigerationCompressor(model));
      system.addCompressor(RefrigerationCompressor(model));
      // Even systems are secondaries, each cooled by the odd system after it.
      if (i % 2 == 0) {
        system.setRefrigerationCondenser(RefrigerationCondenserCascade(model));
      } else {
        system.setRefrigerationCondenser(RefrigerationCondenserAirCooled(model));
        const auto secondary = systems.back().refrigerationCondenser()->cast<RefrigerationCondenserCascade>();
        system.addCascadeCondenserLoad(secondary);
      }
      systems.push_back(system);
    }
    for (int i = 0; i < caseCount; ++i) {
      RefrigerationCase refrigerationCase(model);
      refrigerationCase.addToSystem(systems[static_cast<std::size_t>(i % systemCount)]);
      cases.push_back(refrigerationCase);
    }
    for (int i = 0; i < walkinCount; ++i) {
      RefrigerationWalkIn walkin(model);
      walkin.addToSystem(systems[static_cast<std::size_t>(i % systemCount)]);
      walkins.push_back(walkin);
    }
  }
  Model model;
  std::vector<RefrigerationSystem> systems;
  std::vector<RefrigerationCase> cases;
  std::vector<RefrigerationWalkIn> walkins;
};

const Supermarket& supermarket() {
  static const Supermarket instance;
  return instance;
}

void readRefrigerationRelations(benchmark::State& state) {
  const auto& store = supermarket();
  for (auto _ : state) {
    std::size_t count = 0;
    for (const auto& system : store.systems) {
      count += system.compressors().size() + system.cases().size() + system.walkins().size()
               + system.cascadeCondenserLoads().size() + (system.refrigerationCondenser() ? 1 : 0);
    }
    for (const auto& refrigerationCase : store.cases) {
      count += refrigerationCase.system() ? 1 : 0;
    }
    for (const auto& walkin : store.walkins) {
      count += walkin.system() ? 1 : 0;
    }
    benchmark::DoNotOptimize(count);
  }
  state.counters["systems"] = systemCount;
  state.counters["cases"] = caseCount;
  state.counters["walkins"] = walkinCount;
}
BENCHMARK(readRefrigerationRelations)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
