// Taking a component off one of the loops it serves: the other loops keep it,
// the model keeps it, and the loop it left is whole again.

#include "sdk/model/LoopTestSupport.hpp"

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/WaterToAirComponent.hpp>
#include <roriruveru/model/hvac/WaterToWaterComponent.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

using namespace vantora;
using namespace vantora::model;

namespace {

using T = IddObjectType;

// A heat-recovery chiller between a chilled-water loop (its plant loop), a
// condenser loop (secondary) and a heat-recovery loop (tertiary).
struct ThreeLoops
{
  // The members are built by the time this body runs, so the chiller and the loops are already in
  // the model when they are joined. The checks are EXPECT because an ASSERT, which returns from
  // its function, cannot be used in a constructor.
  ThreeLoops() {
    EXPECT_TRUE(chilled.addSupplyBranchForComponent(chiller));
    EXPECT_TRUE(condenser.addDemandBranchForComponent(chiller));
    // Both this loop and the condenser loop take the chiller on their demand side; the extra true
    // is what makes this join the tertiary one.
    EXPECT_TRUE(recovery.addDemandBranchForComponent(chiller, true));
  }

  static WaterToWaterComponent makeChiller(Model& model) {
    return model.addObject(IdfObject(T(T::VT_Chiller_Electric_EIR)))->cast<WaterToWaterComponent>();
  }

  // Members are built in declaration order and destroyed in reverse, so the model has to stay
  // first: the loops and the chiller are created in it.
  Model model;
  PlantLoop chilled{model};
  PlantLoop condenser{model};
  PlantLoop recovery{model};
  WaterToWaterComponent chiller = makeChiller(model);
};

struct OneLoopCase
{
  const char* what;
  std::function<bool(WaterToWaterComponent&)> removal;
  // The three flags give the state expected after the removal, so each row has false for just the
  // loop its call leaves.
  bool keepsPlant;
  bool keepsSecondary;
  bool keepsTertiary;
  // GoogleTest prints a parameter through this operator, so a failing row shows its short name.
  friend std::ostream& operator<<(std::ostream& os, const OneLoopCase& c) { return os << c.what; }
};

class WaterToWaterRemoval : public ::testing::TestWithParam<OneLoopCase>
{};

TEST_P(WaterToWaterRemoval, leavesOnlyTheNamedLoop) {
  const auto& row = GetParam();
  ThreeLoops f;
  // An empty optional never equals a loop, so this checks both that the chiller has a plant loop
  // and that it is the right one. ASSERT stops the row here, since the checks after the removal
  // mean nothing if the three joins went wrong.
  ASSERT_EQ(f.chiller.plantLoop(), f.chilled);
  ASSERT_EQ(f.chiller.secondaryPlantLoop(), f.condenser);
  ASSERT_EQ(f.chiller.tertiaryPlantLoop(), f.recovery);

  EXPECT_TRUE(row.removal(f.chiller));
  EXPECT_FALSE(f.chiller.handle().isNull());
  EXPECT_EQ(f.chiller.plantLoop().has_value(), row.keepsPlant);
  EXPECT_EQ(f.chiller.secondaryPlantLoop().has_value(), row.keepsSecondary);
  EXPECT_EQ(f.chiller.tertiaryPlantLoop().has_value(), row.keepsTertiary);
  // The same flags are now read from the loops' side, so a link cleared at one end only would
  // fail. In the "secondary" row the condenser must no longer find the chiller, while the other
  // two loops still do.
  EXPECT_EQ(f.chilled.supplyComponent(f.chiller.handle()).has_value(), row.keepsPlant);
  EXPECT_EQ(f.condenser.demandComponent(f.chiller.handle()).has_value(), row.keepsSecondary);
  EXPECT_EQ(f.recovery.demandComponent(f.chiller.handle()).has_value(), row.keepsTertiary);
  EXPECT_TRUE(test::topologyProblemsOf(f.model).empty());

  // Once off, a second call finds nothing to take off.
  EXPECT_FALSE(row.removal(f.chiller));
}

INSTANTIATE_TEST_SUITE_P(
  OneLoopRemoval, WaterToWaterRemoval,
  ::testing::Values(
    OneLoopCase{"plant", [](WaterToWaterComponent& c) { return c.removeFromPlantLoop(); }, false, true, true},
    OneLoopCase{"secondary", [](WaterToWaterComponent& c) { return c.removeFromSecondaryPlantLoop(); }, true, false,
                true},
    OneLoopCase{"tertiary", [](WaterToWaterComponent& c) { return c.removeFromTertiaryPlantLoop(); }, true, true,
                false}));

TEST(OneLoopRemoval, aWaterCoilLeavesTheAirLoopAndKeepsItsPlantBranch) {
  Model model;
  AirLoopHVAC air(model);
  PlantLoop plant(model);
  auto coil = model.addObject(IdfObject(T(T::VT_Coil_Cooling_Water)))->cast<WaterToAirComponent>();
  auto outlet = air.supplyOutletNode();
  ASSERT_TRUE(coil.addToNode(outlet));
  ASSERT_TRUE(plant.addDemandBranchForComponent(coil));

  // The coil sits on two loops of different kinds; only the air side is taken off, and the plant
  // loop must still be the one it joined.
  EXPECT_TRUE(coil.removeFromAirLoopHVAC());
  EXPECT_FALSE(coil.airLoopHVAC());
  EXPECT_EQ(coil.plantLoop(), plant);
  EXPECT_FALSE(air.supplyComponent(coil.handle()));
  // The air loop is back to its two end nodes.
  EXPECT_EQ(air.supplyComponents().size(), 2U);
  EXPECT_TRUE(test::topologyProblemsOf(model).empty());
  EXPECT_FALSE(coil.removeFromAirLoopHVAC());
}

}  // namespace
