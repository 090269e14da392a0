// A space's floor area and the load figures a measure reads beside it: its
// own loads and its space type's, given every way a definition can give them.

#include "sdk/model/GeometryFixture.hpp"

#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/loads/ElectricEquipment.hpp>
#include <roriruveru/model/loads/ElectricEquipmentDefinition.hpp>
#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/loads/LightsDefinition.hpp>
#include <roriruveru/model/loads/Luminaire.hpp>
#include <roriruveru/model/loads/LuminaireDefinition.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/loads/PeopleDefinition.hpp>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::model;

namespace {

using test::addBox;
using test::SmallBuilding;

// Each floor figure is summed from the surfaces assigned to a space, so adding a surface to one
// room must leave its neighbour's area alone.
TEST(SpaceFiguresTest, floorAreaSumsTheSpacesFloorsAndNothingElse) {
  SmallBuilding building;
  EXPECT_DOUBLE_EQ(building.west.floorArea(), 100.0);
  // A mezzanine's floor counts as well.
  Surface mezzanine({{0, 5, 1.5}, {5, 5, 1.5}, {5, 0, 1.5}, {0, 0, 1.5}}, building.model);
  // Seen from above the corners run clockwise, so the normal points down and the new surface is
  // typed as a floor. Were it typed otherwise, its 5 by 5 m would not turn 100 m2 into 125.
  ASSERT_EQ(mezzanine.surfaceType(), "Floor");
  mezzanine.setSpace(building.west);
  EXPECT_DOUBLE_EQ(building.west.floorArea(), 125.0);
  EXPECT_DOUBLE_EQ(building.east.floorArea(), 100.0);

  // With no surfaces the area is zero. The ratios then come back as empty optionals instead of a
  // division by zero.
  Space empty(building.model);
  EXPECT_EQ(empty.floorArea(), 0.0);
  EXPECT_FALSE(empty.lightingPowerPerFloorArea());
  EXPECT_FALSE(empty.peoplePerFloorArea());
  EXPECT_FALSE(empty.floorAreaPerPerson()) << "nobody in it";
}

// The west room (100 m2) holds its space type's loads and its own.
TEST(SpaceFiguresTest, loadsOfTheSpaceAndItsTypeAreWorkedOutForTheSpace) {
  SmallBuilding building;
  Model& model = building.model;

  // The people come first because the lights given per person depend on the full head count: 100
  // m2 times 0.1 makes 10, 100 m2 over 20 makes 5, and 2 people times a multiplier of 2 makes 4.
  PeopleDefinition perArea(model);
  ASSERT_TRUE(perArea.setPeopleperSpaceFloorArea(0.1));
  People(perArea).setSpaceType(building.spaceType);  // 10 people
  PeopleDefinition areaPerPerson(model);
  ASSERT_TRUE(areaPerPerson.setSpaceFloorAreaperPerson(20.0));
  People(areaPerPerson).setSpace(building.west);  // 5 more
  PeopleDefinition counted(model);
  ASSERT_TRUE(counted.setNumberofPeople(2.0));
  People twice(counted);
  ASSERT_TRUE(twice.setMultiplier(2.0));
  twice.setSpace(building.west);  // 4 more

  LightsDefinition lightsPerArea(model);
  ASSERT_TRUE(lightsPerArea.setWattsperSpaceFloorArea(8.0));
  Lights(lightsPerArea).setSpaceType(building.spaceType);  // 800 W
  LightsDefinition lightsPerPerson(model);
  ASSERT_TRUE(lightsPerPerson.setWattsperPerson(10.0));
  // 10 W for each of the 19 people, including the 10 who come from the space type.
  Lights(lightsPerPerson).setSpace(building.west);  // 190 W
  LuminaireDefinition lamp(model);
  ASSERT_TRUE(lamp.setLightingPower(60.0));
  Luminaire(lamp).setSpace(building.west);  // 60 W

  ElectricEquipmentDefinition plugs(model);
  ASSERT_TRUE(plugs.setDesignLevel(500.0));
  ElectricEquipment threeTimes(plugs);
  ASSERT_TRUE(threeTimes.setMultiplier(3.0));
  threeTimes.setSpace(building.west);  // 1500 W

  const Space& west = building.west;
  // 10 + 5 + 4 people; the lights below add up as 800 + 190 + 60 W.
  EXPECT_DOUBLE_EQ(west.numberOfPeople(), 19.0);
  EXPECT_DOUBLE_EQ(west.lightingPower(), 1050.0);
  EXPECT_DOUBLE_EQ(west.electricEquipmentPower(), 1500.0);
  // The fallback of -1 can't equal a real ratio, so an empty optional shows up as a failed
  // comparison.
  EXPECT_DOUBLE_EQ(west.peoplePerFloorArea().value_or(-1), 0.19);
  EXPECT_DOUBLE_EQ(west.floorAreaPerPerson().value_or(-1), 100.0 / 19.0);
  EXPECT_DOUBLE_EQ(west.lightingPowerPerFloorArea().value_or(-1), 10.5);
  EXPECT_DOUBLE_EQ(west.lightingPowerPerPerson().value_or(-1), 1050.0 / 19.0);
  EXPECT_DOUBLE_EQ(west.electricEquipmentPowerPerFloorArea().value_or(-1), 15.0);
  EXPECT_DOUBLE_EQ(west.electricEquipmentPowerPerPerson().value_or(-1), 1500.0 / 19.0);

  // The east room shares only the space type's loads.
  EXPECT_DOUBLE_EQ(building.east.numberOfPeople(), 10.0);
  EXPECT_DOUBLE_EQ(building.east.lightingPowerPerFloorArea().value_or(-1), 8.0);
  EXPECT_DOUBLE_EQ(building.east.electricEquipmentPower(), 0.0);

  // Changing the definition's way changes the figures at once.
  ASSERT_TRUE(lightsPerArea.setLightingLevel(400.0));
  EXPECT_DOUBLE_EQ(building.east.lightingPower(), 400.0);
}

// The space names no type, so the lights can only reach it through the building's type. The box
// covers 5 by 4 m, and 20 m2 times 12 W gives 240 W.
TEST(SpaceFiguresTest, aSpaceWithoutATypeOfItsOwnCountsTheBuildingsType) {
  Model model;
  Space space(model);
  addBox(model, space, "Box", 0, 5, 0, 4, 3);
  SpaceType office(model);
  ASSERT_TRUE(model.getUniqueModelObject<Building>().setSpaceType(office));
  LightsDefinition definition(model);
  ASSERT_TRUE(definition.setWattsperSpaceFloorArea(12.0));
  Lights(definition).setSpaceType(office);
  EXPECT_DOUBLE_EQ(space.lightingPower(), 240.0);
  EXPECT_DOUBLE_EQ(space.lightingPowerPerFloorArea().value_or(-1), 12.0);
}

}  // namespace
