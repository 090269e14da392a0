// One paint of the Thermal Zones grid over 1,000 zones, each with zone
// equipment, a thermostat and a humidistat: every zone's equipment in heating
// order, its four setpoint schedules and the 18 values of its sizing object.
// Target: under 20 ms.

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/hvac/SizingZone.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/loads/ThermostatSetpointDualSetpoint.hpp>
#include <roriruveru/model/loads/ZoneControlHumidistat.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>

#include <benchmark/benchmark.h>

#include <vector>

using namespace vantora;
using namespace vantora::model;

namespace {

// Times one pass over the rows of a zones grid, reading through the model's objects without
// drawing anything. The model is built once, on first use and ahead of the timed loop, and is then
// only read. Each pass adds what it reads of every zone into one number, which matters only as a
// reason for the compiler to keep the reads.
constexpr int zoneCount = 1000;

struct ZonesModel
{
  ZonesModel() {
    // These four schedules are shared by all the zones, while each zone gets its own thermostat
    // and humidistat. The 4,000 schedule lookups of a pass therefore end at the same four objects.
    ScheduleConstant heating(model);
    ScheduleConstant cooling(model);
    ScheduleConstant humidifying(model);
    ScheduleConstant dehumidifying(model);
    for (int i = 0; i < zoneCount; ++i) {
      ThermalZone zone(model);
      ZoneHVACBaseboardConvectiveWater baseboard(model);
      baseboard.addToThermalZone(zone);
      ZoneHVACFourPipeFanCoil fanCoil(model);
      fanCoil.addToThermalZone(zone);
      ThermostatSetpointDualSetpoint thermostat(model);
      thermostat.setHeatingSetpointTemperatureSchedule(heating);
      thermostat.setCoolingSetpointTemperatureSchedule(cooling);
      zone.setThermostatSetpointDualSetpoint(thermostat);
      ZoneControlHumidistat humidistat(model);
      humidistat.setHumidifyingRelativeHumiditySetpointSchedule(humidifying);
      humidistat.setDehumidifyingRelativeHumiditySetpointSchedule(dehumidifying);
      zone.setZoneControlHumidistat(humidistat);
      zones.push_back(zone);
    }
  }
  // Declared before the list of zones, so it is constructed first and destroyed last.
  Model model;
  std::vector<ThermalZone> zones;
};

const ZonesModel& zonesModel() {
  static const ZonesModel instance;
  return instance;
}

// What the grid reads of one zone, summed so that nothing is optimised away.
double paintRow(const ThermalZone& zone) {
  // Two units were added to each zone, so a full list adds 2 here, and the four schedules below
  // add 4 more.
  double sum = static_cast<double>(zone.equipmentInHeatingOrder().size());
  // A zone without a thermostat skips both lookups and adds nothing; the humidistat below is
  // treated alike.
  if (const auto thermostat = zone.thermostatSetpointDualSetpoint()) {
    sum += thermostat->heatingSetpointTemperatureSchedule() ? 1 : 0;
    sum += thermostat->coolingSetpointTemperatureSchedule() ? 1 : 0;
  }
  if (const auto humidistat = zone.zoneControlHumidistat()) {
    sum += humidistat->humidifyingRelativeHumiditySetpointSchedule() ? 1 : 0;
    sum += humidistat->dehumidifyingRelativeHumiditySetpointSchedule() ? 1 : 0;
  }
  // Fetched once and kept for all 18 reads, so the row pays for a single lookup of the sizing
  // object.
  const auto s = zone.sizingZone();
  // Sixteen numbers of different units, added only to use them. The two sizing factors are
  // optional and count as 0 when unset.
  sum += s.zoneCoolingDesignSupplyAirTemperature() + s.zoneHeatingDesignSupplyAirTemperature()
         + s.zoneCoolingDesignSupplyAirHumidityRatio() + s.zoneHeatingDesignSupplyAirHumidityRatio()
         + s.zoneCoolingSizingFactor().value_or(0) + s.zoneHeatingSizingFactor().value_or(0)
         + s.coolingMinimumAirFlowperZoneFloorArea() + s.heatingMaximumAirFlowperZoneFloorArea()
         + s.designZoneAirDistributionEffectivenessinCoolingMode()
         + s.designZoneAirDistributionEffectivenessinHeatingMode() + s.coolingMinimumAirFlowFraction()
         + s.heatingMaximumAirFlowFraction() + s.coolingDesignAirFlowRate() + s.heatingDesignAirFlowRate()
         + s.coolingMinimumAirFlow() + s.heatingMaximumAirFlow();
  // The last two of the 18 values are text, so their lengths go into the sum.
  sum += static_cast<double>(s.coolingDesignAirFlowMethod().size() + s.heatingDesignAirFlowMethod().size());
  return sum;
}

void paintThermalZonesGrid(benchmark::State& state) {
  const auto& zones = zonesModel().zones;
  for (auto _ : state) {
    double sum = 0;
    for (const auto& zone : zones) {
      sum += paintRow(zone);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["zones"] = zoneCount;
}
// Reported in milliseconds for the whole grid: 20 ms over 1,000 zones leaves 20 microseconds a
// row.
BENCHMARK(paintThermalZonesGrid)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
