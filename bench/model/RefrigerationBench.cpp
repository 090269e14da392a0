// What the refrigeration and VRF editors and the grids read of a supermarket
// model: 200 refrigeration systems, 2,000 cases and 500 walk-ins spread over
// them, every system's compressors, cases, walk-ins and cascade loads, every
// case's and walk-in's system; 100 VRF systems with 2,000 terminals, each
// serving a zone, every system's terminals and every terminal's zone.
// Target: all of it under 10 ms.

#include <roriruveru/model/hvac/AirConditionerVariableRefrigerantFlow.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/refrigeration/RefrigerationCase.hpp>
#include <roriruveru/model/refrigeration/RefrigerationSystem.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <benchmark/benchmark.h>

using namespace vantora;
using namespace vantora::model;

namespace {

// Builds one supermarket model in memory and times how long its links take to follow, from systems
// to their parts and from parts back to their system or zone. The first benchmark to ask for the
// model builds it ahead of its timed loop; a later one reads the same constant instance. One
// benchmark follows all the links, the other only the VRF ones, through a shared helper.
constexpr int systemCount = 200;
constexpr int caseCount = 2000;
constexpr int walkinCount = 500;
constexpr int vrfSystemCount = 100;
constexpr int terminalCount = 2000;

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
        // The system before this one is still the last in the list, because a system is pushed
        // only at the end of its pass: at i = 1 this is system 0. Its cascade condenser was set in
        // that pass, so the result is dereferenced and cast unchecked.
        const auto secondary = systems.back().refrigerationCondenser()->cast<RefrigerationCondenserCascade>();
        system.addCascadeCondenserLoad(secondary);
      }
      systems.push_back(system);
    }
    for (int i = 0; i < caseCount; ++i) {
      RefrigerationCase refrigerationCase(model);
      // The remainder deals the cases out in turn: cases 0, 200, ... 1800 go to system 0, ten to
      // each system.
      refrigerationCase.addToSystem(systems[static_cast<std::size_t>(i % systemCount)]);
      cases.push_back(refrigerationCase);
    }
    for (int i = 0; i < walkinCount; ++i) {
      RefrigerationWalkIn walkin(model);
      // 500 does not divide evenly by 200, so systems 0 to 99 get three walk-ins and the rest two.
      walkin.addToSystem(systems[static_cast<std::size_t>(i % systemCount)]);
      walkins.push_back(walkin);
    }
    for (int i = 0; i < vrfSystemCount; ++i) {
      vrfSystems.emplace_back(model);
    }
    for (int i = 0; i < terminalCount; ++i) {
      ZoneHVACTerminalUnitVariableRefrigerantFlow terminal(model);
      // Needs the VRF systems from the loop above; each gets 2000 / 100 = 20 terminals.
      vrfSystems[static_cast<std::size_t>(i % vrfSystemCount)].addTerminal(terminal);
      ThermalZone zone(model);
      terminal.addToThermalZone(zone);
      terminals.push_back(terminal);
    }
  }
  // Declared before the lists, so it exists when the constructor fills them and is destroyed after
  // them.
  Model model;
  std::vector<RefrigerationSystem> systems;
  std::vector<RefrigerationCase> cases;
  std::vector<RefrigerationWalkIn> walkins;
  std::vector<AirConditionerVariableRefrigerantFlow> vrfSystems;
  std::vector<ZoneHVACTerminalUnitVariableRefrigerantFlow> terminals;
};

const Supermarket& supermarket() {
  static const Supermarket instance;
  return instance;
}

// Adds up terminals found from the systems and terminals that have a zone: 2,000 + 2,000 = 4,000
// when every link resolves.
std::size_t readVRF(const Supermarket& store) {
  std::size_t count = 0;
  for (const auto& system : store.vrfSystems) {
    count += system.terminals().size();
  }
  for (const auto& terminal : store.terminals) {
    count += terminal.thermalZone() ? 1 : 0;
  }
  return count;
}

void readRefrigerationRelations(benchmark::State& state) {
  // Fetched outside the loop, so that building the model is not timed.
  const auto& store = supermarket();
  for (auto _ : state) {
    std::size_t count = readVRF(store);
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
    // Keeps the compiler from dropping the reads, whose sum is otherwise unused.
    benchmark::DoNotOptimize(count);
  }
  state.counters["systems"] = systemCount;
  state.counters["cases"] = caseCount;
  state.counters["walkins"] = walkinCount;
  state.counters["vrfSystems"] = vrfSystemCount;
  state.counters["terminals"] = terminalCount;
}
BENCHMARK(readRefrigerationRelations)->Unit(benchmark::kMillisecond);

// The VRF part alone, to tell the two apart.
void readVRFRelations(benchmark::State& state) {
  const auto& store = supermarket();
  for (auto _ : state) {
    benchmark::DoNotOptimize(readVRF(store));
  }
}
BENCHMARK(readVRFRelations)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
