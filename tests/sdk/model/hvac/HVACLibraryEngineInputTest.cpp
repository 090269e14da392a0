// Each object of the HVAC library, copied into a model whose air, hot-water,
// chilled-water, condenser and service-water systems are whole and placed on
// the system of its kind, is written as engine input that the engine-input
// check passes.

#include "sdk/model/hvac/LibraryRows.hpp"
#include "support/EngineInputModels.hpp"

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/model/hvac/HVACTemplates.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantEquipment.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/SizingPlant.hpp>
#include <roriruveru/model/hvac/WaterToAirComponent.hpp>
#include <roriruveru/model/hvac/WaterUseConnections.hpp>
#include <roriruveru/model/hvac/ZoneHVACEquipmentList.hpp>
#include <roriruveru/model/loads/WaterUseEquipment.hpp>
#include <roriruveru/model/loads/WaterUseEquipmentDefinition.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/ShadingSurfaceGroup.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace vantora;
using namespace vantora::model;
using vantora::test::Goes;
using vantora::test::LibraryRow;

namespace {

using T = IddObjectType;

using test::constantSchedule;

// A plant loop with its pump, its equipment on a branch, its set-point and
// its sizing for what it serves.
PlantLoop plantLoop(Model& model, const std::string& name, HVACComponent equipment, const std::string& loopType,
                    double exit, double difference) {
  PlantLoop loop(model);
  loop.setName(name);
  auto inlet = loop.supplyInletNode();
  PumpVariableSpeed(model).addToNode(inlet);
  EXPECT_TRUE(loop.addSupplyBranchForComponent(equipment));
  SetpointManagerScheduled manager(model, constantSchedule(model, name + " Temperature", exit));
  auto outlet = loop.supplyOutletNodes().front();
  EXPECT_TRUE(manager.addToNode(outlet));
  auto sizing = loop.sizingPlant();
  sizing.setLoopType(loopType);
  sizing.setDesignLoopExitTemperature(exit);
  sizing.setLoopDesignTemperatureDifference(difference);
  return loop;
}

// Every kind of system a library object may join, each whole: a VAV air loop
// with its outdoor-air system serving two zones, a dual-duct loop serving
// one, hot water from a boiler, chilled water from a chiller whose condenser
// loop has a tower, and service water with its connections. A fourth zone
// waits for a terminal.
struct WholeSystems
{
  Model model;
  std::vector<ThermalZone> zones = test::addThermostatZones(model, 4);
  AirLoopHVAC air{model};
  AirLoopHVAC dualDuct{model, true};
  PlantLoop hotWater = plantLoop(model, "Hot Water Loop", BoilerHotWater(model), "Heating", 82.0, 11.0);
  PlantLoop chilledWater = plantLoop(model, "Chilled Water Loop", ChillerElectricEIR(model), "Cooling", 6.7, 6.7);
  PlantLoop condenserWater = plantLoop(model, "Condenser Water Loop", CoolingTowerSingleSpeed(model), "Condenser", 29.4, 5.6);
  PlantLoop serviceWater = addSHWLoop(model);
  WaterUseConnections connections{model};

  WholeSystems() {
    for (const auto& chiller : chilledWater.supplyComponents(T(T::VT_Chiller_Electric_EIR))) {
      EXPECT_TRUE(condenserWater.addDemandBranchForComponent(chiller.cast<HVACComponent>()));
    }
    EXPECT_TRUE(serviceWater.addDemandBranchForComponent(connections));
    WaterUseEquipment tap{WaterUseEquipmentDefinition(model)};
    EXPECT_TRUE(connections.addWaterUseEquipment(tap));

    air.setName("VAV Air Loop");
    AirLoopHVACOutdoorAirSystem outdoorAir(model, ControllerOutdoorAir(model));
    auto airOutlet = air.supplyOutletNode();
    EXPECT_TRUE(outdoorAir.addToNode(airOutlet));
    EXPECT_TRUE(FanVariableVolume(model).addToNode(airOutlet));
    EXPECT_TRUE(SetpointManagerScheduled(model, constantSchedule(model, "Supply Air Temperature", 12.8)).addToNode(airOutlet));
    for (int i = 0; i < 2; ++i) {
      AirTerminalSingleDuctVAVNoReheat terminal(model);
      EXPECT_TRUE(air.multiAddBranchForZone(zones[static_cast<std::size_t>(i)], terminal));
    }

    dualDuct.setName("Dual Duct Air Loop");
    auto dualInlet = dualDuct.supplyInletNode();
    EXPECT_TRUE(FanVariableVolume(model).addToNode(dualInlet));
    const double deckTemperatures[] = {40.0, 12.8};
    for (std::size_t deck = 0; deck < 2; ++deck) {
      auto outlet = dualDuct.supplyOutletNodes()[deck];
      const std::string name = "Deck " + std::to_string(deck + 1) + " Temperature";
      EXPECT_TRUE(SetpointManagerScheduled(model, constantSchedule(model, name, deckTemperatures[deck])).addToNode(outlet));
    }
    AirTerminalDualDuctVAV dualTerminal(model);
    EXPECT_TRUE(dualDuct.multiAddBranchForZone(zones[2], dualTerminal));
  }

  ThermalZone& waitingZone() { return zones[3]; }

  PlantLoop& loopFor(const ModelObject& object) {
    const std::string type = object.iddObject().name();
    const auto has = [&type](const char* part) { return type.find(part) != std::string::npos; };
    if (has("Chiller") || has("DistrictCooling") || has("ThermalStorage") || has("CentralHeatPump")
        || (has("HeatPump:WaterToWater") && has("Cooling"))) {
      return chilledWater;
    }
    if (has("CoolingTower") || has("FluidCooler") || has("GroundHeatExchanger")) {
      return condenserWater;
    }
    if (has("WaterHeater") || has("TemperingValve") || has("SolarCollector") || has("WaterUse")) {
      return serviceWater;
    }
    return hotWater;
  }

  // The node upstream of the air loop's fan: where the outdoor air mixes in.
  Node mixedAirNode() const { return air.supplyFan()->inletModelObject()->cast<Node>(); }
};

}  // namespace

namespace {

// The node a library set-point manager takes in the systems: a scheduled one
// by what its schedule is for, a mixed-air or pretreat one upstream of the
// air loop's fan, those of plant loops on their loop's supply outlet, every
// other one on the air loop's supply outlet.
Node setpointNodeFor(WholeSystems& systems, const SetpointManager& manager) {
  const std::string name = manager.nameString();
  const auto type = manager.iddObjectType();
  const auto plantOutlet = [](const PlantLoop& loop) { return loop.supplyOutletNodes().front(); };
  if (name.find("Chilled Water") != std::string::npos) {
    return plantOutlet(systems.chilledWater);
  }
  if (name.find("Hot Water") != std::string::npos || type == T::VT_SetpointManager_SystemNodeReset_Temperature) {
    return plantOutlet(systems.hotWater);
  }
  if (name.find("Condenser") != std::string::npos || type == T::VT_SetpointManager_FollowOutdoorAirTemperature
      || type == T::VT_SetpointManager_FollowGroundTemperature || type == T::VT_SetpointManager_FollowSystemNodeTemperature) {
    return plantOutlet(systems.condenserWater);
  }
  if (type == T::VT_SetpointManager_MixedAir || type == T::VT_SetpointManager_OutdoorAirPretreat) {
    return systems.mixedAirNode();
  }
  return systems.air.supplyOutletNode();
}

// What the modeller sets besides: a collector's surface, the condenser loop
// on the other side of a water-to-water heat pump or a heat exchanger.
bool complete(WholeSystems& systems, const ModelObject& object) {
  const auto type = object.iddObjectType();
  if (type == T::VT_SolarCollector_FlatPlate_Water || type == T::VT_SolarCollector_IntegralCollectorStorage) {
    ShadingSurfaceGroup roof(systems.model, "Site");
    ShadingSurface panel({{0, 0, 3}, {2, 0, 3}, {2, 1, 3.5}, {0, 1, 3.5}}, systems.model);
    panel.setShadingSurfaceGroup(roof);
    const auto field = object.iddObject().getFieldIndex("Surface Name");
    return field && object.cast<ModelObject>().setPointer(*field, panel.handle());
  }
  if (type == T::VT_HeatPump_WaterToWater_EquationFit_Heating || type == T::VT_HeatPump_WaterToWater_EquationFit_Cooling
      || type == T::VT_HeatExchanger_FluidToFluid) {
    return systems.condenserWater.addDemandBranchForComponent(object.cast<HVACComponent>());
  }
  return true;
}

bool place(WholeSystems& systems, const ModelObject& object, Goes goes) {
  auto component = object.optionalCast<HVACComponent>();
  switch (goes) {
    case Goes::AirSupply: {
      const auto type = object.iddObjectType();
      // An outdoor-air system takes the place of the loop's own; a heat
      // exchanger goes on the outdoor air's path, where the relief air passes it.
      if (type == T::VT_AirLoopHVAC_OutdoorAirSystem) {
        systems.air.airLoopHVACOutdoorAirSystem()->remove();
        auto node = systems.air.supplyInletNode();
        return component && component->addToNode(node);
      }
      if (type == T::VT_HeatExchanger_AirToAir_SensibleAndLatent) {
        auto node = *systems.air.airLoopHVACOutdoorAirSystem()->outboardOANode();
        return component && component->addToNode(node);
      }
      auto node = systems.air.supplyOutletNode();
      return component && component->addToNode(node);
    }
    case Goes::PlantSupply:
      return component && systems.loopFor(object).addSupplyBranchForComponent(*component) && complete(systems, object);
    case Goes::PlantDemand:
      return component && systems.loopFor(object).addDemandBranchForComponent(*component);
    case Goes::PlantInlet: {
      // The pump takes the place of the loop's own.
      auto& loop = systems.loopFor(object);
      for (const auto& pump : loop.supplyComponents(T(T::VT_Pump_VariableSpeed))) {
        pump.cast<HVACComponent>().remove();
      }
      auto node = loop.supplyInletNode();
      return component && component->addToNode(node);
    }
    case Goes::ZoneBranch:
      return component && systems.air.multiAddBranchForZone(systems.waitingZone(), *component);
    case Goes::DualDuctBranch:
      return component && systems.dualDuct.multiAddBranchForZone(systems.waitingZone(), *component);
    case Goes::Zone:
      return systems.zones.front().zoneHVACEquipmentList()->addEquipment(object);
    case Goes::SetpointNode: {
      const auto manager = object.cast<SetpointManager>();
      auto node = setpointNodeFor(systems, manager);
      // It takes the place of the systems' own manager of its variable.
      for (auto& own : node.setpointManagers()) {
        if (own.controlVariable() == manager.controlVariable()) {
          own.remove();
        }
      }
      return component && component->addToNode(node);
    }
    case Goes::Availability: {
      const auto manager = object.optionalCast<AvailabilityManager>();
      return manager && systems.air.addAvailabilityManager(*manager);
    }
    case Goes::WaterUse: {
      const auto equipment = object.optionalCast<WaterUseEquipment>();
      return equipment && systems.connections.addWaterUseEquipment(*equipment);
    }
  }
  return false;
}

// The water coils the copy brought along, which the modeller puts on the
// plant loop of their kind: on the chilled water to cool, else the hot water.
void joinWaterCoils(WholeSystems& systems) {
  for (auto& coil : systems.model.getModelObjects<WaterToAirComponent>()) {
    if (!coil.plantLoop()) {
      const bool cooling = coil.iddObject().name().find("Cooling") != std::string::npos;
      EXPECT_TRUE((cooling ? systems.chilledWater : systems.hotWater).addDemandBranchForComponent(coil))
        << coil.nameString();
    }
  }
}

// Library objects nothing a modeller can do on the HVAC Systems tab makes
// whole, with why: the export leaves each out and says so.
struct NotYetWhole
{
  T::domain type;
  const char* why;
};
const NotYetWhole notYetWhole[] = {
  {T::VT_Fan_ComponentModel, "its curves are of kinds the engine dictionary does not hold"},
  {T::VT_SetpointManager_FollowSystemNodeTemperature, "nothing gives it the node it follows"},
  {T::VT_SetpointManager_SystemNodeReset_Temperature, "nothing gives it the node it resets on"},
};

const NotYetWhole* notYetWholeRow(T::domain type) {
  for (const auto& row : notYetWhole) {
    if (row.type == type) {
      return &row;
    }
  }
  return nullptr;
}

class HVACLibraryEngineInput : public ::testing::TestWithParam<LibraryRow>
{};

}  // namespace

TEST_P(HVACLibraryEngineInput, aCopyOnTheSystemOfItsKindPassesTheCheck) {
  const auto& row = GetParam();
  const auto wholes = test::wholesOf(row.type);
  ASSERT_FALSE(wholes.empty());
  for (const auto& original : wholes) {
    SCOPED_TRACE(original.nameString());
    WholeSystems systems;
    const auto copy = original.clone(systems.model);
    ASSERT_TRUE(place(systems, copy, row.goes));
    joinWaterCoils(systems);
    const auto exported = test::exportAndCheck(systems.model);
    const std::string warnings = test::joined(exported.warnings);
    if (const auto* notWhole = notYetWholeRow(row.type)) {
      EXPECT_NE(warnings.find("'" + copy.nameString() + "' is left out"), std::string::npos)
        << notWhole->why << "\n" << warnings;
      continue;
    }
    EXPECT_TRUE(exported.report.passes()) << exported.report << "warned:\n" << warnings;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryListedType, HVACLibraryEngineInput, ::testing::ValuesIn(test::rows()),
                         [](const auto& info) { return T(info.param.type).valueName(); });
