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
