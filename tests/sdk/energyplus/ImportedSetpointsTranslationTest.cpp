// Set-point managers read from engine input stay on the nodes they name, and
// go out again on them: a node the input's loop names for a role is the
// model loop's node of that role whatever was left out beside it.

#include "LogText.hpp"
#include "TranslationTestSupport.hpp"
#include "support/BuildPaths.hpp"
#include "support/EngineInputCheck.hpp"
#include "support/EngineInputModels.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>

#include <gtest/gtest.h>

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

}  // namespace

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
