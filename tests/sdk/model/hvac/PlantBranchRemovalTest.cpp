// Taking a component's branch off a plant loop: what leaves the model with
// the branch, and what only leaves the loop.

#include "sdk/model/LoopTestSupport.hpp"

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/ControllerWaterCoil.hpp>
#include <roriruveru/model/hvac/Mixer.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/Splitter.hpp>
#include <roriruveru/model/hvac/PlantEquipment.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>
#include <roriruveru/model/hvac/WaterHeaterHeatPump.hpp>

#include <gtest/gtest.h>

namespace vantora::model {
namespace {

  // A removed object can still be held by its wrapper, so membership is read from the workspace
  // pointer, which is null once the object has left.
  bool inModel(const ModelObject& object) {
    return object.getImpl()->workspace() != nullptr;
  }

  TEST(PlantBranchRemoval, aTerminalsReheatCoilOnlyLeavesTheLoopAndCanJoinAgain) {
    Model model;
    PlantLoop hotWater(model);
    AirTerminalSingleDuctVAVReheat terminal(model);
    const HVACComponent coil = terminal.reheatCoil();
    ASSERT_TRUE(hotWater.addDemandBranchForComponent(coil));
    // Joining the plant loop gave the coil its controller; nothing here made one. The later check
    // that it is gone shows that the controller goes with the branch although the coil stays.
    ASSERT_TRUE(coil.cast<CoilHeatingWater>().controllerWaterCoil());

    // The terminal still uses the coil, so the coil must outlive its branch.
    EXPECT_TRUE(hotWater.removeDemandBranchWithComponent(coil));
    EXPECT_TRUE(inModel(coil));
    EXPECT_FALSE(coil.plantLoop());
    EXPECT_EQ(terminal.reheatCoil(), coil);
    EXPECT_FALSE(coil.cast<CoilHeatingWater>().controllerWaterCoil());
    // With its one branch gone, the demand side runs straight from splitter to mixer, which makes
    // the mixer the only outlet.
    EXPECT_EQ(hotWater.demandSplitter().outletModelObjects(), (std::vector<ModelObject>{hotWater.demandMixer()}));
    // Comparing with an empty vector, instead of asking for empty(), makes a failure print the
    // problems found.
    EXPECT_EQ(test::topologyProblemsOf(model), std::vector<std::string>());

    EXPECT_FALSE(hotWater.removeDemandBranchWithComponent(coil));
    // Joining again shows that the removal left neither the coil nor the loop with stale
    // connections.
    EXPECT_TRUE(hotWater.addDemandBranchForComponent(coil));
    EXPECT_EQ(coil.plantLoop(), hotWater);
  }

  TEST(PlantBranchRemoval, aCoilOnAnAirLoopKeepsItsAirSide) {
    Model model;
    AirLoopHVAC air(model);
    PlantLoop chilledWater(model);
    CoilCoolingWater coil(model);
    auto outlet = air.supplyOutletNode();
    ASSERT_TRUE(coil.addToNode(outlet));
    ASSERT_TRUE(chilledWater.addDemandBranchForComponent(coil));

    // Here it is the air loop that keeps the coil in the model; a component that is on the plant
    // loop alone is removed with its branch, as the last test shows.
    EXPECT_TRUE(chilledWater.removeDemandBranchWithComponent(coil));
    EXPECT_TRUE(inModel(coil));
    EXPECT_FALSE(coil.plantLoop());
    EXPECT_EQ(coil.airLoopHVAC(), air);
    EXPECT_EQ(test::topologyProblemsOf(model), std::vector<std::string>());
  }

  TEST(PlantBranchRemoval, aHeatPumpWaterHeatersTankStaysWithItsHeater) {
    Model model;
    PlantLoop serviceWater(model);
    WaterHeaterHeatPump heater(model);
    const HVACComponent tank = heater.tank();
    ASSERT_TRUE(serviceWater.addSupplyBranchForComponent(tank));
    EXPECT_EQ(tank.plantLoop(), serviceWater);

    EXPECT_TRUE(serviceWater.removeSupplyBranchWithComponent(tank));
    // The tank is on no other loop, but the heater refers to it, and that is enough to keep it.
    EXPECT_TRUE(inModel(tank));
    EXPECT_FALSE(tank.plantLoop());
    EXPECT_EQ(heater.tank(), tank);
    EXPECT_EQ(test::topologyProblemsOf(model), std::vector<std::string>());
  }

  TEST(PlantBranchRemoval, aComponentOnThatLoopAloneLeavesTheModelAndOtherSidesRefuse) {
    Model model;
    PlantLoop hotWater(model);
    WaterHeaterMixed tank(model);
    ASSERT_TRUE(hotWater.addSupplyBranchForComponent(tank));
    // The tank is on the supply side, so the demand-side call finds nothing, returns false and
    // must leave both the tank and its branch alone.
    EXPECT_FALSE(hotWater.removeDemandBranchWithComponent(tank));
    EXPECT_TRUE(inModel(tank));

    EXPECT_TRUE(hotWater.removeSupplyBranchWithComponent(tank));
    // Nothing but the branch held this tank, so taking the branch off removes it from the model as
    // well.
    EXPECT_FALSE(inModel(tank));
    EXPECT_EQ(test::topologyProblemsOf(model), std::vector<std::string>());
  }

}  // namespace
}  // namespace vantora::model
