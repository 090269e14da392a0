#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/translators/ModelMerger.hpp>
#include <roriruveru/model/site/Site.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>

#include "sdk/model/GeometryFixture.hpp"

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::model;

namespace {

bool anyMessageHas(const std::vector<LogMessage>& messages, const std::string& text) {
  return std::any_of(messages.begin(), messages.end(),
                     [&](const LogMessage& m) { return m.logMessage().find(text) != std::string::npos; });
}

}  // namespace

TEST(ModelMergerTest, suggestsPairsByHandleThenByName) {
  test::SmallBuilding current;
  current.model.getUniqueModelObject<Building>();
  // A copy with its own handles pairs by name; one with the same handles by handle.
  for (const bool keepHandles : {true, false}) {
    const Model incoming = current.model.clone(keepHandles);
    incoming.getModelObjectByName<Space>("East Room")->setName("Renamed Room");
    const auto map = ModelMerger().suggestHandleMapping(current.model, incoming);
    const auto east = map.find(current.east.handle());
    EXPECT_EQ(east != map.end(), keepHandles);
    ASSERT_TRUE(map.count(current.west.handle()));
    EXPECT_EQ(map.at(current.west.handle()), incoming.getModelObjectByName<Space>("West Room")->handle());
    const auto building = current.model.getUniqueModelObject<Building>();
    ASSERT_TRUE(map.count(building.handle()));
    EXPECT_EQ(map.at(building.handle()), incoming.getUniqueModelObject<Building>().handle());
  }
}

TEST(ModelMergerTest, pairedObjectsTakeNewGeometryAndUnpairedOnesGo) {
  test::SmallBuilding current;
  current.west.setXOrigin(0.0);
  Model incoming = current.model.clone(false);
  const auto map = ModelMerger().suggestHandleMapping(current.model, incoming);
  // The edit: the west room is renamed and its floor moved, the east room is
  // gone, and a new room with a new story arrives.
  auto west = *incoming.getModelObjectByName<Space>("West Room");
  west.setName("West Office");
  auto floor = *incoming.getModelObjectByName<Surface>("West Floor");
  floor.setVertices({{0, 12, 0}, {12, 12, 0}, {12, 0, 0}, {0, 0, 0}});
  incoming.getModelObjectByName<Space>("East Room")->remove();
  BuildingStory upper(incoming);
  upper.setName("Level 2");
  Space attic(incoming);
  attic.setName("Attic");
  attic.setBuildingStory(upper);
  test::addBox(incoming, attic, "Attic", 0, 10, 0, 10, 2);
  // A construction the current model does not have comes along by copy.
  StandardOpaqueMaterial layer(incoming);
  layer.setName("Clay");
  Construction clay(incoming);
  clay.setName("Clay Roof");
  clay.insertLayer(0, layer);
  incoming.getModelObjectByName<Surface>("Attic Roof")->setConstruction(clay);

  ModelMerger merger;
  merger.mergeModels(current.model, incoming, map);
  EXPECT_TRUE(merger.errors().empty());

  const auto spaces = current.model.getConcreteModelObjects<Space>();
  ASSERT_EQ(spaces.size(), 2u);
  // The paired room keeps its handle and takes the new name and geometry.
  EXPECT_EQ(current.west.nameString(), "West Office");
  EXPECT_EQ(current.westSurfaces[0].vertices()[1].x, 12.0);
  EXPECT_EQ(current.west.surfaces().size(), 6u);
  ASSERT_TRUE(current.window->surface());
  EXPECT_EQ(current.window->surface()->handle(), current.westSurfaces[2].handle());
  EXPECT_FALSE(current.model.getModelObjectByName<Space>("East Room"));
  const auto newAttic = current.model.getModelObjectByName<Space>("Attic");
  ASSERT_TRUE(newAttic);
  EXPECT_EQ(newAttic->surfaces().size(), 6u);
  ASSERT_TRUE(newAttic->buildingStory());
  EXPECT_EQ(newAttic->buildingStory()->nameString(), "Level 2");
  const auto roof = current.model.getModelObjectByName<Surface>("Attic Roof");
  ASSERT_TRUE(roof && roof->construction());
  EXPECT_EQ(roof->construction()->nameString(), "Clay Roof");
  EXPECT_EQ(roof->construction()->model(), current.model);
  EXPECT_EQ(current.model.getConcreteModelObjects<Construction>().size(), 1u);
  EXPECT_TRUE(current.model.getModelObjectByName<StandardOpaqueMaterial>("Clay"));
  // The thermal zone stays, whatever the map says.
  EXPECT_EQ(current.zone.spaces().size(), 1u);
}

TEST(ModelMergerTest, emptyModelChangesNothingAndWarns) {
  test::SmallBuilding current;
  const auto before = current.model.numObjects();
  ModelMerger merger;
  merger.mergeModels(current.model, Model(), {{current.west.handle(), createUUID()}});
  EXPECT_EQ(current.model.numObjects(), before);
  EXPECT_EQ(current.model.getConcreteModelObjects<Space>().size(), 2u);
  EXPECT_TRUE(anyMessageHas(merger.warnings(), "no spaces or surfaces"));
}

TEST(ModelMergerTest, onlyAPairWhoseNewObjectIsMissingWarnsAndItNamesTheObject) {
  test::SmallBuilding current;
  const Model incoming = current.model.clone(true);
  auto map = ModelMerger().suggestHandleMapping(current.model, incoming);
  // A pair whose open side is unknown (an editor's handle for what it drew)
  // and one that names nothing at all are no fault.
  map[createUUID()] = current.west.handle();
  map[createUUID()] = createUUID();
  map[current.east.handle()] = createUUID();
  ModelMerger merger;
  merger.mergeModels(current.model, incoming, map);
  ASSERT_EQ(merger.warnings().size(), 1u);
  const std::string warning = merger.warnings().front().logMessage();
  EXPECT_NE(warning.find("Space 'East Room'"), std::string::npos) << warning;
  EXPECT_EQ(warning.find("VT:"), std::string::npos) << warning;
  EXPECT_EQ(warning.find(toString(current.east.handle())), std::string::npos) << warning;
  // The bad pair of the east room leaves it unpaired: it is removed and the
  // incoming one added in its place.
  EXPECT_EQ(current.model.getConcreteModelObjects<Space>().size(), 2u);
  EXPECT_TRUE(current.model.getModelObjectByName<Space>("East Room"));
  EXPECT_EQ(current.model.getConcreteModelObjects<Surface>().size(), 12u);
}

TEST(ModelMergerTest, newlyDrawnObjectsMergeWithoutAWarning) {
  test::SmallBuilding current;
  Model incoming = current.model.clone(true);
  auto map = ModelMerger().suggestHandleMapping(current.model, incoming);
  Space drawn(incoming);
  drawn.setName("Drawn Room");
  drawn.setBuildingStory(*incoming.getModelObjectByName<BuildingStory>(current.story.nameString()));
  test::addBox(incoming, drawn, "Drawn", 20, 30, 0, 10, 3);
  // The editor pairs each drawn object with a handle the open model never had.
  map[createUUID()] = drawn.handle();
  for (const auto& surface : drawn.surfaces()) {
    map[createUUID()] = surface.handle();
  }
  ModelMerger merger;
  merger.mergeModels(current.model, incoming, map);
  EXPECT_TRUE(merger.warnings().empty()) << merger.warnings().front().logMessage();
  EXPECT_TRUE(merger.errors().empty());
  const auto merged = current.model.getModelObjectByName<Space>("Drawn Room");
  ASSERT_TRUE(merged);
  EXPECT_EQ(merged->surfaces().size(), 6u);
  EXPECT_EQ(current.model.getConcreteModelObjects<Space>().size(), 3u);
}
