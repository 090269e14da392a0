// Set-point managers read from engine input stay on the nodes they name, and
// go out again on them: a node the input's loop names for a role is the
// model loop's node of that role whatever was left out beside it, and a
// humidifier's outlet keeps its minimum humidity set-point.

#include "LogText.hpp"
#include "TranslationTestSupport.hpp"
#include "support/BuildPaths.hpp"
#include "support/EngineInputCheck.hpp"
#include "support/EngineInputModels.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/AirEquipment.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace vantora::test {

using namespace vantora::model;
using T = IddObjectType;

namespace {

  // The names of the managers that set the node.
  std::vector<std::string> managersOf(const Node& node) {
    std::vector<std::string> names;
    for (const auto& manager : node.setpointManagers()) {
      names.push_back(manager.nameString());
    }
    return names;
  }

  // The nodes the engine input's minimum humidity managers set, their lists read out.
  std::vector<std::string> minimumHumidityNodes(const Workspace& engine) {
    std::vector<std::string> nodes;
    for (const auto& manager : engine.getObjectsByType(T(T::SetpointManager_SingleZone_Humidity_Minimum))) {
      const std::string controlled = fieldOf(manager, "Setpoint Node or NodeList Name");
      if (const auto list = engine.getObjectByTypeAndName(T(T::NodeList), controlled)) {
        for (const auto& entry : list->extensibleGroups()) {
          nodes.push_back(entry.getString(0).value_or(""));
        }
      } else {
        nodes.push_back(controlled);
      }
    }
    std::sort(nodes.begin(), nodes.end());
    return nodes;
  }

  // A loop humidifying its air, then heating it, then driving it to one zone:
  // its supply outlet held at 13 C.
  struct HumidifiedLoop
  {
    Model model;
    AirLoopHVAC air{model};
    HumidifierSteamElectric humidifier{model};
    CoilHeatingElectric coil{model};
    SetpointManagerSingleZoneHumidityMinimum manager{model};

    HumidifiedLoop() {
      auto outlet = air.supplyOutletNode();
      EXPECT_TRUE(named(humidifier, "Humidifier").addToNode(outlet));
      EXPECT_TRUE(named(coil, "Heating Coil").addToNode(outlet));
      EXPECT_TRUE(FanConstantVolume(model).addToNode(outlet));
      EXPECT_TRUE(SetpointManagerScheduled(model, constantSchedule(model, "Supply Air", 13.0)).addToNode(outlet));
      EXPECT_TRUE(air.multiAddBranchForZone(addThermostatZones(model, 1).front()));
      manager.setName("Minimum Humidity");
    }
  };

  struct HumidityCase
  {
    const char* name;
    // Places the manager and answers the engine input read back.
    std::function<Workspace(HumidifiedLoop&)> input;
    friend std::ostream& operator<<(std::ostream& os, const HumidityCase& c) { return os << c.name; }
  };

  class HumidifierSetpoint : public ::testing::TestWithParam<HumidityCase>
  {};

  std::string engineField(const Workspace& engine, T::domain type, const std::string& name, const char* field) {
    const auto object = engine.getObjectByTypeAndName(T(type), name);
    return object ? fieldOf(*object, field) : std::string();
  }

}  // namespace

// What sets a humidifier's outlet in engine input sets it again once read
// and written: a minimum humidity manager of the supply outlet, which the
// export lists the humidifier's outlet beside, and one whose own node list
// names the outlet beside another node.
TEST_P(HumidifierSetpoint, outlivesARoundTrip) {
  HumidifiedLoop loop;
  const Workspace input = GetParam().input(loop);
  const std::string outlet = engineField(input, T::Humidifier_Steam_Electric, "Humidifier", "Air Outlet Node Name");
  ASSERT_FALSE(outlet.empty());
  const auto given = minimumHumidityNodes(input);
  ASSERT_NE(std::find(given.begin(), given.end(), outlet), given.end());

  energyplus::ReverseTranslator reverse;
  const Model model = reverse.translateWorkspace(input, nullptr, true);
  energyplus::ForwardTranslator forward;
  const Workspace written = forward.translateModel(model);
  EXPECT_EQ(minimumHumidityNodes(written), given) << textOf(reverse.warnings()) << textOf(forward.warnings());
  EXPECT_EQ(engineField(written, T::Humidifier_Steam_Electric, "Humidifier", "Air Outlet Node Name"), outlet);
}

INSTANTIATE_TEST_SUITE_P(
  ImportedSetpoints, HumidifierSetpoint,
  ::testing::Values(HumidityCase{"OfTheSupplyOutlet",
                                 [](HumidifiedLoop& loop) {
                                   auto outlet = loop.air.supplyOutletNode();
                                   EXPECT_TRUE(loop.manager.addToNode(outlet));
                                   return energyplus::ForwardTranslator().translateModel(loop.model);
                                 }},
                    HumidityCase{"OfAListBesideAnotherNode",
                                 [](HumidifiedLoop& loop) {
                                   auto coilOutlet = loop.coil.outletModelObject()->cast<Node>();
                                   EXPECT_TRUE(loop.manager.addToNode(coilOutlet));
                                   Workspace engine = energyplus::ForwardTranslator().translateModel(loop.model);
                                   auto manager = engine.getObjectByTypeAndName(
                                     T(T::SetpointManager_SingleZone_Humidity_Minimum), "Minimum Humidity");
                                   EXPECT_TRUE(manager);
                                   IdfObject list(T::NodeList);
                                   list.setName("Humidity Nodes");
                                   list.setExtensibleGroups(
                                     {{fieldOf(*manager, "Setpoint Node or NodeList Name")},
                                      {engineField(engine, T::Humidifier_Steam_Electric, "Humidifier",
                                                   "Air Outlet Node Name")}});
                                   EXPECT_TRUE(engine.addObject(list));
                                   manager->setString(
                                     *manager->iddObject().getFieldIndex("Setpoint Node or NodeList Name"),
                                     "Humidity Nodes");
                                   return engine;
                                 }}),
  [](const auto& info) { return std::string(info.param.name); });

// A VAV system whose cooling coil, last on its branch, is of a type the
// import does not know, and a chilled-water loop whose chiller, after its
// pump on the one supply branch, is too: each is left out, and each loop's
// supply outlet keeps the input's name and manager, in the model and in the
// engine input written from it.
TEST(ImportedSetpoints, stayOnTheirLoopsOutletWhenTheComponentBeforeItIsLeftOut) {
  energyplus::ReverseTranslator reverse;
  const auto model = reverse.loadModel(path(testDataDir()) / "idf" / "VAVReheatOffice_v23.2.idf");
  ASSERT_TRUE(model) << textOf(reverse.errors());
  const std::string warnings = textOf(reverse.warnings());
  for (const char* told : {"Coil:Cooling:Water:DetailedGeometry 'Main Cooling Coil' was refused by the reader",
                           "Chiller:Electric 'Central Chiller' was refused by the reader"}) {
    EXPECT_NE(warnings.find(told), std::string::npos) << told << "\n" << warnings;
  }
  EXPECT_EQ(warnings.find("no free node"), std::string::npos) << warnings;

  const auto air = model->getModelObjectByName<AirLoopHVAC>("VAV System");
  ASSERT_TRUE(air);
  EXPECT_EQ(air->supplyOutletNode().nameString(), "VAV System Outlet Node");
  EXPECT_EQ(managersOf(air->supplyOutletNode()), std::vector<std::string>{"Supply Air Temperature Manager"});
  EXPECT_EQ(air->supplyInletNode().nameString(), "VAV System Inlet Node");
  const auto water = model->getModelObjectByName<PlantLoop>("Chilled Water Loop");
  ASSERT_TRUE(water);
  EXPECT_EQ(water->supplyOutletNodes().front().nameString(), "CW Supply Outlet Node");
  EXPECT_EQ(managersOf(water->supplyOutletNodes().front()), std::vector<std::string>{"Chilled Water Loop Temperature Manager"});
  EXPECT_EQ(water->supplyInletNode().nameString(), "CW Supply Inlet Node");

  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(*model);
  const auto report = checkEngineInput(engine);
  EXPECT_TRUE(report.passes()) << report << textOf(forward.warnings());
  const auto loop = engine.getObjectByTypeAndName(T(T::AirLoopHVAC), "VAV System");
  const auto manager = engine.getObjectByTypeAndName(T(T::SetpointManager_Scheduled), "Supply Air Temperature Manager");
  ASSERT_TRUE(loop && manager) << textOf(forward.warnings());
  EXPECT_EQ(fieldOf(*loop, "Supply Side Outlet Node Names"), "VAV System Outlet Node");
  EXPECT_EQ(fieldOf(*manager, "Setpoint Node or NodeList Name"), "VAV System Outlet Node");
}

// A manager whose node list begins with a node the model does not hold
// comes in on the list's nodes that it does, and says which it does not.
TEST(ImportedSetpoints, ofANodeListComeInOnTheNodesTheModelHolds) {
  Model original;
  AirLoopHVAC air(original);
  auto outlet = air.supplyOutletNode();
  ASSERT_TRUE(FanConstantVolume(original).addToNode(outlet));
  ASSERT_TRUE(air.multiAddBranchForZone(addThermostatZones(original, 1).front()));
  auto supply = named(SetpointManagerScheduled(original, constantSchedule(original, "Supply Air", 13.0)), "Supply Air Manager");
  ASSERT_TRUE(supply.addToNode(outlet));
  energyplus::ForwardTranslator forward;
  Workspace input = forward.translateModel(original);
  auto manager = input.getObjectByTypeAndName(T(T::SetpointManager_Scheduled), "Supply Air Manager");
  ASSERT_TRUE(manager);
  const std::string outletName = fieldOf(*manager, "Setpoint Node or NodeList Name");
  IdfObject list(T::NodeList);
  list.setName("Supply Nodes");
  list.setExtensibleGroups({{"Node Nobody Has"}, {outletName}});
  ASSERT_TRUE(input.addObject(list));
  ASSERT_TRUE(manager->setString(*manager->iddObject().getFieldIndex("Setpoint Node or NodeList Name"), "Supply Nodes"));

  energyplus::ReverseTranslator reverse;
  const Model model = reverse.translateWorkspace(input, nullptr, true);
  const std::string warnings = textOf(reverse.warnings());
  EXPECT_NE(warnings.find("SetpointManager:Scheduled 'Supply Air Manager' controls 'Node Nobody Has', which is no free "
                          "node of a loop"),
            std::string::npos)
    << warnings;
  const auto read = model.getModelObjectByName<AirLoopHVAC>(air.nameString());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->supplyOutletNode().nameString(), outletName);
  EXPECT_EQ(managersOf(read->supplyOutletNode()), std::vector<std::string>{"Supply Air Manager"}) << warnings;
}

}  // namespace vantora::test
