#include <roriruveru/energyplus/PlantOperation.hpp>

#include <roriruveru/model/hvac/PlantLoop.hpp>

#include <unordered_map>
#include <utility>

namespace vantora::energyplus {

namespace {

  using T = IddObjectType;
  using R = PlantRole;

  // clang-format off
  const std::vector<std::pair<T::domain, PlantRole>>& roleRows() {
    static const std::vector<std::pair<T::domain, PlantRole>> rows = {
      {T::VT_Boiler_HotWater, R::Heating},
      {T::VT_Boiler_Steam, R::Heating},
      {T::VT_DistrictHeating, R::Heating},
      {T::VT_HeatPump_WaterToWater_EquationFit_Heating, R::Heating},
      {T::VT_WaterHeater_Mixed, R::Heating},
      {T::VT_WaterHeater_Stratified, R::Heating},
      {T::VT_WaterHeater_HeatPump, R::Heating},
      {T::VT_WaterHeater_HeatPump_WrappedCondenser, R::Heating},
      {T::VT_Chiller_Electric_EIR, R::Cooling},
      {T::VT_Chiller_Absorption, R::Cooling},
      {T::VT_Chiller_Absorption_Indirect, R::Cooling},
      {T::VT_DistrictCooling, R::Cooling},
      {T::VT_HeatPump_WaterToWater_EquationFit_Cooling, R::Cooling},
      {T::VT_CoolingTower_SingleSpeed, R::Cooling},
      {T::VT_CoolingTower_TwoSpeed, R::Cooling},
      {T::VT_CoolingTower_VariableSpeed, R::Cooling},
      {T::VT_EvaporativeFluidCooler_SingleSpeed, R::Cooling},
      {T::VT_EvaporativeFluidCooler_TwoSpeed, R::Cooling},
      {T::VT_FluidCooler_SingleSpeed, R::Cooling},
      {T::VT_FluidCooler_TwoSpeed, R::Cooling},
      {T::VT_HeatExchanger_FluidToFluid, R::Setpoint},
      {T::VT_CentralHeatPumpSystem, R::Setpoint},
      {T::VT_ThermalStorage_ChilledWater_Stratified, R::Setpoint},
      {T::VT_ThermalStorage_Ice_Detailed, R::Uncontrolled},
      {T::VT_GroundHeatExchanger_Vertical, R::Uncontrolled},
      {T::VT_GroundHeatExchanger_HorizontalTrench, R::Uncontrolled},
      {T::VT_PlantComponent_TemperatureSource, R::Uncontrolled},
      {T::VT_PlantComponent_UserDefined, R::Uncontrolled},
      {T::VT_SolarCollector_FlatPlate_Water, R::Uncontrolled},
      {T::VT_SolarCollector_IntegralCollectorStorage, R::Uncontrolled},
      {T::VT_SolarCollector_FlatPlate_PhotovoltaicThermal, R::Uncontrolled},
      {T::VT_Generator_MicroTurbine_HeatRecovery, R::Uncontrolled},
      {T::VT_Generator_FuelCell_ExhaustGasToWaterHeatExchanger, R::Uncontrolled},
    };
    return rows;
  }
  // clang-format on

  std::vector<model::ModelObject> supplyOfRole(const model::PlantLoop& plantLoop, PlantRole role) {
    std::vector<model::ModelObject> result;
    for (auto& object : plantLoop.supplyComponents()) {
      if (plantRole(object.iddObjectType()) == role) {
        result.push_back(std::move(object));
      }
    }
    return result;
  }

}  // namespace

std::optional<PlantRole> plantRole(IddObjectType type) {
  static const std::unordered_map<int, PlantRole> byType = [] {
    std::unordered_map<int, PlantRole> result;
    for (const auto& [type, role] : roleRows()) {
      result.emplace(static_cast<int>(type), role);
    }
    return result;
  }();
  const auto found = byType.find(type.value());
  return found == byType.end() ? std::nullopt : std::optional<PlantRole>(found->second);
}

int plantLoopType(const model::PlantLoop& plantLoop) {
  const bool heats = !heatingComponents(plantLoop).empty();
  const bool cools = !coolingComponents(plantLoop).empty();
  if (heats && cools) {
    return 2;
  }
  if (heats) {
    return 0;
  }
  return cools ? 1 : 3;
}

std::vector<model::ModelObject> heatingComponents(const model::PlantLoop& plantLoop) {
  return supplyOfRole(plantLoop, PlantRole::Heating);
}

std::vector<model::ModelObject> coolingComponents(const model::PlantLoop& plantLoop) {
  return supplyOfRole(plantLoop, PlantRole::Cooling);
}

std::vector<model::ModelObject> setpointComponents(const model::PlantLoop& plantLoop) {
  return supplyOfRole(plantLoop, PlantRole::Setpoint);
}

std::vector<model::ModelObject> uncontrolledComponents(const model::PlantLoop& plantLoop) {
  return supplyOfRole(plantLoop, PlantRole::Uncontrolled);
}

}  // namespace vantora::energyplus
