// Evaporative coolers and steam humidifiers on an air loop's supply branch and
// in its outdoor-air system: written as engine input with the nodes and set
// points the engine needs, and read back on their loop.

#include "LogText.hpp"
#include "PrintedTranslation.hpp"
#include "TranslationTestSupport.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/hvac/AirEquipment.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/hvac/Curves.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <gtest/gtest.h>

namespace vantora::test {

using namespace vantora::model;
using T = IddObjectType;

namespace {

  // The outlet is dereferenced unchecked, so the component must already sit on a loop; call this
  // only after its addToNode has succeeded.
  Node outletOf(const StraightComponent& component) {
    return component.outletModelObject()->cast<Node>();
  }

  // One loop serving a zone: on its supply branch, after the outdoor-air
  // system, both humidifiers, an indirect and a direct cooler; in the
  // outdoor-air system a direct cooler and an electric humidifier. The loop's
  // outlet has a temperature and a minimum-humidity manager; the indirect
  // cooler's outlet and the gas humidifier's outlet have managers of their own.
  Model evaporativeBuilding() {
    Model model;
    AirLoopHVAC loop = named(AirLoopHVAC(model), "Air");
    ThermalZone zone = named(ThermalZone(model), "Hall");
    AirTerminalSingleDuctConstantVolumeNoReheat terminal(model);
    EXPECT_TRUE(loop.multiAddBranchForZone(zone, terminal));
    // This one handle to the loop's outlet serves every supply-side insertion below and both of
    // the loop's set point managers, so all of them refer to the same end of the branch.
    auto outlet = loop.supplyOutletNode();

    ControllerOutdoorAir controller(model);
    AirLoopHVACOutdoorAirSystem outdoorAir(model, controller);
    EXPECT_TRUE(outdoorAir.addToNode(outlet));
    auto outdoorInlet = outdoorAir.outboardOANode().value();
    auto outdoorCooler = named(EvaporativeCoolerDirectResearchSpecial(model), "Outdoor Direct");
    EXPECT_TRUE(outdoorCooler.addToNode(outdoorInlet));
    // The outermost outdoor-air node is asked for again once the cooler is in, so that the
    // humidifier is placed by the system as it now stands and not by a node looked up before the
    // cooler went in.
    outdoorInlet = outdoorAir.outboardOANode().value();
    auto outdoorHumidifier = named(HumidifierSteamElectric(model), "Outdoor Steam");
    EXPECT_TRUE(outdoorHumidifier.addToNode(outdoorInlet));

    // Each goes in just ahead of the loop's outlet: the direct cooler, added
    // last, ends on it.
    auto gas = named(HumidifierSteamGas(model), "Supply Gas Steam");
    // Since each later unit goes in between the earlier ones and the outlet, the order of the
    // calls is the order of the air: gas humidifier, electric humidifier, indirect cooler, direct
    // cooler. Swapping two calls changes which unit ends on the loop's outlet, and with it the
    // expected sensor nodes.
    EXPECT_TRUE(gas.addToNode(outlet));
    auto efficiency = named(CurveCubic(model), "Gas Steam Efficiency");
    EXPECT_TRUE(gas.setThermalEfficiencyModifierCurve(efficiency));
    EXPECT_TRUE(gas.setInletWaterTemperatureOption("VariableInletWaterTemperature"));
    auto electric = named(HumidifierSteamElectric(model), "Supply Steam");
    EXPECT_TRUE(electric.addToNode(outlet));
    EXPECT_TRUE(electric.setRatedFanPower(40.0));
    auto indirect = named(EvaporativeCoolerIndirectResearchSpecial(model), "Supply Indirect");
    EXPECT_TRUE(indirect.addToNode(outlet));
    // Only the indirect cooler gets a fixed flow. The direct cooler's is left alone, so the table
    // below can expect "1.2" for the one and "autosize" for the other.
    EXPECT_TRUE(indirect.setPrimaryDesignAirFlowRate(1.2));
    auto direct = named(EvaporativeCoolerDirectResearchSpecial(model), "Supply Direct");
    EXPECT_TRUE(direct.addToNode(outlet));
    auto effectiveness = named(CurveQuadratic(model), "Direct Effectiveness");
    EXPECT_TRUE(direct.setEffectivenessFlowRatioModifierCurve(effectiveness));
    EXPECT_TRUE(direct.setCoolerDesignEffectiveness(0.85));

    ScheduleConstant temperature(model);
    // The loop's outlet is held at 14 and the indirect cooler's at 18 further down; two schedules
    // and two managers keep the loop's set point apart from the unit's own.
    temperature.setValue(14.0);
    SetpointManagerScheduled supply(model, temperature);
    supply.setName("Supply Temperature");
    EXPECT_TRUE(supply.addToNode(outlet));
    SetpointManagerSingleZoneHumidityMinimum humidity(model);
    humidity.setName("Supply Humidity");
    EXPECT_TRUE(humidity.setControlZone(zone));
    EXPECT_TRUE(humidity.addToNode(outlet));

    // Asked for only now, after the direct cooler is in. While the indirect cooler was the last
    // unit it ended on the loop's outlet, and a manager added then would have stood beside the
    // loop's own instead of on a node between the two coolers.
    auto indirectOutlet = outletOf(indirect);
    ScheduleConstant precooled(model);
    precooled.setValue(18.0);
    SetpointManagerScheduled own(model, precooled);
    own.setName("Indirect Temperature");
    EXPECT_TRUE(own.addToNode(indirectOutlet));
    // This node lies between the gas and the electric humidifier. A humidity manager here makes
    // the gas humidifier the one case that must not be covered by the loop's manager.
    auto gasOutlet = outletOf(gas);
    SetpointManagerSingleZoneHumidityMinimum gasHumidity(model);
    gasHumidity.setName("Gas Steam Humidity");
    EXPECT_TRUE(gasHumidity.setControlZone(zone));
    EXPECT_TRUE(gasHumidity.addToNode(gasOutlet));
    return model;
  }

  // Which node an object's field names: the loop's supply outlet, its own
  // outlet, or a node of its own made for the engine.
  enum class Names
  {
    // The field is compared with the literal text in the case's value.
    Value,
    // Resolved while the test runs, from the loop named "Air"; the case's value is ignored.
    SupplyOutlet,
    // Resolved while the test runs, from the outlet of the model component that has the case's
    // name; the case's value is ignored.
    OwnOutlet,
  };

  // One expected field of one written object. Node names are not known until the model is built,
  // so a case marks which node it means and the test looks the name up; everything else is given
  // as text.
  struct WrittenCase
  {
    T::domain engineType;
    std::string name;
    std::string field;
    Names names;
    std::string value;  // for Names::Value
  };

  // Values are the text the engine object holds, not numbers: a fan power set as 40.0 is expected
  // as "40", and a size nobody set as "autosize". The field names must match the engine's
  // dictionary, as they are the key for the lookup.
  const std::vector<WrittenCase> writtenCases = {
    {T::EvaporativeCooler_Direct_ResearchSpecial, "Supply Direct", "Sensor Node Name", Names::SupplyOutlet, ""},
    {T::EvaporativeCooler_Direct_ResearchSpecial, "Supply Direct", "Effectiveness Flow Ratio Modifier Curve Name",
     Names::Value, "Direct Effectiveness"},
    {T::EvaporativeCooler_Direct_ResearchSpecial, "Supply Direct", "Cooler Design Effectiveness", Names::Value, "0.85"},
    {T::EvaporativeCooler_Direct_ResearchSpecial, "Supply Direct", "Primary Air Design Flow Rate", Names::Value,
     "autosize"},
    // The model's defaults reach the engine, whose own differ or are missing.
    {T::EvaporativeCooler_Direct_ResearchSpecial, "Outdoor Direct", "Cooler Design Effectiveness", Names::Value, "1"},
    {T::EvaporativeCooler_Direct_ResearchSpecial, "Outdoor Direct", "Blowdown Concentration Ratio", Names::Value, "3"},
    {T::EvaporativeCooler_Direct_ResearchSpecial, "Outdoor Direct", "Sensor Node Name", Names::SupplyOutlet, ""},
    {T::EvaporativeCooler_Indirect_ResearchSpecial, "Supply Indirect", "Sensor Node Name", Names::OwnOutlet, ""},
    {T::EvaporativeCooler_Indirect_ResearchSpecial, "Supply Indirect", "Primary Air Design Flow Rate", Names::Value,
     "1.2"},
    {T::EvaporativeCooler_Indirect_ResearchSpecial, "Supply Indirect", "Cooler Wetbulb Design Effectiveness",
     Names::Value, "0.75"},
    {T::EvaporativeCooler_Indirect_ResearchSpecial, "Supply Indirect", "Secondary Air Inlet Node Name", Names::Value,
     "Supply Indirect Secondary Air Inlet Node"},
    {T::EvaporativeCooler_Indirect_ResearchSpecial, "Supply Indirect", "Secondary Air Fan Design Power", Names::Value,
     "autosize"},
    {T::Humidifier_Steam_Electric, "Supply Steam", "Rated Fan Power", Names::Value, "40"},
    {T::Humidifier_Steam_Electric, "Supply Steam", "Rated Capacity", Names::Value, "autosize"},
    {T::Humidifier_Steam_Electric, "Outdoor Steam", "Rated Power", Names::Value, "autosize"},
    {T::Humidifier_Steam_Gas, "Supply Gas Steam", "Thermal Efficiency Modifier Curve Name", Names::Value,
     "Gas Steam Efficiency"},
    {T::Humidifier_Steam_Gas, "Supply Gas Steam", "Inlet Water Temperature Option", Names::Value,
     "VariableInletWaterTemperature"},
    {T::Humidifier_Steam_Gas, "Supply Gas Steam", "Rated Gas Use Rate", Names::Value, "autosize"},
  };

  // Follows a node list's name to its node names, in the list's order. A name that belongs to no
  // list gives an empty result, because the loop tests the list before asking for its groups; a
  // blank entry is kept as an empty string, so the count still matches the list.
  std::vector<std::string> listedNodes(const Workspace& engine, const std::string& listName) {
    std::vector<std::string> nodes;
    const auto list = engine.getObjectByTypeAndName(T(T::NodeList), listName);
    for (unsigned g = 0; list && g < list->numExtensibleGroups(); ++g) {
      nodes.push_back(list->getExtensibleGroup(g).getString(0).value_or(""));
    }
    return nodes;
  }

}  // namespace

// Translates the building once and checks the result from several sides: single fields by table,
// the air nodes on either side of a unit, the outdoor node for secondary air, and the nodes each
// set point manager acts on.
TEST(AirLoopEquipmentTranslation, coolersAndHumidifiersBecomeValidEngineInputWithTheNodesTheEngineNeeds) {
  const Model model = evaporativeBuilding();
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  ASSERT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);
  // The coolers and humidifiers all have names starting with "Supply" or "Outdoor", so two
  // searches of the joined warnings catch a complaint that names any of them.
  EXPECT_EQ(textOf(forward.warnings()).find("Supply"), std::string::npos) << textOf(forward.warnings());
  EXPECT_EQ(textOf(forward.warnings()).find("Outdoor"), std::string::npos) << textOf(forward.warnings());

  const std::string supplyOutlet = model.getModelObjectByName<AirLoopHVAC>("Air")->supplyOutletNode().nameString();
  for (const auto& c : writtenCases) {
    // The lookup needs both type and name, so an object written under the right name but as
    // another type counts as absent. The assertion stops the test before the dereference below.
    const auto written = engine.getObjectByTypeAndName(T(c.engineType), c.name);
    ASSERT_TRUE(written) << c.name << "\n" << textOf(forward.warnings());
    std::string expected = c.value;
    if (c.names == Names::SupplyOutlet) {
      expected = supplyOutlet;
    } else if (c.names == Names::OwnOutlet) {
      // StraightComponent is the base the coolers and humidifiers are passed as in outletOf, so
      // one lookup serves whichever unit the case names. The node is taken from the model, which
      // makes this a comparison of model against engine input.
      const auto inModel = model.getModelObjectByName<StraightComponent>(c.name).value();
      expected = outletOf(inModel).nameString();
    }
    EXPECT_EQ(fieldOf(*written, c.field), expected) << c.name << ": " << c.field;
  }

  // Each sits between two distinct nodes of its loop, which a branch or the
  // outdoor-air equipment list names.
  for (const auto& [type, name, inletField, outletField] :
       std::vector<std::tuple<T::domain, const char*, const char*, const char*>>{
         {T::EvaporativeCooler_Direct_ResearchSpecial, "Supply Direct", "Air Inlet Node Name", "Air Outlet Node Name"},
         {T::EvaporativeCooler_Indirect_ResearchSpecial, "Supply Indirect", "Primary Air Inlet Node Name",
          "Primary Air Outlet Node Name"},
         {T::Humidifier_Steam_Gas, "Supply Gas Steam", "Air Inlet Node Name", "Air Outlet Node Name"},
         {T::Humidifier_Steam_Electric, "Outdoor Steam", "Air Inlet Node Name", "Air Outlet Node Name"}}) {
    // The table above has already shown that these four objects exist, so value() has something to
    // return.
    const auto written = engine.getObjectByTypeAndName(T(type), name).value();
    EXPECT_FALSE(fieldOf(written, inletField).empty()) << name;
    EXPECT_NE(fieldOf(written, inletField), fieldOf(written, outletField)) << name;
  }

  // The secondary air comes from outdoors.
  bool secondaryOutdoors = false;
  // The name may stand in any group of any outdoor-air node list, so the result is gathered over
  // all of them. An empty field compares unequal to the text and leaves the flag as it was.
  for (const auto& list : engine.getObjectsByType(T(T::OutdoorAir_NodeList))) {
    for (unsigned g = 0; g < list.numExtensibleGroups(); ++g) {
      secondaryOutdoors = secondaryOutdoors
                          || list.getExtensibleGroup(g).getString(0) == "Supply Indirect Secondary Air Inlet Node";
    }
  }
  EXPECT_TRUE(secondaryOutdoors);

  // The loop's humidity manager also sets the outlets of the humidifiers
  // without one of their own; the gas humidifier keeps its own manager.
  const auto humidity = engine.getObjectByTypeAndName(T(T::SetpointManager_SingleZone_Humidity_Minimum), "Supply Humidity");
  ASSERT_TRUE(humidity);
  // The manager acts on three nodes, so its field names a node list and not a node; the list is
  // opened to see what it holds.
  const auto nodes = listedNodes(engine, fieldOf(*humidity, "Setpoint Node or NodeList Name"));
  const auto steamOutlet = fieldOf(*engine.getObjectByTypeAndName(T(T::Humidifier_Steam_Electric), "Supply Steam"),
                                   "Air Outlet Node Name");
  const auto outdoorSteamOutlet = fieldOf(
    *engine.getObjectByTypeAndName(T(T::Humidifier_Steam_Electric), "Outdoor Steam"), "Air Outlet Node Name");
  // The whole list is compared, order included: the loop's outlet first, then the supply
  // humidifier's, then the outdoor one's. The gas humidifier's outlet appearing here would fail
  // the test as a fourth entry.
  EXPECT_EQ(nodes, (std::vector<std::string>{supplyOutlet, steamOutlet, outdoorSteamOutlet}));
  const auto gasHumidity =
    engine.getObjectByTypeAndName(T(T::SetpointManager_SingleZone_Humidity_Minimum), "Gas Steam Humidity");
  ASSERT_TRUE(gasHumidity);
  // With a single node to act on, the field holds that node's name directly, so it is compared
  // without going through a node list.
  EXPECT_EQ(fieldOf(*gasHumidity, "Setpoint Node or NodeList Name"),
            fieldOf(*engine.getObjectByTypeAndName(T(T::Humidifier_Steam_Gas), "Supply Gas Steam"),
                    "Air Outlet Node Name"));
  // A temperature manager sets no humidifier's outlet.
  const auto temperature = engine.getObjectByTypeAndName(T(T::SetpointManager_Scheduled), "Supply Temperature");
  ASSERT_TRUE(temperature);
  EXPECT_EQ(fieldOf(*temperature, "Setpoint Node or NodeList Name"), supplyOutlet);
}

// Sends the same building out as printed text and back into a model, then looks for each unit on
// its side of the loop, for the values set on it, and for the managers on their nodes.
TEST(AirLoopEquipmentTranslation, aPrintedTranslationReadsBackEachOnItsLoopWithItsValuesAndManagers) {
  const Model model = evaporativeBuilding();
  const auto file = printedTranslation(model);
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(Workspace(*file), nullptr, true);
  EXPECT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());
  EXPECT_EQ(textOf(reverse.warnings()).find("no free node"), std::string::npos) << textOf(reverse.warnings());

  const auto loop = back.getModelObjectByName<AirLoopHVAC>("Air");
  ASSERT_TRUE(loop);
  const auto system = loop->airLoopHVACOutdoorAirSystem();
  ASSERT_TRUE(system);
  const auto outdoor = system->oaComponents();
  const auto supply = loop->supplyComponents();
  // Matches by name alone. The two component lists are searched separately, so a unit read back on
  // the wrong side of the outdoor-air system is not found.
  const auto holds = [](const std::vector<ModelObject>& objects, const std::string& name) {
    return std::any_of(objects.begin(), objects.end(), [&](const auto& o) { return o.nameString() == name; });
  };
  for (const char* name : {"Supply Direct", "Supply Indirect", "Supply Steam", "Supply Gas Steam"}) {
    EXPECT_TRUE(holds(supply, name)) << name;
  }
  for (const char* name : {"Outdoor Direct", "Outdoor Steam"}) {
    EXPECT_TRUE(holds(outdoor, name)) << name;
  }

  // The unit was found by name on the supply side above, so value() holds here; the same goes for
  // the indirect cooler and the gas humidifier.
  const auto direct = back.getModelObjectByName<EvaporativeCoolerDirectResearchSpecial>("Supply Direct").value();
  ASSERT_TRUE(direct.effectivenessFlowRatioModifierCurve());
  EXPECT_EQ(direct.effectivenessFlowRatioModifierCurve()->nameString(), "Direct Effectiveness");
  EXPECT_DOUBLE_EQ(direct.coolerDesignEffectiveness(), 0.85);
  const auto indirect = back.getModelObjectByName<EvaporativeCoolerIndirectResearchSpecial>("Supply Indirect").value();
  EXPECT_EQ(indirect.primaryDesignAirFlowRate(), 1.2);
  const auto gas = back.getModelObjectByName<HumidifierSteamGas>("Supply Gas Steam").value();
  ASSERT_TRUE(gas.thermalEfficiencyModifierCurve());
  EXPECT_EQ(gas.thermalEfficiencyModifierCurve()->nameString(), "Gas Steam Efficiency");
  EXPECT_EQ(gas.inletWaterTemperatureOption(), "VariableInletWaterTemperature");
  EXPECT_DOUBLE_EQ(back.getModelObjectByName<HumidifierSteamElectric>("Supply Steam")->ratedFanPower(), 40.0);

  // The humidity manager is back on the loop's outlet alone; the humidifier
  // outlets it was also written for get none of their own.
  const auto managers = back.getModelObjects<SetpointManagerSingleZoneHumidityMinimum>();
  // Two managers went out, one of them for three nodes. A reader making a manager for each listed
  // node would come back with 3 + 1 = 4.
  EXPECT_EQ(managers.size(), 2U);
  const auto humidity = back.getModelObjectByName<SetpointManagerSingleZoneHumidityMinimum>("Supply Humidity");
  ASSERT_TRUE(humidity);
  ASSERT_TRUE(humidity->setpointNode());
  // Compared with the outlet of the loop that was read back, not with the first model's, whose
  // nodes belong to another model.
  EXPECT_EQ(*humidity->setpointNode(), loop->supplyOutletNode());
  const auto gasHumidity = back.getModelObjectByName<SetpointManagerSingleZoneHumidityMinimum>("Gas Steam Humidity");
  ASSERT_TRUE(gasHumidity);
  // The gas humidifier is also the one read back, so this ties the manager to its new outlet node.
  EXPECT_EQ(gasHumidity->setpointNode(), outletOf(gas));
}

}  // namespace vantora::test
