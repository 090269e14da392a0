/*
 * Checks how water use connections sit on a plant loop, how they keep an ordered list of water use
 * equipment, and how that equipment behaves as a load with a definition, a space and a schedule.
 * Each test builds its own Fixture, with one plant loop, two connections objects and three pieces
 * of equipment sharing one definition. Whether an object is still in its model is read from
 * getImpl()->workspace(), which is empty after removal.
 */
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/hvac/WaterUseConnections.hpp>
#include <roriruveru/model/loads/WaterUseEquipment.hpp>
#include <roriruveru/model/loads/WaterUseEquipmentDefinition.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>

#include "sdk/model/ModelTestSupport.hpp"

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::model;

namespace {

using test::namesOf;

struct Fixture
{
  // Equipment is filled in the order Sink, Shower, Tub, so indexes 0, 1 and 2 in the tests mean
  // those names.
  Fixture() : plant(model), connections(model), other(model), definition(model) {
    for (const char* name : {"Sink", "Shower", "Tub"}) {
      WaterUseEquipment item(definition);
      item.setName(name);
      equipment.push_back(item);
    }
  }
  Model model;
  PlantLoop plant;
  WaterUseConnections connections;
  WaterUseConnections other;
  WaterUseEquipmentDefinition definition;
  std::vector<WaterUseEquipment> equipment;
};

}  // namespace

TEST(WaterUse, connectionsJoinAPlantLoopsDemandSideAndListTheirEquipmentInOrder) {
  Fixture f;
  // The supply side is tried while the connections are still on no loop, so the refusal can only
  // come from the side chosen.
  EXPECT_FALSE(f.plant.addSupplyBranchForComponent(f.connections));
  EXPECT_TRUE(f.plant.addDemandBranchForComponent(f.connections));
  EXPECT_EQ(f.connections.plantLoop(), f.plant);

  for (const auto& item : f.equipment) {
    EXPECT_TRUE(f.connections.addWaterUseEquipment(item));
  }
  // Adding Sink again succeeds but neither duplicates it nor moves it to the end.
  EXPECT_TRUE(f.connections.addWaterUseEquipment(f.equipment[0]));
  EXPECT_EQ(namesOf(f.connections.waterUseEquipment()), (std::vector<std::string>{"Sink", "Shower", "Tub"}));
  EXPECT_EQ(f.equipment[1].waterUseConnections(), f.connections);

  // Equipment on another connections object moves.
  EXPECT_TRUE(f.other.addWaterUseEquipment(f.equipment[1]));
  EXPECT_EQ(namesOf(f.connections.waterUseEquipment()), (std::vector<std::string>{"Sink", "Tub"}));
  EXPECT_EQ(f.equipment[1].waterUseConnections(), f.other);

  EXPECT_TRUE(f.connections.removeWaterUseEquipment(f.equipment[0]));
  // The second call is false because the item is already off the list; leaving the list does not
  // remove it from the model.
  EXPECT_FALSE(f.connections.removeWaterUseEquipment(f.equipment[0]));
  EXPECT_TRUE(f.equipment[0].getImpl()->workspace());
  EXPECT_EQ(namesOf(f.connections.waterUseEquipment()), (std::vector<std::string>{"Tub"}));
}

TEST(WaterUse, refusesEquipmentOfAnotherModel) {
  Fixture f;
  Model other;
  WaterUseEquipmentDefinition foreignDefinition(other);
  WaterUseEquipment foreign(foreignDefinition);
  // Comparing the whole model as text shows that a refused call leaves no trace.
  const std::string before = toVtmText(f.model);
  EXPECT_FALSE(f.connections.addWaterUseEquipment(foreign));
  EXPECT_EQ(toVtmText(f.model), before);
}

TEST(WaterUse, equipmentIsALoadOfItsDefinitionAndSpace) {
  Fixture f;
  Space space(f.model);
  ASSERT_TRUE(f.connections.addWaterUseEquipment(f.equipment[0]));
  ASSERT_TRUE(f.connections.addWaterUseEquipment(f.equipment[1]));
  EXPECT_TRUE(f.equipment[0].setSpace(space));
  EXPECT_EQ(f.equipment[0].space(), space);
  EXPECT_EQ(f.equipment[0].definition(), f.definition.cast<SpaceLoadDefinition>());

  // A flow fraction schedule is a 0-1 schedule; reset empties it.
  ScheduleTypeLimits fraction(f.model);
  ASSERT_TRUE(fraction.setUnitType("Dimensionless"));
  ASSERT_TRUE(fraction.setLowerLimitValue(0));
  ASSERT_TRUE(fraction.setUpperLimitValue(1));
  ScheduleConstant schedule(f.model);
  ASSERT_TRUE(schedule.setScheduleTypeLimits(fraction));
  ASSERT_TRUE(f.equipment[0].setFlowRateFractionSchedule(schedule));
  EXPECT_EQ(f.equipment[0].flowRateFractionSchedule(), schedule.cast<Schedule>());
  f.equipment[0].resetFlowRateFractionSchedule();
  EXPECT_FALSE(f.equipment[0].flowRateFractionSchedule());
  ScheduleTypeLimits temperature(f.model);
  ASSERT_TRUE(temperature.setUnitType("Temperature"));
  ScheduleConstant warm(f.model);
  ASSERT_TRUE(warm.setScheduleTypeLimits(temperature));
  // Refused for its Temperature limits, whereas the dimensionless schedule limited to 0 and 1 was
  // taken.
  EXPECT_FALSE(f.equipment[0].setFlowRateFractionSchedule(warm));

  // Removal takes equipment off the list: with its space, or with its definition.
  space.remove();
  // Only Sink was put in the space, so Shower stays listed until the definition both share is
  // removed.
  EXPECT_FALSE(f.equipment[0].getImpl()->workspace());
  EXPECT_EQ(namesOf(f.connections.waterUseEquipment()), (std::vector<std::string>{"Shower"}));
  f.definition.remove();
  EXPECT_FALSE(f.equipment[1].getImpl()->workspace());
  EXPECT_TRUE(f.connections.waterUseEquipment().empty());
}
