/*
 * Supplies HVAC tests with one shared library model and a table that pairs object types with the
 * place they are dropped. The model is loaded from the application's resource file on first use
 * and then kept for the whole run. The table joins a handwritten list with rows generated from the
 * model's concrete setpoint manager and availability manager types. A test can take a row, fetch
 * the library objects of its type that stand on their own, and let the row's destination decide
 * how to connect them.
 */
#ifndef VANTORA_TESTS_SDK_MODEL_HVAC_LIBRARYROWS_HPP
#define VANTORA_TESTS_SDK_MODEL_HVAC_LIBRARYROWS_HPP

// The HVAC library the application ships, and the rows of its lists with
// where an object of each kind goes when a modeller drops it.

#include "support/BuildPaths.hpp"

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/AvailabilityManagers.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace vantora::test {

using T = IddObjectType;

// Reached by going up two levels from the test data directory, so the shipped file itself is read
// and not a copy kept for tests. As a namespace-scope variable it is set during static
// initialization; call library() from running tests, not from another file's static initializers,
// which might run earlier.
inline const path libraryFile =
  path(vantora::test::testDataDir()) / ".." / ".." / "src" / "vantora_app" / "Resources" / "default" / "hvac_library.vtm";

// The function-local static runs the loader once, on the first call, and every caller gets the
// same instance. Treat it as read only, because a change would carry over into later tests.
inline const model::Model& library() {
  static const model::Model model = [] {
    vtversion::VersionTranslator translator;
    auto loaded = translator.loadModel(libraryFile);
    // EXPECT and not ASSERT, since a fatal assertion returns void and this lambda returns a model.
    // On a failed load the failure is recorded only in the test that called first; the empty
    // fallback model is then kept, with no second try, so later tests simply find no library
    // objects.
    EXPECT_TRUE(loaded);
    return loaded ? *loaded : model::Model();
  }();
  return model;
}

// Where a dropped object of the kind goes.
enum class Goes
{
  AirSupply,      // on the air loop's supply side
  PlantSupply,    // a branch of the plant loop's supply side
  PlantDemand,    // a branch of its demand side
  // Used by the four pump rows, single and headered.
  PlantInlet,     // the plant loop's supply inlet
  ZoneBranch,     // a zone's branch of the air loop, as its terminal
  // Kept apart from ZoneBranch because these terminals need an air loop with two supply ducts.
  DualDuctBranch, // a zone's branch of a dual-duct air loop
  Zone,           // a zone's equipment list
  SetpointNode,   // the air loop's supply outlet node, beside the flow
  Availability,   // the loop's availability manager list
  // Used by the water use equipment row; the connections object that holds the equipment is itself
  // a PlantDemand row.
  WaterUse,       // a water use connections object
};

// Holds the plain enum value, which is wrapped in T again to get a name. The stream operator makes
// GoogleTest show that type name for a row.
struct LibraryRow
{
  T::domain type;
  Goes goes;
  friend std::ostream& operator<<(std::ostream& os, const LibraryRow& row) { return os << T(row.type).valueName(); }
};

// The library's types that the lists offer, but refrigeration, VRF and schedules.
inline std::vector<LibraryRow> rows() {
  // Each type has one row and so one destination, even where it could touch two systems: water
  // coils are listed by their air side, as AirSupply. Similar names can differ too: the zone
  // exhaust fan goes to a zone while the other fans go on the air loop, and heat pump water
  // heaters go to a zone while the mixed and stratified tanks go on the plant supply side.
  std::vector<LibraryRow> result = {
    {T::VT_SolarCollector_IntegralCollectorStorage, Goes::PlantSupply},
    {T::VT_SolarCollector_FlatPlate_Water, Goes::PlantSupply},
    {T::VT_WaterUse_Equipment, Goes::WaterUse},
    {T::VT_WaterUse_Connections, Goes::PlantDemand},
    {T::VT_WaterHeater_HeatPump, Goes::Zone},
    {T::VT_WaterHeater_HeatPump_WrappedCondenser, Goes::Zone},
    {T::VT_WaterHeater_Mixed, Goes::PlantSupply},
    {T::VT_WaterHeater_Stratified, Goes::PlantSupply},
    {T::VT_ThermalStorage_Ice_Detailed, Goes::PlantSupply},
    {T::VT_ThermalStorage_ChilledWater_Stratified, Goes::PlantSupply},
    {T::VT_TemperingValve, Goes::PlantSupply},
    {T::VT_Pump_ConstantSpeed, Goes::PlantInlet},
    {T::VT_HeaderedPumps_ConstantSpeed, Goes::PlantInlet},
    {T::VT_Pump_VariableSpeed, Goes::PlantInlet},
    {T::VT_HeaderedPumps_VariableSpeed, Goes::PlantInlet},
    {T::VT_PlantComponent_TemperatureSource, Goes::PlantSupply},
    {T::VT_PlantComponent_UserDefined, Goes::PlantSupply},
    {T::VT_Pipe_Outdoor, Goes::PlantSupply},
    {T::VT_Pipe_Indoor, Goes::PlantSupply},
    {T::VT_Pipe_Adiabatic, Goes::PlantSupply},
    {T::VT_LoadProfile_Plant, Goes::PlantDemand},
    {T::VT_Humidifier_Steam_Electric, Goes::AirSupply},
    {T::VT_Humidifier_Steam_Gas, Goes::AirSupply},
    {T::VT_HeatPump_WaterToWater_EquationFit_Heating, Goes::PlantSupply},
    {T::VT_HeatPump_WaterToWater_EquationFit_Cooling, Goes::PlantSupply},
    {T::VT_HeatExchanger_FluidToFluid, Goes::PlantSupply},
    {T::VT_HeatExchanger_AirToAir_SensibleAndLatent, Goes::AirSupply},
    {T::VT_Generator_FuelCell_ExhaustGasToWaterHeatExchanger, Goes::PlantSupply},
    {T::VT_Generator_MicroTurbine_HeatRecovery, Goes::PlantSupply},
    {T::VT_GroundHeatExchanger_Vertical, Goes::PlantSupply},
    {T::VT_GroundHeatExchanger_HorizontalTrench, Goes::PlantSupply},
    {T::VT_FluidCooler_TwoSpeed, Goes::PlantSupply},
    {T::VT_FluidCooler_SingleSpeed, Goes::PlantSupply},
    {T::VT_ZoneHVAC_FourPipeFanCoil, Goes::Zone},
    {T::VT_ZoneHVAC_PackagedTerminalHeatPump, Goes::Zone},
    {T::VT_ZoneHVAC_WaterToAirHeatPump, Goes::Zone},
    {T::VT_ZoneHVAC_PackagedTerminalAirConditioner, Goes::Zone},
    {T::VT_ZoneHVAC_UnitHeater, Goes::Zone},
    {T::VT_ZoneHVAC_UnitVentilator, Goes::Zone},
    {T::VT_Fan_ComponentModel, Goes::AirSupply},
    {T::VT_Fan_SystemModel, Goes::AirSupply},
    {T::VT_Fan_VariableVolume, Goes::AirSupply},
    {T::VT_Fan_ConstantVolume, Goes::AirSupply},
    {T::VT_EvaporativeCooler_Direct_ResearchSpecial, Goes::AirSupply},
    {T::VT_EvaporativeCooler_Indirect_ResearchSpecial, Goes::AirSupply},
    {T::VT_EvaporativeFluidCooler_TwoSpeed, Goes::PlantSupply},
    {T::VT_EvaporativeFluidCooler_SingleSpeed, Goes::PlantSupply},
    {T::VT_Duct, Goes::AirSupply},
    {T::VT_DistrictCooling, Goes::PlantSupply},
    {T::VT_DistrictHeating, Goes::PlantSupply},
    {T::VT_CoolingTower_TwoSpeed, Goes::PlantSupply},
    {T::VT_CoolingTower_SingleSpeed, Goes::PlantSupply},
    {T::VT_CoolingTower_VariableSpeed, Goes::PlantSupply},
    {T::VT_CentralHeatPumpSystem, Goes::PlantSupply},
    {T::VT_Chiller_Electric_EIR, Goes::PlantSupply},
    {T::VT_Chiller_Absorption_Indirect, Goes::PlantSupply},
    {T::VT_Chiller_Absorption, Goes::PlantSupply},
    {T::VT_Coil_Heating_Gas, Goes::AirSupply},
    {T::VT_Coil_Heating_DX_SingleSpeed, Goes::AirSupply},
    {T::VT_Coil_Heating_Electric, Goes::AirSupply},
    {T::VT_Coil_Heating_Water, Goes::AirSupply},
    {T::VT_Coil_Cooling_Water, Goes::AirSupply},
    {T::VT_Coil_Cooling_DX_VariableSpeed, Goes::AirSupply},
    {T::VT_Coil_Cooling_DX_TwoStageWithHumidityControlMode, Goes::AirSupply},
    {T::VT_Coil_Cooling_DX_TwoSpeed, Goes::AirSupply},
    {T::VT_Coil_Cooling_DX_SingleSpeed, Goes::AirSupply},
    {T::VT_Boiler_HotWater, Goes::PlantSupply},
    {T::VT_AirTerminal_SingleDuct_ConstantVolume_FourPipeInduction, Goes::ZoneBranch},
    {T::VT_AirTerminal_SingleDuct_ConstantVolume_CooledBeam, Goes::ZoneBranch},
    {T::VT_AirTerminal_SingleDuct_ConstantVolume_FourPipeBeam, Goes::ZoneBranch},
    {T::VT_AirTerminal_SingleDuct_ConstantVolume_Reheat, Goes::ZoneBranch},
    {T::VT_AirTerminal_SingleDuct_VAV_Reheat, Goes::ZoneBranch},
    {T::VT_AirTerminal_SingleDuct_ParallelPIU_Reheat, Goes::ZoneBranch},
    {T::VT_AirTerminal_SingleDuct_SeriesPIU_Reheat, Goes::ZoneBranch},
    {T::VT_AirTerminal_SingleDuct_InletSideMixer, Goes::ZoneBranch},
    {T::VT_AirTerminal_SingleDuct_VAV_HeatAndCool_Reheat, Goes::ZoneBranch},
    {T::VT_AirTerminal_SingleDuct_VAV_HeatAndCool_NoReheat, Goes::ZoneBranch},
    {T::VT_AirTerminal_SingleDuct_VAV_NoReheat, Goes::ZoneBranch},
    {T::VT_AirTerminal_SingleDuct_ConstantVolume_NoReheat, Goes::ZoneBranch},
    {T::VT_AirTerminal_DualDuct_ConstantVolume, Goes::DualDuctBranch},
    {T::VT_AirTerminal_DualDuct_VAV, Goes::DualDuctBranch},
    {T::VT_AirTerminal_DualDuct_VAV_OutdoorAir, Goes::DualDuctBranch},
    {T::VT_AirLoopHVAC_OutdoorAirSystem, Goes::AirSupply},
    {T::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir_MultiSpeed, Goes::AirSupply},
    {T::VT_AirLoopHVAC_UnitarySystem, Goes::AirSupply},
    {T::VT_AirLoopHVAC_UnitaryHeatCool_VAVChangeoverBypass, Goes::AirSupply},
    {T::VT_ZoneHVAC_CoolingPanel_RadiantConvective_Water, Goes::Zone},
    {T::VT_ZoneHVAC_Baseboard_Convective_Electric, Goes::Zone},
    {T::VT_ZoneHVAC_Baseboard_Convective_Water, Goes::Zone},
    {T::VT_ZoneHVAC_Baseboard_RadiantConvective_Electric, Goes::Zone},
    {T::VT_ZoneHVAC_Baseboard_RadiantConvective_Water, Goes::Zone},
    {T::VT_ZoneHVAC_Dehumidifier_DX, Goes::Zone},
    {T::VT_ZoneHVAC_EnergyRecoveryVentilator, Goes::Zone},
    {T::VT_Fan_ZoneExhaust, Goes::Zone},
    {T::VT_ZoneHVAC_LowTemperatureRadiant_ConstantFlow, Goes::Zone},
    {T::VT_ZoneHVAC_LowTemperatureRadiant_VariableFlow, Goes::Zone},
    {T::VT_ZoneHVAC_LowTemperatureRadiant_Electric, Goes::Zone},
    {T::VT_ZoneHVAC_HighTemperatureRadiant, Goes::Zone},
    {T::VT_ZoneVentilation_DesignFlowRate, Goes::Zone},
    {T::VT_ZoneVentilation_WindandStackOpenArea, Goes::Zone},
  };
  // Setpoint manager types are taken from the model's own list, so a new concrete type gets a row
  // without an edit here. Don't add one to the table above as well, or it would appear twice. The
  // cast turns the numeric type value back into the enum that the row stores.
  for (const auto type : model::SetpointManager::concreteIddObjectTypes()) {
    result.push_back({static_cast<T::domain>(type.value()), Goes::SetpointNode});
  }
  // Availability managers are added the same way. Neither loop looks into the library file, so a
  // generated row doesn't prove that the library holds an object of that type.
  for (const auto type : model::AvailabilityManager::concreteIddObjectTypes()) {
    result.push_back({static_cast<T::domain>(type.value()), Goes::Availability});
  }
  return result;
}

// The objects of the type that no other object holds.
inline std::vector<model::ModelObject> wholesOf(IddObjectType::domain type) {
  std::vector<model::ModelObject> wholes;
  for (const auto& object : library().getObjectsByType(IddObjectType(type))) {
    // An object with a parent is a part of something larger and is dropped along with it. If the
    // library held three water heating coils, one of them inside a fan coil unit, the result would
    // be the two free ones.
    if (!object.cast<model::ModelObject>().parent()) {
      wholes.push_back(object.cast<model::ModelObject>());
    }
  }
  // Empty when the library has no object of the type, or has it only as parts, so check before
  // taking the first element.
  return wholes;
}

}  // namespace vantora::test

#endif  // VANTORA_TESTS_SDK_MODEL_HVAC_LIBRARYROWS_HPP
