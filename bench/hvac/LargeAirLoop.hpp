#ifndef VANTORA_BENCH_HVAC_LARGEAIRLOOP_HPP
#define VANTORA_BENCH_HVAC_LARGEAIRLOOP_HPP

// The generated model of the HVAC benchmarks: one air loop with 50 supply
// components and 100 zones, each behind a terminal. Made once per program.

#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <string>

namespace vantora::bench {

constexpr int supplyComponentCount = 50;
constexpr int zoneCount = 100;

struct LargeAirLoop
{
  LargeAirLoop() {
    air.setName("Large Air Loop");
    auto outlet = air.supplyOutletNode();
    for (int i = 0; i < supplyComponentCount; ++i) {
      model::CoilHeatingElectric coil(model);
      coil.setName("Coil " + std::to_string(i));
      coil.addToNode(outlet);
    }
    for (int i = 0; i < zoneCount; ++i) {
      model::ThermalZone zone(model);
      zone.setName("Zone " + std::to_string(1000 + i));
      model::AirTerminalSingleDuctVAVReheat terminal(model);
      air.multiAddBranchForZone(zone, terminal);
    }
  }

  model::Model model;
  model::AirLoopHVAC air{model};
};

inline LargeAirLoop& largeLoop() {
  static LargeAirLoop instance;
  return instance;
}

}  // namespace vantora::bench

#endif  // VANTORA_BENCH_HVAC_LARGEAIRLOOP_HPP
