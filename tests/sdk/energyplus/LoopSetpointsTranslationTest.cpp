// What the engine needs of a loop's controls that the model may leave to the
// loop: coil outlets held at a set-point that follows the supply outlet, a
// mixed-air manager's fan, a single-zone manager's zone, a design terminal
// that stays quiet, and plant sizing that fits the supply equipment.

#include "LogText.hpp"
#include "TranslationTestSupport.hpp"
#include "support/EngineInputModels.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantEquipment.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/hvac/SizingPlant.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/idd/IddFile.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>

using namespace vantora;
using namespace vantora::model;
using vantora::test::fieldOf;
using vantora::test::textOf;

namespace {

using T = IddObjectType;

using test::constantSchedule;

// Finds the node through the field's IDD name, so the air side is read even on a water coil. Both
// dereferences are unchecked: the coil must have an "Air Outlet Port" field and already sit on an
// air loop.
Node airOutletOf(const HVACComponent& coil) {
  return *coil.getModelObjectTarget<Node>(*coil.iddObject().getFieldIndex("Air Outlet Port"));
}

// An air loop drawing air through its outdoor-air system, a chilled-water and
// a hot-water coil and its fan, each coil on its plant loop, the supply outlet
// held at 12.8 C, serving one zone.
struct CoilSystem
{
  // Declared first because members are initialized in declaration order, and the loops, coils and
  // fan below are all built in this model.
  Model model;
  AirLoopHVAC air{model};
  PlantLoop chilledWater{model};
  PlantLoop hotWater{model};
  CoilCoolingWater cooling{model};
  CoilHeatingWater heating{model};
  FanVariableVolume fan{model};

  // Order matters here. Components are added at the supply outlet one after another, each landing
  // downstream of the one before, so air meets the outdoor-air system, the cooling coil, the
  // heating coil and then the fan. A fan ahead of the coils would change the node names the tests
  // expect.
  CoilSystem() {
    air.setName("Air Loop");
    cooling.setName("Cooling Coil");
    heating.setName("Heating Coil");
    fan.setName("Supply Fan");
    chilledWater.sizingPlant().setLoopType("Cooling");
    auto outlet = air.supplyOutletNode();
    AirLoopHVACOutdoorAirSystem(model, ControllerOutdoorAir(model)).addToNode(outlet);
    // The list holds copies, but they are handles to the same model objects: airOutletOf(cooling)
    // later finds the connection made through a copy.
    for (HVACComponent component : {HVACComponent(cooling), HVACComponent(heating), HVACComponent(fan)}) {
      EXPECT_TRUE(component.addToNode(outlet));
    }
    EXPECT_TRUE(chilledWater.addDemandBranchForComponent(cooling));
    EXPECT_TRUE(hotWater.addDemandBranchForComponent(heating));
    // Gives the supply outlet the temperature that the coils' mixed-air managers follow. The case
    // NoTemperatureAtTheSupplyOutlet takes it away again.
    SetpointManagerScheduled supply(model, constantSchedule(model, "Supply Air Temperature", 12.8));
    supply.setName("Supply Air Manager");
    EXPECT_TRUE(supply.addToNode(outlet));
    auto zones = test::addThermostatZones(model, 1);
    AirTerminalSingleDuctVAVNoReheat terminal(model);
    EXPECT_TRUE(air.multiAddBranchForZone(zones.front(), terminal));
    test::finishLoops(model);
  }
};

// Keeps the engine input together with its warnings, so that a test can unpack both in one
// structured binding and show the warnings when an expectation on the input fails.
struct Written
{
  Workspace engine;
  std::string warnings;
};

// Warnings are turned into text after the translation and before the translator goes out of scope,
// so the result does not depend on it.
Written written(const Model& model) {
  energyplus::ForwardTranslator translator;
  Workspace engine = translator.translateModel(model);
  return {engine, textOf(translator.warnings())};
}

// The engine names of the nodes mixed-air managers set, with what they follow.
std::set<std::string> mixedAirManagers(const Workspace& engine) {
  // A set makes the comparison independent of the order in which managers are written. Two
  // managers with identical fields would collapse into one entry.
  std::set<std::string> result;
  for (const auto& manager : engine.getObjectsByType(T(T::SetpointManager_MixedAir))) {
    // An entry reads "<set node> <- <reference node> less <fan inlet> to <fan outlet>". The tests
    // build their expected strings by hand in this same form, so a change to the separators must
    // be made there too.
    result.insert(fieldOf(manager, "Setpoint Node or NodeList Name") + " <- " + fieldOf(manager, "Reference Setpoint Node Name")
                  + " less " + fieldOf(manager, "Fan Inlet Node Name") + " to " + fieldOf(manager, "Fan Outlet Node Name"));
  }
  return result;
}

// One variation of CoilSystem. The two flags say which coil outlets should receive a mixed-air
// manager from the export; with both false the export must write none.
struct CoilSetpointCase
{
  const char* name;
  // Applied to the finished system, just before it is translated.
  std::function<void(CoilSystem&)> change;
  bool coolingFollows;
  bool heatingFollows;
  friend std::ostream& operator<<(std::ostream& os, const CoilSetpointCase& c) { return os << c.name; }
};

class CoilOutletSetpoints : public ::testing::TestWithParam<CoilSetpointCase>
{};

}  // namespace

// Compares the whole set of mixed-air managers, so a surplus manager fails the test just as a
// missing one does. Node names are taken from the model, which means the export must write these
// nodes under their model names.
TEST_P(CoilOutletSetpoints, followTheSupplyOutletWhereTheModelGivesNone) {
  CoilSystem system;
  // Must run before written(), which translates the model as it stands at that moment.
  GetParam().change(system);
  const auto [engine, warnings] = written(system.model);
  const std::string follows = " <- " + system.air.supplyOutletNode().nameString();
  const std::string fanRise = " less " + system.fan.inletModelObject()->nameString() + " to "
                              + system.fan.outletModelObject()->nameString();
  std::set<std::string> expected;
  if (GetParam().coolingFollows) {
    expected.insert(airOutletOf(system.cooling).nameString() + follows + fanRise);
  }
  if (GetParam().heatingFollows) {
    expected.insert(airOutletOf(system.heating).nameString() + follows + fanRise);
  }
  EXPECT_EQ(mixedAirManagers(engine), expected) << warnings;
}

INSTANTIATE_TEST_SUITE_P(
  WaterCoils, CoilOutletSetpoints,
  ::testing::Values(
    CoilSetpointCase{"NoManagerOfTheirOwn", [](CoilSystem&) {}, true, true},
    CoilSetpointCase{"TheCoolingCoilHasItsOwn",
                     [](CoilSystem& s) {
                       // The cooling coil's outlet lies upstream of the heating coil and the fan,
                       // so this 12.0 C manager leaves the 12.8 C one at the supply outlet alone.
                       // The heating coil still follows the latter, which gives one expected entry
                       // instead of two.
                       auto outlet = airOutletOf(s.cooling);
                       EXPECT_TRUE(SetpointManagerScheduled(s.model, constantSchedule(s.model, "Cold Deck", 12.0)).addToNode(outlet));
                     },
                     false, true},
    CoilSetpointCase{"NoTemperatureAtTheSupplyOutlet",
                     [](CoilSystem& s) {
                       // With the 12.8 C manager gone there is no set-point to follow, so neither
                       // coil outlet gets a mixed-air manager.
                       for (auto& manager : s.air.supplyOutletNode().setpointManagers()) {
                         manager.remove();
                       }
                     },
                     false, false}),
  [](const auto& info) { return std::string(info.param.name); });

// A mixed-air manager dropped before the fan names none: it follows the fan
// the loop has when it is written.
TEST(MixedAirSetpointTranslation, takesTheLoopsFanWhereTheModelNamesNone) {
  Model model;
  AirLoopHVAC air(model);
  auto outlet = air.supplyOutletNode();
  CoilHeatingElectric coil(model);
  EXPECT_TRUE(coil.addToNode(outlet));
  SetpointManagerMixedAir manager(model);
  manager.setName("Coil Outlet Manager");
  // Read while the coil is last on the supply side. The fan added below goes in after the coil and
  // gives it a new outlet node, so this variable keeps the node the manager was put on, not the
  // coil's final outlet.
  auto coilOutlet = coil.outletModelObject()->cast<Node>();
  ASSERT_TRUE(manager.addToNode(coilOutlet));
  // Establishes the premise: no fan is on the loop yet, so the manager cannot have picked one up
  // when it was added.
  EXPECT_FALSE(manager.fanInletNode());
  FanConstantVolume fan(model);
  EXPECT_TRUE(fan.addToNode(outlet));
  test::finishLoops(model);

  const auto [engine, warnings] = written(model);
  const std::string follows = " <- " + air.supplyOutletNode().nameString() + " less "
                              + fan.inletModelObject()->nameString() + " to " + fan.outletModelObject()->nameString();
  // The coil, heating to the set-point at its outlet now ahead of the fan, gets one there too.
  EXPECT_EQ(mixedAirManagers(engine),
            (std::set<std::string>{coilOutlet.nameString() + follows, coil.outletModelObject()->nameString() + follows}))
    << warnings;
}

// A gas or electric heating coil on an air loop heats to the set-point of a
// node it names: its outlet, which follows the supply outlet where no
// manager of its own sets it; a coil inside a terminal is its terminal's to control.
struct HeatingCoilCase
{
  const char* name;
  // Given separately from the factory because the engine's type can differ from the model class: a
  // CoilHeatingGas is looked up as Coil_Heating_Fuel.
  T::domain engineType;
  // A factory rather than a ready coil, since the coil must be built in the model that the test
  // body creates.
  std::function<StraightComponent(Model&)> make;
  // Compared as text in the test body. A misspelled value would fall through to the placement
  // ahead of the fan without a manager.
  const char* where;  // "ahead of the fan", "own manager", "supply outlet", "terminal"
  friend std::ostream& operator<<(std::ostream& os, const HeatingCoilCase& c) { return os << c.name; }
};

class HeatingCoilSetpoint : public ::testing::TestWithParam<HeatingCoilCase>
{};

// Places the coil according to the case, then checks two things in the engine input: the set-point
// node the coil names, and whether a mixed-air manager was written for that node.
TEST_P(HeatingCoilSetpoint, isAtTheCoilsOutletAndGivenThere) {
  const std::string where = GetParam().where;
  Model model;
  AirLoopHVAC air(model);
  air.setName("Air Loop");
  auto outlet = air.supplyOutletNode();
  FanConstantVolume fan(model);
  EXPECT_TRUE(fan.addToNode(outlet));
  EXPECT_TRUE(SetpointManagerScheduled(model, constantSchedule(model, "Supply Air Temperature", 13.0)).addToNode(outlet));
  auto zone = test::addThermostatZones(model, 1).front();
  auto coil = GetParam().make(model);
  coil.setName("Heating Coil");
  // The reheat coil goes into the terminal, not onto a supply node, so its set-point node must
  // come out blank and no mixed-air manager may be written for its outlet.
  if (where == "terminal") {
    AirTerminalSingleDuctVAVReheat terminal(model);
    ASSERT_TRUE(terminal.setReheatCoil(coil));
    ASSERT_TRUE(air.multiAddBranchForZone(zone, terminal));
  } else {
    AirTerminalSingleDuctVAVNoReheat terminal(model);
    ASSERT_TRUE(air.multiAddBranchForZone(zone, terminal));
    // Adding at the supply outlet puts the coil after the fan, where the 13.0 C manager already
    // sets its outlet. Adding at the fan's inlet puts it upstream, where its outlet has no
    // set-point yet.
    auto node = where == "supply outlet" ? outlet : fan.inletModelObject()->cast<Node>();
    ASSERT_TRUE(coil.addToNode(node));
  }
  // Done after the coil is placed, because its outlet node exists only once it is on the loop. The
  // 20.0 C manager there means the export has nothing to add.
  if (where == "own manager") {
    auto coilOutlet = coil.outletModelObject()->cast<Node>();
    ASSERT_TRUE(SetpointManagerScheduled(model, constantSchedule(model, "Coil Outlet", 20.0)).addToNode(coilOutlet));
  }

  const auto [engine, warnings] = written(model);
  // From here on this local hides the function written(), so the model has to be translated before
  // this line.
  const auto written = engine.getObjectByTypeAndName(T(GetParam().engineType), "Heating Coil");
  ASSERT_TRUE(written) << warnings;
  const std::string coilOutlet = fieldOf(*written, "Air Outlet Node Name");
  EXPECT_EQ(fieldOf(*written, "Temperature Setpoint Node Name"), where == "terminal" ? "" : coilOutlet);
  // Of the four placements this alone leaves the outlet without a set-point. The count on a set is
  // 0 or 1, so the check covers both the presence and the absence of the exact entry.
  const bool follows = where == "ahead of the fan";
  EXPECT_EQ(mixedAirManagers(engine).count(coilOutlet + " <- " + air.supplyOutletNode().nameString() + " less "
                                           + fan.inletModelObject()->nameString() + " to "
                                           + fan.outletModelObject()->nameString()),
            follows ? 1u : 0u);
  const auto report = test::checkEngineInput(engine);
  EXPECT_TRUE(report.passes()) << report;
}

INSTANTIATE_TEST_SUITE_P(
  AirLoops, HeatingCoilSetpoint,
  ::testing::Values(
    HeatingCoilCase{"GasAheadOfTheFan", T::Coil_Heating_Fuel, [](Model& m) { return CoilHeatingGas(m); }, "ahead of the fan"},
    HeatingCoilCase{"ElectricAheadOfTheFan", T::Coil_Heating_Electric, [](Model& m) { return CoilHeatingElectric(m); },
                    "ahead of the fan"},
    HeatingCoilCase{"ElectricWithAManagerOfItsOwn", T::Coil_Heating_Electric,
                    [](Model& m) { return CoilHeatingElectric(m); }, "own manager"},
    HeatingCoilCase{"GasAtTheSupplyOutlet", T::Coil_Heating_Fuel, [](Model& m) { return CoilHeatingGas(m); },
                    "supply outlet"},
    HeatingCoilCase{"ElectricReheatInATerminal", T::Coil_Heating_Electric,
                    [](Model& m) { return CoilHeatingElectric(m); }, "terminal"}),
  [](const auto& info) { return std::string(info.param.name); });

struct ControlZoneCase
{
  int zones;
  const char* warning;  // empty: none
  friend std::ostream& operator<<(std::ostream& os, const ControlZoneCase& c) { return os << c.zones << " zones"; }
};

class SingleZoneManagerWithoutZone : public ::testing::TestWithParam<ControlZoneCase>
{};

// The manager is given no control zone, so the export has to choose one. With one zone the choice
// is plain and the log must stay empty; with two it must also tell which zone it took.
TEST_P(SingleZoneManagerWithoutZone, controlsTheFirstZoneOfItsLoop) {
  Model model;
  AirLoopHVAC air(model);
  air.setName("Rooftop Unit");
  auto outlet = air.supplyOutletNode();
  EXPECT_TRUE(FanConstantVolume(model).addToNode(outlet));
  SetpointManagerSingleZoneReheat manager(model);
  manager.setName("Supply Air Reset");
  EXPECT_TRUE(manager.addToNode(outlet));
  for (auto& zone : test::addThermostatZones(model, GetParam().zones)) {
    EXPECT_TRUE(air.multiAddBranchForZone(zone));
  }

  const auto [engine, warnings] = written(model);
  const auto written = engine.getObjectByTypeAndName(T(T::SetpointManager_SingleZone_Reheat), "Supply Air Reset");
  ASSERT_TRUE(written) << warnings;
  EXPECT_EQ(fieldOf(*written, "Control Zone Name"), "Zone 1");
  if (std::string(GetParam().warning).empty()) {
    // Compares the whole text, so a warning about something else in this small model fails the
    // case too.
    EXPECT_EQ(warnings, "");
  } else {
    EXPECT_NE(warnings.find(GetParam().warning), std::string::npos) << warnings;
  }
}

INSTANTIATE_TEST_SUITE_P(Zones, SingleZoneManagerWithoutZone,
                         ::testing::Values(ControlZoneCase{1, ""},
                                           ControlZoneCase{2, "'Supply Air Reset' names no control zone: it controls "
                                                              "'Zone 1', the first of the 2 zones of 'Rooftop Unit'"}));

// What the engine reads of a manager's zone and loop, by the engine fields
// that name them: the values the zone's equipment connections and the loop
// itself have in the engine input.
struct ZoneOrLoopField
{
  // A field name looked up in the manager's engine type. Types that lack it skip the row.
  const char* field;
  const char* connectionsField;  // empty: the loop's name
};
// Two rows lead to "Zone Air Node Name" because the engine's manager types name the same node
// under different fields.
const ZoneOrLoopField zoneOrLoopFields[] = {
  {"HVAC Air Loop Name", ""},
  {"Control Zone Name", "Zone Name"},
  {"Zone Node Name", "Zone Air Node Name"},
  {"Control Zone Air Node Name", "Zone Air Node Name"},
  {"Zone Inlet Node Name", "Zone Air Inlet Node or NodeList Name"},
};

class ManagerOfAZoneOrLoop : public ::testing::TestWithParam<bool>
{};

// Every kind of manager on the supply outlet of a loop serving one zone,
// through a terminal or straight, names the zone's nodes and the loop as the
// engine input has them, and the input passes the check.
TEST_P(ManagerOfAZoneOrLoop, namesTheZonesNodesAndTheLoopAsTheInputHasThem) {
  const bool throughTerminal = GetParam();
  // Counts comparisons over all manager types, so that the test cannot pass by skipping
  // everything.
  std::size_t checkedFields = 0;
  for (const auto type : SetpointManager::concreteIddObjectTypes()) {
    // Drops the three-character prefix of the model's type name; what remains must name an engine
    // type.
    const auto engineType = IddFactory::instance().getObject(type.valueDescription().substr(3));
    ASSERT_TRUE(engineType) << type.valueDescription();
    if (std::none_of(std::begin(zoneOrLoopFields), std::end(zoneOrLoopFields),
                     [&](const ZoneOrLoopField& named) { return engineType->getFieldIndex(named.field).has_value(); })) {
      continue;
    }
    SCOPED_TRACE(type.valueDescription());
    // A fresh model for each type keeps "Manager" and the zone's connections unique, which the
    // size checks below rely on.
    Model model;
    AirLoopHVAC air(model);
    air.setName("Rooftop Unit");
    auto outlet = air.supplyOutletNode();
    EXPECT_TRUE(FanConstantVolume(model).addToNode(outlet));
    auto zone = test::addThermostatZones(model, 1).front();
    if (throughTerminal) {
      AirTerminalSingleDuctConstantVolumeNoReheat terminal(model);
      EXPECT_TRUE(air.multiAddBranchForZone(zone, terminal));
    } else {
      EXPECT_TRUE(air.multiAddBranchForZone(zone));
    }
    auto manager = model.addObject(IdfObject(type))->cast<SetpointManager>();
    manager.setName("Manager");
    ASSERT_TRUE(manager.addToNode(outlet));

    const auto [engine, warnings] = written(model);
    const auto managers = engine.getObjectsByName("Manager");
    const auto connections = engine.getObjectsByType(T(T::ZoneHVAC_EquipmentConnections));
    // Records the failure and moves on instead of ending the test, so the remaining types are
    // still checked. It also guards the front() calls below, which need non-empty lists.
    if (managers.size() != 1 || connections.size() != 1) {
      ADD_FAILURE() << "the manager or the zone is not written: " << warnings;
      continue;
    }
    for (const auto& [field, connectionsField] : zoneOrLoopFields) {
      if (!managers.front().iddObject().getFieldIndex(field)) {
        continue;
      }
      ++checkedFields;
      // For "HVAC Air Loop Name" the second column is empty, so "Rooftop Unit" is expected. For
      // "Zone Inlet Node Name" the expected value is whatever the connections object has under
      // "Zone Air Inlet Node or NodeList Name".
      const std::string expected =
        std::string(connectionsField).empty() ? "Rooftop Unit" : fieldOf(connections.front(), connectionsField);
      // Without this, a blank in the connections would match a blank in the manager and pass.
      EXPECT_FALSE(expected.empty()) << field;
      EXPECT_EQ(fieldOf(managers.front(), field), expected) << field;
    }
    const auto report = test::checkEngineInput(engine);
    EXPECT_TRUE(report.passes()) << report;
    // Read back, the manager controls the zone whose nodes it names.
    energyplus::ReverseTranslator reverse;
    const Model back = reverse.translateWorkspace(engine, nullptr, true);
    const auto readBack = back.getModelObjectByName<SetpointManager>("Manager");
    ASSERT_TRUE(readBack);
    if (const auto zoneField = readBack->iddObject().getFieldIndex("Control Zone Name")) {
      const auto controlled = readBack->getTarget(*zoneField);
      // A missing target becomes an empty string, so it shows up as a failed comparison rather
      // than a dereference of nothing.
      EXPECT_EQ(controlled ? controlled->nameString() : std::string(), zone.nameString());
    }
  }
  EXPECT_GE(checkedFields, 20u);
}

INSTANTIATE_TEST_SUITE_P(Branches, ManagerOfAZoneOrLoop, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ThroughATerminal" : "Straight"; });

struct PlantSizingCase
{
  const char* name;
  const char* loopType;
  // Each type goes on a supply branch of its own.
  std::vector<T::domain> supply;
  bool warns;
  friend std::ostream& operator<<(std::ostream& os, const PlantSizingCase& c) { return os << c.name; }
};

class HandBuiltPlantSizing : public ::testing::TestWithParam<PlantSizingCase>
{};

TEST_P(HandBuiltPlantSizing, warnsWhenTheSupplyEquipmentContradictsIt) {
  Model model;
  PlantLoop loop(model);
  loop.setName("Water Loop");
  ASSERT_TRUE(loop.sizingPlant().setLoopType(GetParam().loopType));
  for (const auto type : GetParam().supply) {
    ASSERT_TRUE(loop.addSupplyBranchForComponent(test::add(model, type, T(type).valueDescription())));
  }
  test::finishLoops(model);
  const auto [engine, warnings] = written(model);
  // Compares presence with the flag, so one line serves the cases that warn and those that must
  // not. Just the start of the message is matched, leaving its further wording free.
  EXPECT_EQ(warnings.find("Plant Loop 'Water Loop' is sized as a ") != std::string::npos, GetParam().warns) << warnings;
}

// The verdict depends on the pair of loop type and equipment: a chiller contradicts "Heating" but
// fits "Cooling", while a tower contradicts "Cooling" but fits "Condenser". A pipe alone gives
// nothing to judge by, so it stays quiet.
INSTANTIATE_TEST_SUITE_P(
  Equipment, HandBuiltPlantSizing,
  ::testing::Values(PlantSizingCase{"ChillerOnAHeatingLoop", "Heating", {T::VT_Chiller_Electric_EIR}, true},
                    PlantSizingCase{"ChillerOnACoolingLoop", "Cooling", {T::VT_Chiller_Electric_EIR}, false},
                    PlantSizingCase{"TowerOnACoolingLoop", "Cooling", {T::VT_CoolingTower_SingleSpeed}, true},
                    PlantSizingCase{"BoilerAndTowerOnACondenserLoop", "Condenser",
                                    {T::VT_Boiler_HotWater, T::VT_CoolingTower_SingleSpeed}, false},
                    PlantSizingCase{"NothingToSize", "Cooling", {T::VT_Pipe_Adiabatic}, false}),
  [](const auto& info) { return std::string(info.param.name); });

// A loop's design terminal is only the pattern new zones' terminals copy: on
// no branch itself, it is left out without a word, reheat coil and all.
TEST(DesignZoneTerminal, isLeftOutQuietly) {
  Model model;
  AirLoopHVAC air(model);
  PlantLoop hotWater(model);
  AirTerminalSingleDuctVAVReheat design(model);
  design.setName("Design Terminal");
  ASSERT_TRUE(air.setDesignZoneTerminal(design));
  // The counterpart to the design terminal: also on no branch, but not registered with the loop.
  // Its warning shows that the silence about the design terminal comes from its role and not from
  // a lack of warnings in general.
  AirTerminalSingleDuctVAVReheat spare(model);
  spare.setName("Spare Terminal");

  const auto [engine, warnings] = written(model);
  EXPECT_EQ(warnings.find("Design Terminal"), std::string::npos) << warnings;
  EXPECT_NE(warnings.find("'Spare Terminal' is left out: it is on no loop"), std::string::npos) << warnings;
  // Neither terminal may reach the engine input; the two differ just in what is told about them.
  EXPECT_TRUE(engine.getObjectsByType(T(T::AirTerminal_SingleDuct_VAV_Reheat)).empty());
}
