/*
 * Sends a building through a scene and its JSON text into a new model, then merges that model back
 * into the one it came from. The translator's handle map links the two models, and the merge
 * relies on it to keep existing objects. A second test damages one geometry at a time and expects
 * no model at all.
 */
#include <roriruveru/model/translators/ModelMerger.hpp>
#include <roriruveru/model/translators/ThreeJSForwardTranslator.hpp>
#include <roriruveru/model/translators/ThreeJSReverseTranslator.hpp>

#include "sdk/model/GeometryFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace vantora;
using namespace vantora::model;

TEST(ThreeJSReverseTranslatorTest, sceneOfAModelGivesTheModelBack) {
  test::SmallBuilding building;
  const auto text = ThreeJSForwardTranslator().modelToThreeJS(building.model, true).toJSON(false);
  const auto scene = ThreeScene::load(text);
  ASSERT_TRUE(scene);

  ThreeJSReverseTranslator translator;
  const auto model = translator.modelFromThreeJS(*scene);
  ASSERT_TRUE(model);
  EXPECT_TRUE(translator.errors().empty());
  EXPECT_TRUE(translator.warnings().empty());

  EXPECT_EQ(model->getConcreteModelObjects<Space>().size(), 2u);
  EXPECT_EQ(model->getConcreteModelObjects<Surface>().size(), 12u);
  EXPECT_EQ(model->getConcreteModelObjects<ThermalZone>().size(), 1u);
  EXPECT_EQ(model->getConcreteModelObjects<BuildingStory>().size(), 1u);

  // The wall comes back whole, its window in it; vertices in model coordinates.
  const auto wall = model->getModelObjectByName<Surface>("West South Wall");
  ASSERT_TRUE(wall);
  // The scene draws this wall with a hole, an area of 28. Getting 30 back means the outline was
  // rebuilt without the hole and the window was attached as a subsurface.
  EXPECT_NEAR(wall->grossArea(), 30.0, 1e-6);
  EXPECT_EQ(wall->surfaceType(), "Wall");
  for (const auto& v : wall->vertices()) {
    EXPECT_NEAR(v.y, 0.0, 1e-9);
  }
  ASSERT_EQ(wall->subSurfaces().size(), 1u);
  EXPECT_EQ(wall->subSurfaces()[0].nameString(), "West Window");
  EXPECT_NEAR(wall->subSurfaces()[0].grossArea(), 2.0, 1e-6);
  // Outward normals survive: the floor still faces down.
  const auto floor = model->getModelObjectByName<Surface>("West Floor");
  ASSERT_TRUE(floor && floor->outwardNormal());
  EXPECT_NEAR(floor->outwardNormal()->z, -1.0, 1e-9);

  const auto shared = model->getModelObjectByName<Surface>("West East Wall");
  ASSERT_TRUE(shared && shared->adjacentSurface());
  EXPECT_EQ(shared->adjacentSurface()->nameString(), "East West Wall");

  const auto space = model->getModelObjectByName<Space>("West Room");
  ASSERT_TRUE(space && space->thermalZone() && space->spaceType() && space->buildingStory());
  EXPECT_EQ(space->thermalZone()->nameString(), "Zone 1");
  EXPECT_EQ(space->spaceType()->nameString(), "Office");

  // The map pairs the open model's handles with the new objects.
  const auto map = translator.handleMapping();
  // Keys are handles of the open model and values are handles of the new one, the direction the
  // merger takes them in.
  EXPECT_EQ(map.at(building.west.handle()), space->handle());
  EXPECT_EQ(map.at(building.westSurfaces[2].handle()), wall->handle());
  EXPECT_EQ(map.at(building.zone.handle()), space->thermalZone()->handle());

  // Merged back with that map, the open model keeps its objects.
  ModelMerger merger;
  // The merge changes the open model in place. Still counting 12 surfaces, not 24, shows that they
  // were paired and not added again.
  merger.mergeModels(building.model, *model, map);
  EXPECT_TRUE(merger.warnings().empty());
  EXPECT_EQ(building.model.getConcreteModelObjects<Surface>().size(), 12u);
  EXPECT_EQ(building.westSurfaces[2].nameString(), "West South Wall");
  EXPECT_EQ(building.window->surface()->handle(), building.westSurfaces[2].handle());
}

TEST(ThreeJSReverseTranslatorTest, brokenGeometryGivesNoModel) {
  test::SmallBuilding building;
  const auto scene = ThreeJSForwardTranslator().modelToThreeJS(building.model, true);
  // In order: one coordinate is NaN, three corners lie on one line, and six numbers make only two
  // corners.
  const std::vector<std::pair<std::string, std::vector<double>>> broken = {
    {"not a number", {0, 0, 0, 1, 0, 0, 1, std::nan(""), 0}},
    {"no area", {0, 0, 0, 1, 0, 0, 2, 0, 0}},
    {"half a triangle", {0, 0, 0, 1, 0, 0}},
  };
  for (const auto& [what, positions] : broken) {
    SCOPED_TRACE(what);
    auto geometries = scene.geometries();
    // The list is a copy, so the original scene stays whole for the next case. The error is
    // expected to name the first object, which relies on that object using the first geometry.
    geometries[0].positions = positions;
    const ThreeScene bad(scene.metadata(), geometries, scene.materials(), scene.objects());
    ThreeJSReverseTranslator translator;
    // One bad geometry refuses the whole scene, though the others are intact. The map must be
    // empty as well, so no pairs are left that point to a model nobody received.
    EXPECT_FALSE(translator.modelFromThreeJS(bad));
    ASSERT_EQ(translator.errors().size(), 1u);
    EXPECT_NE(translator.errors()[0].logMessage().find(scene.objects()[0].name), std::string::npos);
    EXPECT_TRUE(translator.handleMapping().empty());
  }
}
