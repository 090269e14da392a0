// An economizer mixes outdoor air toward the set-point at its mixed-air
// node, which the engine requires: the export gives one where the model
// leaves it without, following the loop's supply fan, inside a unitary
// system too. Reading engine input back, the managers come in on the nodes
// they name.

#include "LogText.hpp"
#include "TranslationTestSupport.hpp"
#include "support/EngineInputCheck.hpp"
#include "support/EngineInputModels.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AirLoopHVACUnitarySystem.hpp>
#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/model/hvac/HVACTemplates.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace vantora::test {

using namespace vantora::model;
using T = IddObjectType;

namespace {

  // What the export does for the economizer.
  enum class Outcome
  {
    Nothing,        // no manager written, nothing told
    ManagerWritten, // the mixed-air manager, told of
    EngineStops     // told that the engine stops: nothing to follow
  };

  struct EconomizerCase
  {
    const char* name;
    std::function<AirLoopHVAC(Model&)> system;
    const char* economizer;
    bool managerOfItsOwn;  // the model's own manager on the mixed-air node
    Outcome outcome;
  };

  std::ostream& operator<<(std::ostream& out, const EconomizerCase& c) {
    return out << c.name;
  }

  class Economizers : public ::testing::TestWithParam<EconomizerCase>
  {
  };

  std::vector<WorkspaceObject> mixedAirManagersAt(const Workspace& engine, const std::string& node) {
    std::vector<WorkspaceObject> managers;
    for (const auto& manager : engine.getObjectsByType(T(T::SetpointManager_MixedAir))) {
      if (fieldOf(manager, "Setpoint Node or NodeList Name") == node) {
        managers.push_back(manager);
      }
    }
    return managers;
  }

  // The written supply fan's nodes: the loops below have one fan each.
  std::vector<std::string> fanNodes(const Workspace& engine) {
    for (const auto type : {T::Fan_ConstantVolume, T::Fan_OnOff}) {
      for (const auto& fan : engine.getObjectsByType(T(type))) {
        return {fieldOf(fan, "Air Inlet Node Name"), fieldOf(fan, "Air Outlet Node Name")};
      }
    }
    return {};
  }

  // A heat pump's loop, whose fan is inside the unitary system, with its
  // supply air held by the zone it serves.
  AirLoopHVAC heatPumpHeldByItsZone(Model& model) {
    auto loop = addSystemType4(model);
    auto outlet = loop.supplyOutletNode();
    EXPECT_TRUE(SetpointManagerSingleZoneReheat(model).addToNode(outlet));
    return loop;
  }

  // A unitary system holding the loop's only fan, whose water heating coil
  // is on no plant loop: the export leaves the unit out, fan and all, and
  // the loop's air crosses no fan.
  AirLoopHVAC unitaryLeftOut(Model& model) {
    AirLoopHVAC loop(model);
    auto outlet = loop.supplyOutletNode();
    EXPECT_TRUE(AirLoopHVACOutdoorAirSystem(model, ControllerOutdoorAir(model)).addToNode(outlet));
    AirLoopHVACUnitarySystem unitary(model);
    EXPECT_TRUE(unitary.setSupplyFan(FanOnOff(model)));
    EXPECT_TRUE(unitary.setHeatingCoil(CoilHeatingWater(model)));
    EXPECT_TRUE(unitary.addToNode(outlet));
    EXPECT_TRUE(SetpointManagerScheduled(model, constantSchedule(model, "Supply Air", 13.0)).addToNode(outlet));
    return loop;
  }

}  // namespace

TEST_P(Economizers, haveTheirMixedAirNodeSet) {
  const auto& c = GetParam();
  Model model;
  auto loop = c.system(model);
  ASSERT_TRUE(loop.multiAddBranchForZone(addThermostatZones(model, 1).front()));
  auto system = loop.airLoopHVACOutdoorAirSystem();
  ASSERT_TRUE(system);
  auto controller = system->getControllerOutdoorAir();
  ASSERT_TRUE(controller.setEconomizerControlType(c.economizer));
  auto mixed = system->mixedAirModelObject()->cast<Node>();
  if (c.managerOfItsOwn) {
    SetpointManagerMixedAir own(model);
    own.setName("Own Mixed Air Manager");
    ASSERT_TRUE(own.addToNode(mixed));
  }
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  const std::string warnings = textOf(forward.warnings());
  const auto managers = mixedAirManagersAt(engine, mixed.nameString());
  const std::string told = "Controller:OutdoorAir '" + controller.nameString() + "' economizes (" + c.economizer
                           + ") toward its mixed-air node '" + mixed.nameString() + "', which no set-point manager controls";
  const auto report = checkEngineInput(engine);
  switch (c.outcome) {
    case Outcome::Nothing:
      EXPECT_EQ(managers.size(), c.managerOfItsOwn ? 1u : 0u);
      EXPECT_EQ(warnings.find(told), std::string::npos) << warnings;
      EXPECT_TRUE(report.passes()) << report;
      break;
    case Outcome::ManagerWritten: {
      ASSERT_EQ(managers.size(), 1u) << warnings;
      const auto& manager = managers.front();
      EXPECT_EQ(fieldOf(manager, "Control Variable"), "Temperature");
      EXPECT_EQ(fieldOf(manager, "Reference Setpoint Node Name"), loop.supplyOutletNode().nameString());
      EXPECT_EQ(std::vector<std::string>({fieldOf(manager, "Fan Inlet Node Name"), fieldOf(manager, "Fan Outlet Node Name")}),
                fanNodes(engine));
      EXPECT_NE(warnings.find(told + ": the engine input gives it the mixed-air manager '" + manager.nameString() + "'"),
                std::string::npos)
        << warnings;
      EXPECT_TRUE(report.passes()) << report;
      break;
    }
    case Outcome::EngineStops:
      EXPECT_TRUE(managers.empty());
      EXPECT_NE(warnings.find(told + ", and the supply outlet '" + loop.supplyOutletNode().nameString()
                              + "' of its loop has no set-point for a mixed-air manager to follow: the engine stops"),
                std::string::npos)
        << warnings;
      EXPECT_EQ(report.of(EngineInputFault::ControllerSetpoint).size(), 1u) << report;
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
  Loops, Economizers,
  ::testing::Values(
    // A rooftop unit's loop: its fan draws through the coils, last on the supply side.
    EconomizerCase{"ofASupplyFan", [](Model& model) { return addSystemType3(model); }, "DifferentialDryBulb", false,
                   Outcome::ManagerWritten},
    EconomizerCase{"ofAUnitarySystemsFan", heatPumpHeldByItsZone, "FixedDryBulb", false, Outcome::ManagerWritten},
    EconomizerCase{"withNothingToFollow", [](Model& model) { return addSystemType4(model); }, "FixedDryBulb", false,
                   Outcome::EngineStops},
    EconomizerCase{"withAManagerOfItsOwn", [](Model& model) { return addSystemType3(model); }, "DifferentialEnthalpy",
                   true, Outcome::Nothing},
    // The manager followed the unit's fan, which is left out with the unit.
    EconomizerCase{"withAManagerOfItsOwnWhoseFanIsLeftOut", unitaryLeftOut, "DifferentialDryBulb", true,
                   Outcome::Nothing},
    EconomizerCase{"none", [](Model& model) { return addSystemType3(model); }, "NoEconomizer", false, Outcome::Nothing}),
  [](const auto& info) { return std::string(info.param.name); });

// A fan before the outdoor-air system returns air: the mixed-air manager the
// export gives an economizer follows the rise across the supply fan after it,
// the fan the model takes for the loop's supply fan.
TEST(MixedAirSetpoints, followTheSupplyFanBehindAReturnFan) {
  Model model;
  auto loop = addSystemType3(model);
  ASSERT_TRUE(loop.multiAddBranchForZone(addThermostatZones(model, 1).front()));
  auto supplyFan = loop.supplyFan();
  ASSERT_TRUE(supplyFan);
  supplyFan->setName("Supply Fan");
  auto inlet = loop.supplyInletNode();
  ASSERT_TRUE(named(FanConstantVolume(model), "Return Fan").addToNode(inlet));
  ASSERT_EQ(loop.supplyFan()->nameString(), "Supply Fan");
  auto system = *loop.airLoopHVACOutdoorAirSystem();
  ASSERT_TRUE(system.getControllerOutdoorAir().setEconomizerControlType("DifferentialDryBulb"));
  const auto mixed = system.mixedAirModelObject()->cast<Node>();

  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  const auto managers = mixedAirManagersAt(engine, mixed.nameString());
  ASSERT_EQ(managers.size(), 1u) << textOf(forward.warnings());
  std::vector<std::string> supplyFanNodes;
  for (const auto type : {T::Fan_ConstantVolume, T::Fan_OnOff, T::Fan_VariableVolume, T::Fan_SystemModel}) {
    if (const auto fan = engine.getObjectByTypeAndName(T(type), "Supply Fan")) {
      supplyFanNodes = {fieldOf(*fan, "Air Inlet Node Name"), fieldOf(*fan, "Air Outlet Node Name")};
    }
  }
  ASSERT_EQ(supplyFanNodes.size(), 2u);
  EXPECT_EQ(std::vector<std::string>({fieldOf(managers.front(), "Fan Inlet Node Name"),
                                      fieldOf(managers.front(), "Fan Outlet Node Name")}),
            supplyFanNodes);
  const auto report = checkEngineInput(engine);
  EXPECT_TRUE(report.passes()) << report;
}

// A mixed-air manager and one on the outdoor-air path come back on the nodes
// they named, and go out again on them.
TEST(ImportedManagers, comeInOnTheNodesTheyName) {
  Model original;
  auto loop = addSystemType3(original);
  ASSERT_TRUE(loop.multiAddBranchForZone(addThermostatZones(original, 1).front()));
  auto system = *loop.airLoopHVACOutdoorAirSystem();
  auto mixed = system.mixedAirModelObject()->cast<Node>();
  SetpointManagerMixedAir mixedAir(original);
  mixedAir.setName("Mixed Air Manager");
  ASSERT_TRUE(mixedAir.addToNode(mixed));
  // A preheat coil on the outdoor air, held at its own set-point.
  CoilHeatingElectric preheat(original);
  preheat.setName("Preheat Coil");
  auto outdoor = *system.outboardOANode();
  ASSERT_TRUE(preheat.addToNode(outdoor));
  auto preheatOutlet = preheat.outletModelObject()->cast<Node>();
  SetpointManagerScheduled preheatManager(original);
  preheatManager.setName("Preheat Manager");
  ASSERT_TRUE(preheatManager.addToNode(preheatOutlet));

  energyplus::ForwardTranslator forward;
  std::ostringstream printed;
  forward.translateModel(original).toIdfFile().print(printed);
  std::istringstream input(printed.str());
  const auto file = IdfFile::load(input, IddFileType::EnergyPlus);
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const Model model = reverse.translateWorkspace(Workspace(*file, StrictnessLevel::Minimal), *file);
  const std::string warnings = textOf(reverse.warnings());
  EXPECT_EQ(warnings.find("left out"), std::string::npos) << warnings;
  EXPECT_EQ(warnings.find("no node"), std::string::npos) << warnings;

  const auto readMixedAir = model.getModelObjectByName<SetpointManagerMixedAir>("Mixed Air Manager");
  ASSERT_TRUE(readMixedAir);
  std::vector<IdfObject> engineMixedAir;
  for (const auto& manager : file->getObjectsByType(T(T::SetpointManager_MixedAir))) {
    if (manager.nameString() == "Mixed Air Manager") {
      engineMixedAir.push_back(manager);
    }
  }
  ASSERT_EQ(engineMixedAir.size(), 1u);
  for (const auto& [field, node] : std::vector<std::pair<const char*, std::optional<Node>>>{
         {"Setpoint Node or NodeList Name", readMixedAir->setpointNode()},
         {"Reference Setpoint Node Name", readMixedAir->referenceSetpointNode()},
         {"Fan Inlet Node Name", readMixedAir->fanInletNode()},
         {"Fan Outlet Node Name", readMixedAir->fanOutletNode()}}) {
    ASSERT_TRUE(node) << field;
    EXPECT_EQ(node->nameString(), fieldOf(engineMixedAir.front(), field)) << field;
  }
  const auto readPreheat = model.getModelObjectByName<SetpointManagerScheduled>("Preheat Manager");
  ASSERT_TRUE(readPreheat) << warnings;
  ASSERT_TRUE(readPreheat->setpointNode()) << warnings;
  EXPECT_EQ(readPreheat->setpointNode()->nameString(), preheatOutlet.nameString());

  energyplus::ForwardTranslator again;
  const Workspace engine = again.translateModel(model);
  const auto written = engine.getObjectByTypeAndName(T(T::SetpointManager_Scheduled), "Preheat Manager");
  ASSERT_TRUE(written) << textOf(again.warnings());
  EXPECT_EQ(fieldOf(*written, "Setpoint Node or NodeList Name"), preheatOutlet.nameString());
  const auto report = checkEngineInput(engine);
  EXPECT_TRUE(report.passes()) << report;
}

}  // namespace vantora::test
