// What a removed loop, unit or coil takes along: the parts and curves that
// nothing staying uses. What another object still uses stays.

#include "sdk/model/LoopTestSupport.hpp"

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AirLoopHVACUnitaryHeatPumpAirToAir.hpp>
#include <roriruveru/model/hvac/AirLoopHVACUnitarySystem.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/hvac/Curve.hpp>
#include <roriruveru/model/hvac/HVACTemplates.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::model;

namespace {

using Counts = std::map<std::string, std::size_t>;

Counts countsByType(const Model& model) {
  Counts counts;
  for (const auto& object : model.objects()) {
    ++counts[object.iddObjectType().valueDescription()];
  }
  return counts;
}

// "<type>: <before> -> <now>" for each type whose count differs.
std::vector<std::string> countChanges(const Counts& before, const Model& model) {
  Counts all = before;
  const Counts now = countsByType(model);
  all.insert(now.begin(), now.end());
  std::vector<std::string> changes;
  for (const auto& [type, unused] : all) {
    const auto was = before.count(type) != 0 ? before.at(type) : 0;
    const auto is = now.count(type) != 0 ? now.at(type) : 0;
    if (was != is) {
      changes.push_back(type + ": " + std::to_string(was) + " -> " + std::to_string(is));
    }
  }
  return changes;
}

std::size_t curveCount(const Model& model) {
  return model.getModelObjects<Curve>().size();
}

// The curves of `object` but `shared`.
std::vector<Curve> curvesBut(const ModelObject& object, const Curve& shared) {
  std::vector<Curve> curves;
  for (const auto& target : object.getTargets()) {
    auto curve = target.optionalCast<Curve>();
    if (curve && *curve != shared) {
      curves.push_back(*curve);
    }
  }
  return curves;
}

struct TemplateCase
{
  const char* name;
  AirLoopHVAC (*add)(Model&);
  friend std::ostream& operator<<(std::ostream& os, const TemplateCase& c) { return os << c.name; }
};

class TemplateRemoval : public ::testing::TestWithParam<TemplateCase>
{};

}  // namespace

// The air loop, serving the example's zone, and the plant loops the template
// made for its water coils leave only the schedules behind, which the next
// system finds by name: a second round leaves nothing more.
TEST_P(TemplateRemoval, leavesTheModelAsItWasBefore) {
  Model model = exampleModel();
  auto addAndRemove = [&] {
    AirLoopHVAC loop = GetParam().add(model);
    for (auto& zone : model.getConcreteModelObjects<ThermalZone>()) {
      ASSERT_TRUE(loop.multiAddBranchForZone(zone));
    }
    const auto plants = model.getConcreteModelObjects<PlantLoop>();
    loop.remove();
    for (auto plant : plants) {
      plant.remove();
    }
  };
  const Counts before = countsByType(model);
  addAndRemove();
  for (const auto& change : countChanges(before, model)) {
    EXPECT_TRUE(change.starts_with("VT:Schedule:Constant:") || change.starts_with("VT:ScheduleTypeLimits:")) << change;
  }
  const Counts once = countsByType(model);
  addAndRemove();
  EXPECT_EQ(countChanges(once, model), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(EveryTemplate, TemplateRemoval,
                         ::testing::Values(TemplateCase{"PackagedRooftopUnit", addSystemType3},
                                           TemplateCase{"PackagedRooftopHeatPump", addSystemType4},
                                           TemplateCase{"PackagedDXRooftopVAVWithReheat", addSystemType5},
                                           TemplateCase{"PackagedRooftopVAVWithParallelFanPowerBoxes", addSystemType6},
                                           TemplateCase{"PackagedRooftopVAVWithReheat", addSystemType7},
                                           TemplateCase{"VAVWithParallelFanPoweredBoxes", addSystemType8},
                                           TemplateCase{"WarmAirFurnaceGasFired", addSystemType9},
                                           TemplateCase{"WarmAirFurnaceElectric", addSystemType10}),
                         [](const auto& info) { return std::string(info.param.name); });

// A curve another coil uses stays when a coil or the loop it is on leaves;
// the curves only the leaving coil used go.
TEST(UnusedPartsRemoval, aCurveSharedWithACoilThatStaysStays) {
  Model model;
  CoilCoolingDXSingleSpeed staying(model);
  const auto shared = staying.totalCoolingCapacityFunctionofTemperatureCurve().value();

  CoilCoolingDXSingleSpeed lone(model);
  AirLoopHVAC loop = addSystemType3(model);
  auto onLoop = loop.supplyComponents(CoilCoolingDXSingleSpeed::iddObjectType()).front().cast<CoilCoolingDXSingleSpeed>();
  struct Leaving
  {
    CoilCoolingDXSingleSpeed coil;
    std::function<void()> remove;
  };
  for (auto& row : std::vector<Leaving>{{lone, [&] { lone.remove(); }}, {onLoop, [&] { loop.remove(); }}}) {
    ASSERT_TRUE(row.coil.setTotalCoolingCapacityFunctionofTemperatureCurve(shared));
    const auto own = curvesBut(row.coil, shared);
    ASSERT_FALSE(own.empty());
    row.remove();
    EXPECT_FALSE(row.coil.initialized());
    EXPECT_TRUE(shared.initialized());
    for (const auto& curve : own) {
      EXPECT_FALSE(curve.initialized()) << curve.nameString();
    }
  }
  EXPECT_EQ(staying.totalCoolingCapacityFunctionofTemperatureCurve(), shared);
}

// A unit takes its parts and their curves; a lone coil its curves.
TEST(UnusedPartsRemoval, aUnitAndALoneCoilTakeTheirCurves) {
  Model model;
  const Counts before = countsByType(model);
  AirLoopHVACUnitaryHeatPumpAirToAir heatPump(model);
  ASSERT_GT(curveCount(model), 0u);
  heatPump.remove();
  EXPECT_EQ(countChanges(before, model), std::vector<std::string>());

  AirLoopHVACUnitarySystem unitary(model);
  CoilCoolingDXSingleSpeed cooling(model);
  ASSERT_TRUE(unitary.setCoolingCoil(cooling));
  unitary.remove();
  EXPECT_EQ(countChanges(before, model), std::vector<std::string>());

  CoilHeatingDXSingleSpeed lone(model);
  ASSERT_GT(curveCount(model), 0u);
  lone.remove();
  EXPECT_EQ(countChanges(before, model), std::vector<std::string>());
}

// An outdoor-air system leaving alone takes its controller.
TEST(UnusedPartsRemoval, anOutdoorAirSystemTakesItsController) {
  Model model;
  const Counts before = countsByType(model);
  ControllerOutdoorAir controller(model);
  AirLoopHVACOutdoorAirSystem system(model, controller);
  system.remove();
  EXPECT_FALSE(controller.initialized());
  EXPECT_EQ(countChanges(before, model), std::vector<std::string>());
}

// A terminal's reheat coil on a plant loop leaves with the terminal, or with
// the air loop the terminal is on, and so does its branch there: the plant
// loop is whole, and no node is left off the loops.
TEST(UnusedPartsRemoval, aTerminalTakesItsReheatCoilsPlantBranch) {
  for (const bool wholeLoop : {false, true}) {
    SCOPED_TRACE(wholeLoop ? "the air loop leaves" : "the terminal leaves");
    Model model = exampleModel();
    PlantLoop plant(model);
    AirLoopHVAC loop(model);
    const auto demand = test::labels(plant.demandComponents(), test::nameOf);
    AirTerminalSingleDuctVAVReheat terminal(model);
    HVACComponent asTerminal = terminal;
    auto zone = model.getConcreteModelObjects<ThermalZone>().front();
    ASSERT_TRUE(loop.multiAddBranchForZone(zone, asTerminal));
    auto coil = terminal.reheatCoil();
    ASSERT_TRUE(plant.addDemandBranchForComponent(coil));
    if (wholeLoop) {
      loop.remove();
    } else {
      terminal.remove();
    }
    EXPECT_FALSE(coil.initialized());
    EXPECT_EQ(test::labels(plant.demandComponents(), test::nameOf), demand);
    EXPECT_EQ(test::topologyProblemsOf(model), std::vector<std::string>());
    for (const auto& node : model.getConcreteModelObjects<Node>()) {
      EXPECT_TRUE(node.loop()) << node.nameString();
    }
  }
}
