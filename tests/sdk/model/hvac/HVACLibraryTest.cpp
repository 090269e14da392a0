#include "sdk/model/LoopTestSupport.hpp"
#include "support/BuildPaths.hpp"

#include <roriruveru/model/hvac/AirConditionerVariableRefrigerantFlow.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AvailabilityManagerAssignmentList.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/refrigeration/RefrigerationCase.hpp>
#include <roriruveru/model/refrigeration/RefrigerationSystem.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/WaterUseConnections.hpp>
#include <roriruveru/model/loads/WaterUseEquipment.hpp>
#include <roriruveru/model/hvac/ZoneHVACEquipmentList.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <gtest/gtest.h>

#include <algorithm>

#include <ostream>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::model;

namespace {

using T = IddObjectType;

const path libraryFile =
  path(vantora::test::testDataDir()) / ".." / ".." / "src" / "vantora_app" / "Resources" / "default" / "hvac_library.vtm";

const Model& library() {
  static const Model model = [] {
    vtversion::VersionTranslator translator;
    auto loaded = translator.loadModel(libraryFile);
    EXPECT_TRUE(loaded);
    return loaded ? *loaded : Model();
  }();
  return model;
}

// Where a dropped object of the kind goes.
enum class Goes
{
  AirSupply,      // on the air loop's supply side
  PlantSupply,    // a branch of the plant loop's supply side
  PlantDemand,    // a branch of its demand side
  PlantInlet,     // the plant loop's supply inlet
  ZoneBranch,     // a zone's branch of the air loop, as its terminal
  DualDuctBranch, // a zone's branch of a dual-duct air loop
  Zone,           // a zone's equipment list
  SetpointNode,   // the air loop's supply outlet node, beside the flow
  Availability,   // the loop's availability manager list
  WaterUse,       // a water use connections object
};

struct LibraryRow
{
  T::domain type;
  Goes goes;
  friend std::ostream& operator<<(std::ostream& os, const LibraryRow& row) { return os << T(row.type).valueName(); }
};

// The library's types that the lists offer, but refrigeration, VRF and schedules.
std::vector<LibraryRow> rows() {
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
  for (const auto type : SetpointManager::concreteIddObjectTypes()) {
    result.push_back({static_cast<T::domain>(type.value()), Goes::SetpointNode});
  }
  for (const auto type : AvailabilityManager::concreteIddObjectTypes()) {
    result.push_back({static_cast<T::domain>(type.value()), Goes::Availability});
  }
  return result;
}

class HVACLibrary : public ::testing::TestWithParam<LibraryRow>
{};

bool place(Model& model, const ModelObject& object, Goes goes) {
  AirLoopHVAC air(model);
  AirLoopHVAC dual(model, true);
  PlantLoop plant(model);
  ThermalZone zone(model);
  WaterUseConnections connections(model);
  plant.addDemandBranchForComponent(connections);
  auto component = object.optionalCast<HVACComponent>();
  switch (goes) {
    case Goes::AirSupply: {
      auto node = air.supplyOutletNode();
      return component && component->addToNode(node);
    }
    case Goes::PlantSupply:
      return component && plant.addSupplyBranchForComponent(*component);
    case Goes::PlantDemand:
      return component && plant.addDemandBranchForComponent(*component);
    case Goes::PlantInlet: {
      auto node = plant.supplyInletNode();
      return component && component->addToNode(node);
    }
    case Goes::ZoneBranch:
      return component && air.multiAddBranchForZone(zone, *component);
    case Goes::DualDuctBranch:
      return component && dual.multiAddBranchForZone(zone, *component);
    case Goes::Zone:
      return zone.zoneHVACEquipmentList()->addEquipment(object);
    case Goes::SetpointNode: {
      auto node = air.supplyOutletNode();
      return component && component->addToNode(node) && node.setpointManagers().size() == 1;
    }
    case Goes::Availability: {
      const auto manager = object.optionalCast<AvailabilityManager>();
      return manager && air.addAvailabilityManager(*manager) && air.availabilityManagers().size() == 1;
    }
    case Goes::WaterUse: {
      const auto equipment = object.optionalCast<WaterUseEquipment>();
      return equipment && connections.addWaterUseEquipment(*equipment);
    }
  }
  return false;
}

}  // namespace

TEST_P(HVACLibrary, aCopyGoesWhereItsKindGoes) {
  const auto& row = GetParam();
  // The whole object, not a part of another one.
  std::vector<ModelObject> wholes;
  for (const auto& object : library().getObjectsByType(T(row.type))) {
    if (!object.cast<ModelObject>().parent()) {
      wholes.push_back(object.cast<ModelObject>());
    }
  }
  ASSERT_EQ(wholes.size(), 1u);
  const auto& original = wholes.front();
  Model model;
  const auto copy = original.clone(model);
  // The parts come along: the copy is as whole as the original.
  auto childCount = [](const ModelObject& object) {
    return object.optionalCast<ParentObject>() ? object.cast<ParentObject>().children().size() : 0u;
  };
  EXPECT_EQ(childCount(copy), childCount(original));
  EXPECT_TRUE(place(model, copy, row.goes));
  EXPECT_EQ(test::topologyProblemsOf(model), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(EveryListedType, HVACLibrary, ::testing::ValuesIn(rows()),
                         [](const auto& info) { return T(info.param.type).valueName(); });

namespace {

// The refrigeration and VRF rows: how many whole objects of the type the
// library holds (two systems, for the two drops a system slot takes).
struct RefrigerationLibraryRow
{
  T::domain type;
  std::size_t wholes;
  friend std::ostream& operator<<(std::ostream& os, const RefrigerationLibraryRow& row) {
    return os << T(row.type).valueName();
  }
};

class RefrigerationLibrary : public ::testing::TestWithParam<RefrigerationLibraryRow>
{};

std::vector<ModelObject> wholesOf(T::domain type) {
  std::vector<ModelObject> wholes;
  for (const auto& object : library().getObjectsByType(T(type))) {
    if (!object.cast<ModelObject>().parent()) {
      wholes.push_back(object.cast<ModelObject>());
    }
  }
  return wholes;
}

}  // namespace

TEST_P(RefrigerationLibrary, eachRowHasItsObjectsAndACopyIsAsWhole) {
  const auto& row = GetParam();
  const auto wholes = wholesOf(row.type);
  ASSERT_EQ(wholes.size(), row.wholes);
  auto childCount = [](const ModelObject& object) {
    return object.optionalCast<ParentObject>() ? object.cast<ParentObject>().children().size() : 0u;
  };
  for (const auto& original : wholes) {
    Model model;
    const auto copy = original.clone(model);
    EXPECT_EQ(childCount(copy), childCount(original)) << original.nameString();
  }
}

INSTANTIATE_TEST_SUITE_P(
  EveryRow, RefrigerationLibrary,
  ::testing::Values(RefrigerationLibraryRow{T::VT_AirConditioner_VariableRefrigerantFlow, 1},
                    RefrigerationLibraryRow{T::VT_ZoneHVAC_TerminalUnit_VariableRefrigerantFlow, 1},
                    RefrigerationLibraryRow{T::VT_Refrigeration_WalkIn, 1},
                    RefrigerationLibraryRow{T::VT_Refrigeration_System, 2},
                    RefrigerationLibraryRow{T::VT_Refrigeration_Subcooler_Mechanical, 1},
                    RefrigerationLibraryRow{T::VT_Refrigeration_Subcooler_LiquidSuction, 1},
                    RefrigerationLibraryRow{T::VT_Refrigeration_Compressor, 1},
                    RefrigerationLibraryRow{T::VT_Refrigeration_Condenser_Cascade, 1},
                    RefrigerationLibraryRow{T::VT_Refrigeration_Condenser_WaterCooled, 1},
                    RefrigerationLibraryRow{T::VT_Refrigeration_Condenser_EvaporativeCooled, 1},
                    RefrigerationLibraryRow{T::VT_Refrigeration_Condenser_AirCooled, 1},
                    RefrigerationLibraryRow{T::VT_Refrigeration_Case, 1}),
  [](const auto& info) { return T(info.param.type).valueName(); });

TEST(RefrigerationLibrarySystems, oneHasACascadeCondenserThatIsNoLoadAndOneHasNone) {
  auto systems = library().getConcreteModelObjects<RefrigerationSystem>();
  ASSERT_EQ(systems.size(), 2u);
  std::sort(systems.begin(), systems.end(), [](const auto& a, const auto& b) {
    return a.refrigerationCondenser().has_value() > b.refrigerationCondenser().has_value();
  });
  const auto cascade = systems[0].refrigerationCondenser()->optionalCast<RefrigerationCondenserCascade>();
  ASSERT_TRUE(cascade);
  EXPECT_FALSE(cascade->loadOfSystem());
  EXPECT_FALSE(systems[1].refrigerationCondenser());

  // A drop clones the system into the document's model: the condenser and
  // compressors come along, still no load.
  Model model;
  const auto copy = systems[0].clone(model);
  const auto condenser = copy.refrigerationCondenser();
  ASSERT_TRUE(condenser);
  EXPECT_TRUE(condenser->model() == model);
  EXPECT_FALSE(condenser->cast<RefrigerationCondenserCascade>().loadOfSystem());
  EXPECT_EQ(copy.compressors().size(), systems[0].compressors().size());
  const auto bare = systems[1].clone(model);
  EXPECT_FALSE(bare.refrigerationCondenser());
}

TEST(RefrigerationLibrarySystems, aLibraryVRFTerminalCopyServesAZoneOfAVRFSystem) {
  const auto terminals = library().getConcreteModelObjects<ZoneHVACTerminalUnitVariableRefrigerantFlow>();
  ASSERT_EQ(terminals.size(), 1u);
  Model model;
  AirConditionerVariableRefrigerantFlow system(model);
  ThermalZone zone(model);
  auto copy = terminals.front().clone(model).cast<ZoneHVACTerminalUnitVariableRefrigerantFlow>();
  EXPECT_TRUE(system.addTerminal(copy));
  EXPECT_TRUE(copy.addToThermalZone(zone));
  EXPECT_EQ(system.terminals().size(), 1u);
  EXPECT_TRUE(copy.thermalZone() == zone);
}
