/*
 * Answers questions about plant equipment from one static table with a row per type. plantRowOf
 * finds a row through a hash index built from the table on first use, and plantRole and
 * loopTypesSizedFor each read one column of that row. The component lists filter a loop's supply
 * components by role, and plantLoopType works out its number from whether the heating and cooling
 * lists are empty. A type without a row has no role and so falls out of the lists and the loop
 * type alike.
 */
#include <roriruveru/energyplus/PlantOperation.hpp>

#include <roriruveru/model/hvac/PlantLoop.hpp>

#include <sstream>
#include <unordered_map>
#include <utility>

namespace vantora::energyplus {

namespace {

  using T = IddObjectType;
  using R = PlantRole;

  // The role the engine operates each type in, and the kinds of loop sized
  // for what it does ("Heating", "Cooling", "Condenser" or "Steam"; empty
  // where any kind may hold it).
  struct PlantRow
  {
    T::domain type;
    PlantRole role;
    // Several kinds are separated by spaces, as in "Cooling Heating", and loopTypesSizedFor splits
    // them again.
    const char* sizedFor;
  };

  // clang-format off
  const std::vector<PlantRow>& plantRows() {
    // Built on the first call and then left unchanged. The index in plantRowOf keeps pointers to
    // these rows, so the vector must not grow or be reordered afterwards.
    static const std::vector<PlantRow> rows = {
      {T::VT_Boiler_HotWater, R::Heating, "Heating"},
      {T::VT_Boiler_Steam, R::Heating, "Steam"},
      {T::VT_DistrictHeating, R::Heating, "Heating"},
      {T::VT_HeatPump_WaterToWater_EquationFit_Heating, R::Heating, "Heating"},
      {T::VT_WaterHeater_Mixed, R::Heating, "Heating"},
      {T::VT_WaterHeater_Stratified, R::Heating, "Heating"},
      {T::VT_WaterHeater_HeatPump, R::Heating, "Heating"},
      {T::VT_WaterHeater_HeatPump_WrappedCondenser, R::Heating, "Heating"},
      {T::VT_Chiller_Electric_EIR, R::Cooling, "Cooling"},
      {T::VT_Chiller_Absorption, R::Cooling, "Cooling"},
      {T::VT_Chiller_Absorption_Indirect, R::Cooling, "Cooling"},
      {T::VT_DistrictCooling, R::Cooling, "Cooling"},
      {T::VT_HeatPump_WaterToWater_EquationFit_Cooling, R::Cooling, "Cooling"},
      {T::VT_CoolingTower_SingleSpeed, R::Cooling, "Condenser"},
      {T::VT_CoolingTower_TwoSpeed, R::Cooling, "Condenser"},
      {T::VT_CoolingTower_VariableSpeed, R::Cooling, "Condenser"},
      {T::VT_EvaporativeFluidCooler_SingleSpeed, R::Cooling, "Condenser"},
      {T::VT_EvaporativeFluidCooler_TwoSpeed, R::Cooling, "Condenser"},
      {T::VT_FluidCooler_SingleSpeed, R::Cooling, "Condenser"},
      {T::VT_FluidCooler_TwoSpeed, R::Cooling, "Condenser"},
      {T::VT_HeatExchanger_FluidToFluid, R::Setpoint, ""},
      {T::VT_CentralHeatPumpSystem, R::Setpoint, "Cooling Heating"},
      {T::VT_ThermalStorage_ChilledWater_Stratified, R::Setpoint, "Cooling"},
      {T::VT_ThermalStorage_Ice_Detailed, R::Uncontrolled, "Cooling"},
      {T::VT_GroundHeatExchanger_Vertical, R::Uncontrolled, "Condenser"},
      {T::VT_GroundHeatExchanger_HorizontalTrench, R::Uncontrolled, "Condenser"},
      {T::VT_PlantComponent_TemperatureSource, R::Uncontrolled, ""},
      {T::VT_PlantComponent_UserDefined, R::Uncontrolled, ""},
      {T::VT_SolarCollector_FlatPlate_Water, R::Uncontrolled, "Heating"},
      {T::VT_SolarCollector_IntegralCollectorStorage, R::Uncontrolled, "Heating"},
      {T::VT_SolarCollector_FlatPlate_PhotovoltaicThermal, R::Uncontrolled, "Heating"},
      {T::VT_Generator_MicroTurbine_HeatRecovery, R::Uncontrolled, "Heating"},
      {T::VT_Generator_FuelCell_ExhaustGasToWaterHeatExchanger, R::Uncontrolled, "Heating"},
    };
    return rows;
  }
  // clang-format on

  std::vector<model::ModelObject> supplyOfRole(const model::PlantLoop& plantLoop, PlantRole role) {
    std::vector<model::ModelObject> result;
    for (auto& object : plantLoop.supplyComponents()) {
      // An empty role equals no PlantRole value, so a type without a row is skipped here without a
      // test of its own. Matches keep the order in which supplyComponents() gives them.
      if (plantRole(object.iddObjectType()) == role) {
        result.push_back(std::move(object));
      }
    }
    return result;
  }

}  // namespace

namespace {

  // Null for a type that has no row. Otherwise the pointer goes into the static table and needs no
  // release.
  const PlantRow* plantRowOf(IddObjectType type) {
    static const std::unordered_map<int, const PlantRow*> byType = [] {
      std::unordered_map<int, const PlantRow*> result;
      for (const auto& row : plantRows()) {
        // emplace keeps the entry already there, so if a type had two rows the earlier one would
        // count.
        result.emplace(static_cast<int>(row.type), &row);
      }
      return result;
    }();
    const auto found = byType.find(type.value());
    return found == byType.end() ? nullptr : found->second;
  }

}  // namespace

std::optional<PlantRole> plantRole(IddObjectType type) {
  const PlantRow* row = plantRowOf(type);
  return row == nullptr ? std::nullopt : std::optional<PlantRole>(row->role);
}

std::vector<std::string> loopTypesSizedFor(IddObjectType type) {
  std::vector<std::string> result;
  if (const PlantRow* row = plantRowOf(type)) {
    // Reading by words splits at spaces: "Cooling Heating" gives two entries, and "" gives none. A
    // type without a row gives an empty list too, so callers can't tell it from one that fits any
    // loop.
    std::istringstream words(row->sizedFor);
    for (std::string word; words >> word;) {
      result.push_back(word);
    }
  }
  return result;
}

int plantLoopType(const model::PlantLoop& plantLoop) {
  // Only the heating and cooling roles count. A boiler with a chiller gives 2, a cooling tower
  // alone gives 1 although it is sized for a condenser loop, and a loop with nothing but a
  // fluid-to-fluid heat exchanger gives 3, as its role is Setpoint.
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
