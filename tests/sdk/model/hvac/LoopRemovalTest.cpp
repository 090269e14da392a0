// What a leaving loop does with the components it shares: a part of a unit
// stays in its unit, off the loop; an air loop's water coils leave their
// plant loops too, and the plant loops close behind them.

#include "sdk/model/LoopTestSupport.hpp"
#include "support/EngineInputModels.hpp"

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACUnitarySystem.hpp>
#include <roriruveru/model/hvac/ControllerWaterCoil.hpp>
#include <roriruveru/model/hvac/HVACTemplates.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>
#include <roriruveru/model/hvac/WaterHeaterHeatPump.hpp>
#include <roriruveru/model/hvac/WaterToAirComponent.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace vantora;
using namespace vantora::model;

namespace {

using T = IddObjectType;

// A unit and its part, the part put on the plant loop.
struct UnitWithPart
{
  HVACComponent unit;
  HVACComponent part;
  bool onSupplySide = false;
};

struct PartCase
{
  const char* name;
  std::function<UnitWithPart(Model&, PlantLoop&)> make;
  friend std::ostream& operator<<(std::ostream& os, const PartCase& c) { return os << c.name; }
};

UnitWithPart onDemandSide(PlantLoop& plant, HVACComponent unit, HVACComponent part) {
  EXPECT_TRUE(plant.addDemandBranchForComponent(part));
  return {std::move(unit), std::move(part)};
}

const PartCase kPartCases[] = {
  {"FanCoilCoolingCoil",
   [](Model& model, PlantLoop& plant) {
     ZoneHVACFourPipeFanCoil unit(model);
     return onDemandSide(plant, unit, unit.coolingCoil());
   }},
  {"FanCoilHeatingCoil",
   [](Model& model, PlantLoop& plant) {
     ZoneHVACFourPipeFanCoil unit(model);
     return onDemandSide(plant, unit, unit.heatingCoil());
   }},
  {"BaseboardCoil",
   [](Model& model, PlantLoop& plant) {
     ZoneHVACBaseboardConvectiveWater unit(model);
     return onDemandSide(plant, unit, unit.heatingCoil());
   }},
  {"UnitarySystemCoilOnAnAirLoop",
   [](Model& model, PlantLoop& plant) {
     AirLoopHVAC air(model);
     AirLoopHVACUnitarySystem unit(model);
     CoilHeatingWater coil(model);
     EXPECT_TRUE(unit.setHeatingCoil(coil));
     auto outlet = air.supplyOutletNode();
     EXPECT_TRUE(unit.addToNode(outlet));
     return onDemandSide(plant, unit, coil);
   }},
  {"HeatPumpWaterHeaterTank",
   [](Model& model, PlantLoop& plant) {
     WaterHeaterHeatPump unit(model);
     auto tank = unit.tank();
     EXPECT_TRUE(plant.addSupplyBranchForComponent(tank));
     return UnitWithPart{unit, tank, true};
   }},
};

class PartOnALeavingPlantLoop : public ::testing::TestWithParam<PartCase>
{};

std::string typeOf(const ModelObject& object) {
  return object.iddObjectType().valueName();
}

std::vector<std::string> nodesOffTheLoops(const Model& model) {
  std::vector<std::string> names;
  for (const auto& node : model.getConcreteModelObjects<Node>()) {
    if (!node.loop()) {
      names.push_back(node.nameString());
    }
  }
  return names;
}

}  // namespace

// The loop leaves with its nodes and equipment; the part stays in its unit,
// on no loop, without a water coil's controller, and may join another loop.
TEST_P(PartOnALeavingPlantLoop, staysInItsUnitOffTheLoop) {
  Model model;
  PlantLoop plant(model);
  auto [unit, part, onSupplySide] = GetParam().make(model, plant);
  ASSERT_EQ(part.plantLoop(), plant);
  const auto partsBefore = unit.cast<ParentObject>().children();

  const auto removed = plant.remove();
  EXPECT_FALSE(removed.empty());
  EXPECT_TRUE(plant.handle().isNull());
  ASSERT_FALSE(unit.handle().isNull());
  ASSERT_FALSE(part.handle().isNull());
  EXPECT_EQ(unit.cast<ParentObject>().children(), partsBefore);
  EXPECT_FALSE(part.plantLoop());
  EXPECT_TRUE(model.getConcreteModelObjects<ControllerWaterCoil>().empty());
  EXPECT_EQ(test::topologyProblemsOf(model), std::vector<std::string>());
  EXPECT_EQ(nodesOffTheLoops(model), std::vector<std::string>());

  PlantLoop next(model);
  EXPECT_TRUE(onSupplySide ? next.addSupplyBranchForComponent(part) : next.addDemandBranchForComponent(part));
  EXPECT_EQ(part.plantLoop(), next);
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfPart, PartOnALeavingPlantLoop, ::testing::ValuesIn(kPartCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A water coil of an air loop stays there when its plant loop leaves, and
// its controller, which only a plant loop's coil has, goes.
TEST(PlantLoopRemoval, anAirLoopsCoilStaysWithoutItsController) {
  Model model;
  AirLoopHVAC air(model);
  PlantLoop plant(model);
  CoilCoolingWater coil(model);
  auto outlet = air.supplyOutletNode();
  ASSERT_TRUE(coil.addToNode(outlet));
  ASSERT_TRUE(plant.addDemandBranchForComponent(coil));
  ASSERT_TRUE(coil.controllerWaterCoil());

  EXPECT_FALSE(plant.remove().empty());
  EXPECT_EQ(coil.airLoopHVAC(), air);
  EXPECT_FALSE(coil.controllerWaterCoil());
  EXPECT_TRUE(model.getConcreteModelObjects<ControllerWaterCoil>().empty());
}

// The VAV templates' central water coils and the terminals' reheat coils
// leave with the air loop, from the plant loops too: the demand sides they
// were on are as a new loop's, the condenser loop keeps its chiller, no
// controller and no node is left, and the export has nothing to leave out.
TEST(AirLoopRemoval, takesItsWaterCoilsOffThePlantLoops) {
  Model scratch;
  const auto fresh = test::labels(PlantLoop(scratch).demandComponents(), typeOf);
  for (const auto& [name, add] : std::vector<std::pair<std::string, AirLoopHVAC (*)(Model&)>>{
         {"VAV with reheat", addSystemType7}, {"VAV with parallel fan-powered boxes", addSystemType8}}) {
    SCOPED_TRACE(name);
    Model model;
    auto zones = test::addThermostatZones(model, 2);
    AirLoopHVAC air = add(model);
    for (auto& zone : zones) {
      ASSERT_TRUE(air.multiAddBranchForZone(zone));
    }
    // Each plant loop's demand side as it should be once the air loop has gone.
    std::vector<std::pair<PlantLoop, std::vector<std::string>>> expected;
    for (const auto& plant : model.getConcreteModelObjects<PlantLoop>()) {
      const bool servesTheAirLoop = !plant.demandComponents(CoilCoolingWater::iddObjectType()).empty()
                                    || !plant.demandComponents(CoilHeatingWater::iddObjectType()).empty();
      expected.emplace_back(plant, servesTheAirLoop ? fresh : test::labels(plant.demandComponents(), typeOf));
    }
    ASSERT_FALSE(model.getConcreteModelObjects<ControllerWaterCoil>().empty());

    EXPECT_FALSE(air.remove().empty());
    for (const auto& [plant, demand] : expected) {
      EXPECT_EQ(test::labels(plant.demandComponents(), typeOf), demand) << plant.nameString();
    }
    EXPECT_TRUE(model.getModelObjects<WaterToAirComponent>().empty());
    EXPECT_TRUE(model.getConcreteModelObjects<ControllerWaterCoil>().empty());
    EXPECT_EQ(test::topologyProblemsOf(model), std::vector<std::string>());
    EXPECT_EQ(nodesOffTheLoops(model), std::vector<std::string>());

    const auto exported = test::exportAndCheck(model);
    std::vector<std::string> aboutLeftOvers;
    for (const auto& warning : exported.warnings) {
      if (warning.find("Air Inlet Node Name is empty") != std::string::npos
          || warning.find("passes straight through") != std::string::npos) {
        aboutLeftOvers.push_back(warning);
      }
    }
    EXPECT_EQ(aboutLeftOvers, std::vector<std::string>());
    EXPECT_TRUE(exported.report.passes()) << exported.report << test::joined(exported.warnings);
  }
}
