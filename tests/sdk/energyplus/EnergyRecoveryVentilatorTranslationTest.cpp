// Energy recovery ventilators written as engine input with their heat
// exchanger, fans and controller, and read back as one unit owning its parts;
// the variable-speed water-to-air coils of units written with their speeds.

#include "LogText.hpp"
#include "PrintedTranslation.hpp"
#include "TranslationTestSupport.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACUnitarySystem.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/core/ParentObject.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace vantora::test {

using namespace vantora::model;
using T = IddObjectType;

namespace {

  // Two ventilators, one with a controller watching its own zone's humidity.
  Model ventilatedBuilding() {
    // The two ventilators differ so that the tests can tell set values from untouched ones: the
    // office unit has named parts, a fixed supply flow and a controller, while the lobby unit gets
    // only a name and a zone. The EXPECT checks make a refused setter show up here and not as a
    // puzzling difference in the translated input.
    Model model;
    ThermalZone office = named(ThermalZone(model), "Office");
    ThermalZone lobby = named(ThermalZone(model), "Lobby");
    auto controlled = named(ZoneHVACEnergyRecoveryVentilator(model), "Office ERV");
    controlled.heatExchanger().setName("Office Exchanger");
    controlled.supplyAirFan().setName("Office Supply Fan");
    controlled.exhaustAirFan().setName("Office Exhaust Fan");
    // Only the supply side gets a number. The exhaust flow is left alone, which is why the forward
    // test expects 0.25 for one and autosize for the other.
    EXPECT_TRUE(controlled.setSupplyAirFlowRate(0.25));
    auto controller = named(ZoneHVACEnergyRecoveryVentilatorController(model), "Office ERV Controller");
    EXPECT_TRUE(controller.setTemperatureHighLimit(24.0));
    EXPECT_TRUE(controller.setHumidistatControlZone(office));
    EXPECT_TRUE(controlled.setController(controller));
    EXPECT_TRUE(controlled.addToThermalZone(office));
    auto plain = named(ZoneHVACEnergyRecoveryVentilator(model), "Lobby ERV");
    EXPECT_TRUE(plain.addToThermalZone(lobby));
    return model;
  }

  // The nodes a field names: the node itself, or the entries of the node list of that name.
  std::vector<std::string> nodesNamed(const Workspace& engine, const std::string& name) {
    // The list lookup has to come first, because a connection field holds a plain name either way.
    // A name that no list bears is returned as it stands, without a check that such a node exists.
    if (const auto list = engine.getObjectByTypeAndName(T(T::NodeList), name)) {
      std::vector<std::string> nodes;
      for (const auto& group : list->extensibleGroups()) {
        // An entry without a name stays in the result as an empty string, so there is one element
        // for each group of the list.
        nodes.push_back(group.getString(0).value_or(""));
      }
      return nodes;
    }
    return {name};
  }

  // Only OutdoorAir:NodeList objects are searched, through all their groups; a node declared as
  // outdoor air in another way gives false. The comparison is exact, case included.
  bool isOutdoorAirNode(const Workspace& engine, const std::string& node) {
    for (const auto& list : engine.getObjectsByType(T(T::OutdoorAir_NodeList))) {
      for (const auto& group : list.extensibleGroups()) {
        if (group.getString(0).value_or("") == node) {
          return true;
        }
      }
    }
    return false;
  }

  bool contains(const std::vector<std::string>& nodes, const std::string& node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
  }

}  // namespace

// The air path is followed by comparing node names: where one object's outlet field equals the
// next one's inlet field, the two are joined. No node name is spelled out in the test, so the
// translator is free to name its nodes as it likes.
TEST(EnergyRecoveryVentilatorTranslation, outdoorAirPassesTheExchangerAndSupplyFanIntoTheZoneAndZoneAirLeavesByTheOtherSide) {
  const Model model = ventilatedBuilding();
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  ASSERT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);
  // This looks for the wording of a warning, so the text here and the translator's message have to
  // change together.
  EXPECT_EQ(textOf(forward.warnings()).find("is left out"), std::string::npos) << textOf(forward.warnings());

  const auto unit = engine.getObjectByTypeAndName(T(T::ZoneHVAC_EnergyRecoveryVentilator), "Office ERV");
  ASSERT_TRUE(unit) << textOf(forward.warnings());
  EXPECT_EQ(fieldOf(*unit, "Heat Exchanger Name"), "Office Exchanger");
  EXPECT_EQ(fieldOf(*unit, "Supply Air Fan Name"), "Office Supply Fan");
  EXPECT_EQ(fieldOf(*unit, "Exhaust Air Fan Name"), "Office Exhaust Fan");
  EXPECT_EQ(fieldOf(*unit, "Supply Air Flow Rate"), "0.25");
  EXPECT_EQ(fieldOf(*unit, "Exhaust Air Flow Rate"), "autosize");

  // A missing object makes value() throw, which ends the test here, so the path checks below can
  // use the exchanger and both fans without testing them first.
  const auto exchanger =
    engine.getObjectByTypeAndName(T(T::HeatExchanger_AirToAir_SensibleAndLatent), "Office Exchanger").value();
  const auto supplyFan = engine.getObjectByTypeAndName(T(T::Fan_OnOff), "Office Supply Fan").value();
  const auto exhaustFan = engine.getObjectByTypeAndName(T(T::Fan_OnOff), "Office Exhaust Fan").value();
  const auto connections = engine.getObjectsByType(T(T::ZoneHVAC_EquipmentConnections));
  // Both zones hold a ventilator, so the connections object is picked by its zone name and not by
  // position. The iterator points into connections, which has to stay alive and unchanged while
  // office is used.
  const auto office = std::find_if(connections.begin(), connections.end(),
                                   [](const auto& object) { return fieldOf(object, "Zone Name") == "Office"; });
  ASSERT_NE(office, connections.end());
  const auto zoneInlets = nodesNamed(engine, fieldOf(*office, "Zone Air Inlet Node or NodeList Name"));
  const auto zoneExhausts = nodesNamed(engine, fieldOf(*office, "Zone Air Exhaust Node or NodeList Name"));

  // Supply: outdoors -> exchanger -> supply fan -> zone.
  EXPECT_TRUE(isOutdoorAirNode(engine, fieldOf(exchanger, "Supply Air Inlet Node Name")));
  EXPECT_EQ(fieldOf(exchanger, "Supply Air Outlet Node Name"), fieldOf(supplyFan, "Air Inlet Node Name"));
  EXPECT_TRUE(contains(zoneInlets, fieldOf(supplyFan, "Air Outlet Node Name")));
  // Exhaust: zone -> exchanger -> exhaust fan -> outdoors.
  EXPECT_TRUE(contains(zoneExhausts, fieldOf(exchanger, "Exhaust Air Inlet Node Name")));
  EXPECT_EQ(fieldOf(exchanger, "Exhaust Air Outlet Node Name"), fieldOf(exhaustFan, "Air Inlet Node Name"));
  // An empty outlet would also be absent from the zone's inlets, so it is ruled out first; the
  // next check then shows that the exhaust air is not sent back into the office.
  EXPECT_FALSE(fieldOf(exhaustFan, "Air Outlet Node Name").empty());
  EXPECT_FALSE(contains(zoneInlets, fieldOf(exhaustFan, "Air Outlet Node Name")));

  // The zone's list names the unit like any other zone unit.
  const auto list = engine.getObjectByTypeAndName(T(T::ZoneHVAC_EquipmentList),
                                                  fieldOf(*office, "Zone Conditioning Equipment List Name"));
  ASSERT_TRUE(list);
  // The size is asserted before group 0 is read. The first field of a group holds the equipment's
  // engine type and the second its name.
  ASSERT_GE(list->numExtensibleGroups(), 1U);
  EXPECT_EQ(list->getExtensibleGroup(0).getString(0).value_or(""), "ZoneHVAC:EnergyRecoveryVentilator");
  EXPECT_EQ(list->getExtensibleGroup(0).getString(1).value_or(""), "Office ERV");

  // The controller is written where its unit names it; a unit without one names none.
  const auto controller =
    engine.getObjectByTypeAndName(T(T::ZoneHVAC_EnergyRecoveryVentilator_Controller), fieldOf(*unit, "Controller Name"));
  ASSERT_TRUE(controller);
  EXPECT_EQ(controller->nameString(), "Office ERV Controller");
  EXPECT_EQ(fieldOf(*controller, "Temperature High Limit"), "24");
  EXPECT_EQ(fieldOf(*controller, "Humidistat Control Zone Name"), "Office");
  const auto plain = engine.getObjectByTypeAndName(T(T::ZoneHVAC_EnergyRecoveryVentilator), "Lobby ERV");
  ASSERT_TRUE(plain);
  EXPECT_EQ(fieldOf(*plain, "Controller Name"), "");
  // Two units but one controller object: the count shows that nothing was written for the lobby
  // unit, which its blank controller field alone would not show.
  EXPECT_EQ(engine.getObjectsByType(T(T::ZoneHVAC_EnergyRecoveryVentilator_Controller)).size(), 1U);
}

// The building goes through printed text before it is read back, so a name or number lost in that
// form fails here even when the forward test passes.
TEST(EnergyRecoveryVentilatorTranslation, aPrintedTranslationReadsBackEachUnitInItsZoneOwningItsParts) {
  const auto file = printedTranslation(ventilatedBuilding());
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(Workspace(*file), nullptr, true);
  EXPECT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());

  const auto unit = back.getModelObjectByName<ZoneHVACEnergyRecoveryVentilator>("Office ERV");
  ASSERT_TRUE(unit) << textOf(reverse.warnings());
  ASSERT_TRUE(unit->thermalZone());
  EXPECT_EQ(unit->thermalZone()->nameString(), "Office");
  // The parts are recognised by the names given in ventilatedBuilding, so a supply and an exhaust
  // fan that changed places would be noticed.
  EXPECT_EQ(unit->heatExchanger().nameString(), "Office Exchanger");
  EXPECT_EQ(unit->supplyAirFan().nameString(), "Office Supply Fan");
  EXPECT_EQ(unit->exhaustAirFan().nameString(), "Office Exhaust Fan");
  EXPECT_EQ(unit->supplyAirFlowRate(), std::optional<double>(0.25));
  // The unit hands out its controller under a more general type, so the cast is needed to reach
  // the temperature limit and the humidistat zone. The ASSERT has to come before the dereference.
  const auto controller = unit->controller();
  ASSERT_TRUE(controller);
  const auto typed = controller->cast<ZoneHVACEnergyRecoveryVentilatorController>();
  EXPECT_EQ(typed.temperatureHighLimit(), std::optional<double>(24.0));
  ASSERT_TRUE(typed.humidistatControlZone());
  EXPECT_EQ(typed.humidistatControlZone()->nameString(), "Office");
  // Its parts are its children, on no loop and in no zone of their own.
  unsigned parts = 0;
  // Children that are not an HVACComponent are passed over and do not count as parts.
  for (const auto& child : unit->children()) {
    if (const auto part = child.optionalCast<HVACComponent>()) {
      EXPECT_FALSE(part->airLoopHVAC()) << part->nameString();
      ++parts;
    }
  }
  // One exchanger, two fans and one controller make 1 + 2 + 1 = 4. The exact count also keeps the
  // loop from passing when it finds no parts at all.
  EXPECT_EQ(parts, 4U);

  const auto plain = back.getModelObjectByName<ZoneHVACEnergyRecoveryVentilator>("Lobby ERV");
  ASSERT_TRUE(plain);
  ASSERT_TRUE(plain->thermalZone());
  EXPECT_EQ(plain->thermalZone()->nameString(), "Lobby");
  EXPECT_FALSE(plain->controller());
}

// A zone water-to-air heat pump and a unitary system holding variable-speed
// coils: the coils reach the engine with their speeds and each speed's
// curves, on their condenser loop's demand side, and come back owning them.
TEST(EnergyRecoveryVentilatorTranslation, variableSpeedWaterToAirCoilsReachTheEngineWithTheirSpeeds) {
  // Three coils are set up, two in the zone heat pump and one in the unitary system. Only Variable
  // Cooling gets a speed added, and the counts expected later are 2, 1 and 1, so a new coil starts
  // with one speed and addSpeed appends to it.
  Model model;
  PlantLoop condenser = named(PlantLoop(model), "Condenser");
  ThermalZone zone = named(ThermalZone(model), "Zone");
  auto unit = named(ZoneHVACWaterToAirHeatPump(model), "Variable Speed WSHP");
  auto cooling = named(CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFit(model), "Variable Cooling");
  auto heating = named(CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFit(model), "Variable Heating");
  CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData faster(model);
  // The field is found by name through the dictionary, and value() throws if there is none. The
  // number 2500 marks this speed, so its position can be recognised after each translation.
  ASSERT_TRUE(faster.setString(faster.iddObject().getFieldIndex("Reference Unit Gross Rated Total Cooling Capacity").value(),
                               "2500"));
  ASSERT_TRUE(cooling.addSpeed(faster));
  ASSERT_TRUE(unit.setCoolingCoil(cooling));
  ASSERT_TRUE(unit.setHeatingCoil(heating));
  ASSERT_TRUE(placeWaterToAirHeatPump(unit, zone, condenser));

  AirLoopHVAC air = named(AirLoopHVAC(model), "Air");
  auto system = named(AirLoopHVACUnitarySystem(model), "Unitary");
  auto systemCoil = named(CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFit(model), "Unitary Cooling");
  ASSERT_TRUE(system.setCoolingCoil(systemCoil));
  auto outlet = air.supplyOutletNode();
  ASSERT_TRUE(system.addToNode(outlet));
  // The unitary system's coil is given its condenser branch directly, while the zone unit is
  // placed with the same loop through the helper above. All three coils are later expected among
  // that loop's branch members.
  ASSERT_TRUE(condenser.addDemandBranchForComponent(systemCoil));

  finishLoops(model);
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  ASSERT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);
  const std::string warnings = textOf(forward.warnings());
  // Names are searched with their quotes so that one is not taken for another: without them,
  // Unitary would also match a warning about Unitary Cooling.
  for (const std::string name : {"Variable Cooling", "Variable Heating", "Unitary Cooling", "Variable Speed WSHP", "Unitary"}) {
    EXPECT_EQ(warnings.find("'" + name + "'"), std::string::npos) << warnings;
  }

  const std::string coolingType = "Coil:Cooling:WaterToAirHeatPump:VariableSpeedEquationFit";
  const std::string heatingType = "Coil:Heating:WaterToAirHeatPump:VariableSpeedEquationFit";
  const auto heatPump = engine.getObjectByTypeAndName(T(T::ZoneHVAC_WaterToAirHeatPump), "Variable Speed WSHP");
  ASSERT_TRUE(heatPump);
  EXPECT_EQ(fieldOf(*heatPump, "Cooling Coil Object Type"), coolingType);
  EXPECT_EQ(fieldOf(*heatPump, "Cooling Coil Name"), "Variable Cooling");
  EXPECT_EQ(fieldOf(*heatPump, "Heating Coil Object Type"), heatingType);
  const auto unitary = engine.getObjectByTypeAndName(T(T::AirLoopHVAC_UnitarySystem), "Unitary");
  ASSERT_TRUE(unitary);
  EXPECT_EQ(fieldOf(*unitary, "Cooling Coil Object Type"), coolingType);
  EXPECT_EQ(fieldOf(*unitary, "Cooling Coil Name"), "Unitary Cooling");

  const auto members = plantBranchMembers(engine, "Condenser");
  // Spelling out the tuple type in the first entry lets the loop deduce its element type; the
  // entries after it are bare braces that convert to it.
  for (const auto& [type, coilName, speeds] :
       {std::tuple<T::domain, std::string, unsigned>{T::Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit,
                                                     "Variable Cooling", 2},
        {T::Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit, "Variable Heating", 1},
        {T::Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit, "Unitary Cooling", 1}}) {
    // The lambda further down captures this copy, because a structured binding cannot be captured
    // by a lambda before C++20.
    const std::string name = coilName;
    const auto coil = engine.getObjectByTypeAndName(T(type), name);
    ASSERT_TRUE(coil) << name;
    EXPECT_EQ(fieldOf(*coil, "Number of Speeds"), std::to_string(speeds)) << name;
    // The count is asserted, not just expected, because the loop below reads groups 0 to speeds -
    // 1.
    ASSERT_EQ(coil->numExtensibleGroups(), speeds) << name;
    // Each speed names every curve the engine requires, and the engine gets them.
    const auto group = coil->iddObject().extensibleGroup();
    for (unsigned g = 0; g < speeds; ++g) {
      const auto values = coil->getExtensibleGroup(g);
      for (unsigned f = 0; f < group.size(); ++f) {
        if (group[f].name().find("Curve Name") == std::string::npos) {
          continue;
        }
        const std::string curve = values.getString(f).value_or("");
        EXPECT_FALSE(curve.empty()) << name << ": " << group[f].name();
        // The field gives a curve's name but not its type, so the lookup goes by name over all
        // object types.
        EXPECT_FALSE(engine.getObjectsByName(curve).empty()) << name << ": '" << curve << "'";
      }
    }
    // On the condenser loop's demand side, between its own water nodes.
    const auto member = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.at(1) == name; });
    // A member's entries are type, name, inlet node and outlet node, in that order. Equal node
    // names show that the branch and the coil share the same water nodes.
    ASSERT_NE(member, members.end()) << name;
    EXPECT_EQ(member->at(0), T(type).valueDescription());
    EXPECT_EQ(member->at(2), fieldOf(*coil, "Water-to-Refrigerant HX Water Inlet Node Name")) << name;
    EXPECT_EQ(member->at(3), fieldOf(*coil, "Water-to-Refrigerant HX Water Outlet Node Name")) << name;
    EXPECT_FALSE(fieldOf(*coil, "Indoor Air Inlet Node Name").empty()) << name;
  }
  const auto twoSpeeds = engine.getObjectByTypeAndName(T(T::Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit),
                                                       "Variable Cooling");
  // Group 1 is the second speed, the one added with 2500, and field 0 of a group is its capacity.
  // The pointer needs no check here, since the ASSERT in the loop has already ended the test if
  // this coil were missing.
  EXPECT_EQ(twoSpeeds->getExtensibleGroup(1).getString(0).value_or(""), "2500");

  const auto file = printedTranslation(model);
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(Workspace(*file, StrictnessLevel::None));
  const auto coolingBack = back.getModelObjectByName<CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFit>("Variable Cooling");
  ASSERT_TRUE(coolingBack);
  const auto speedsBack = coolingBack->speeds();
  ASSERT_EQ(speedsBack.size(), 2U);
  // Order counts: the added speed has to come back at index 1, behind the one the coil started
  // with.
  EXPECT_EQ(speedsBack[1].getString(speedsBack[1].iddObject().getFieldIndex("Reference Unit Gross Rated Total Cooling Capacity").value()),
            std::optional<std::string>("2500"));
  ASSERT_TRUE(speedsBack[0].parent());
  // Handles are compared because they identify the object itself, where a name would only show
  // that something is called the same.
  EXPECT_EQ(speedsBack[0].parent()->handle(), coolingBack->handle());
  const auto heatingBack = back.getModelObjectByName<CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFit>("Variable Heating");
  ASSERT_TRUE(heatingBack);
  // No speed was added to the heating coil, so exactly one must survive the round trip, neither
  // dropped nor doubled.
  EXPECT_EQ(heatingBack->speeds().size(), 1U);
}

}  // namespace vantora::test
