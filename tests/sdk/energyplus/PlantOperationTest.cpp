/*
 * Checks how a plant loop's supply equipment is sorted into heating, cooling, set-point and
 * uncontrolled components, and which loop type follows from that. Each case lists equipment types;
 * the test builds a loop from them, numbers the components in the order they are added and
 * compares the four lists by those numbers.
 */
#include <roriruveru/energyplus/PlantOperation.hpp>
#include <roriruveru/model/hvac/HVACComponent.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::model;

namespace {

using T = IddObjectType;

struct PlantCase
{
  const char* what;
  std::vector<T::domain> supply;
  // As the cases use it: 0 with heating equipment alone, 1 with cooling alone, 2 with both and 3
  // with neither.
  int loopType;
  std::vector<std::string> heating;
  std::vector<std::string> cooling;
  std::vector<std::string> setpoint;
  std::vector<std::string> uncontrolled;
  // Lets GoogleTest print a failing case by its description.
  friend std::ostream& operator<<(std::ostream& os, const PlantCase& c) { return os << c.what; }
};

class PlantOperation : public ::testing::TestWithParam<PlantCase>
{};

std::vector<std::string> names(const std::vector<ModelObject>& objects) {
  std::vector<std::string> result;
  for (const auto& object : objects) {
    result.push_back(object.nameString());
  }
  return result;
}

}  // namespace

TEST_P(PlantOperation, rolesFollowTheSupplySideInFlowOrder) {
  const auto& c = GetParam();
  Model model;
  PlantLoop loop(model);
  int n = 0;
  for (const auto type : c.supply) {
    auto component = model.addObject(IdfObject(T(type)))->cast<HVACComponent>();
    // Names start at C1 and follow the supply list, so the expected lists can point to equipment
    // by position.
    component.setName("C" + std::to_string(++n));
    ASSERT_TRUE(loop.addSupplyBranchForComponent(component)) << T(type).valueName();
  }
  // A pump on the inlet takes no part.
  auto pump = model.addObject(IdfObject(T(T::VT_Pump_VariableSpeed)))->cast<HVACComponent>();
  auto inlet = loop.supplyInletNode();
  ASSERT_TRUE(pump.addToNode(inlet));
  EXPECT_EQ(energyplus::plantLoopType(loop), c.loopType);
  EXPECT_EQ(names(energyplus::heatingComponents(loop)), c.heating);
  EXPECT_EQ(names(energyplus::coolingComponents(loop)), c.cooling);
  EXPECT_EQ(names(energyplus::setpointComponents(loop)), c.setpoint);
  EXPECT_EQ(names(energyplus::uncontrolledComponents(loop)), c.uncontrolled);
}

// In the last case C1 to C4 each land in a different list: the ground heat exchanger is
// uncontrolled, the cooling heat pump cools, the fluid heat exchanger works to a set point and the
// water heater heats, giving type 2.
INSTANTIATE_TEST_SUITE_P(
  Loops, PlantOperation,
  ::testing::Values(PlantCase{"empty", {}, 3, {}, {}, {}, {}},
                    PlantCase{"boilers", {T::VT_Boiler_HotWater, T::VT_DistrictHeating}, 0, {"C1", "C2"}, {}, {}, {}},
                    PlantCase{"chiller and tower", {T::VT_Chiller_Electric_EIR, T::VT_CoolingTower_SingleSpeed}, 1, {},
                              {"C1", "C2"}, {}, {}},
                    PlantCase{"both, with a heat exchanger and a ground loop",
                              {T::VT_GroundHeatExchanger_Vertical, T::VT_HeatPump_WaterToWater_EquationFit_Cooling,
                               T::VT_HeatExchanger_FluidToFluid, T::VT_WaterHeater_Mixed},
                              2, {"C4"}, {"C2"}, {"C3"}, {"C1"}}));
