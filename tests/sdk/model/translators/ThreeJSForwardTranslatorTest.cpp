/*
 * Draws a small building as a scene and checks the result as objects, as JSON text and after
 * loading that text again. Two helpers find an object by name and add up the area of its
 * triangles, so openings can be checked by area without fixing how a wall is split. Further tests
 * cover an empty model, a surface without a plane, optional result entries and the lookup of
 * geometries by uuid. The expected numbers depend on the shared building fixture.
 */
#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/translators/ThreeJSForwardTranslator.hpp>
#include <roriruveru/core/Json.hpp>

#include "sdk/model/GeometryFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace vantora;
using namespace vantora::model;

namespace {

// Returns the first object of that name, or null. The pointer leads into the scene's own list, so
// the scene must outlive it; never pass a temporary scene and keep the result.
const ThreeSceneObject* objectNamed(const ThreeScene& scene, const std::string& name) {
  for (const auto& object : scene.objects()) {
    if (object.name == name) {
      return &object;
    }
  }
  return nullptr;
}

// Expects unindexed positions, nine numbers to a triangle, and adds half the length of the cross
// product of two sides. For (0,0,0), (1,0,0), (0,1,0) the product is (0,0,1) and the area 0.5.
// Turning the axes for drawing doesn't change the sum.
double drawnArea(const ThreeGeometry& geometry) {
  double total = 0;
  const auto& p = geometry.positions;
  // Written as i + 8 < size so that an empty list is not subtracted from, which would wrap the
  // unsigned size. Numbers left over after the last full triangle are ignored.
  for (std::size_t i = 0; i + 8 < p.size(); i += 9) {
    const double ax = p[i + 3] - p[i], ay = p[i + 4] - p[i + 1], az = p[i + 5] - p[i + 2];
    const double bx = p[i + 6] - p[i], by = p[i + 7] - p[i + 1], bz = p[i + 8] - p[i + 2];
    const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
    total += std::sqrt(cx * cx + cy * cy + cz * cz) / 2;
  }
  return total;
}

}  // namespace

TEST(ThreeJSForwardTranslatorTest, drawsEverySurfaceWithItsOpeningsCutOut) {
  test::SmallBuilding building;
  // Collects each reported progress value. The checks below want it to start at 0, end at 100 and
  // never fall back; repeated values are allowed.
  std::vector<double> heard;
  ThreeJSForwardTranslator translator;
  const ThreeScene scene = translator.modelToThreeJS(building.model, true, [&](double p) { heard.push_back(p); });

  EXPECT_EQ(scene.objects().size(), 13u);  // 12 surfaces and the window
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), 0.0);
  EXPECT_EQ(heard.back(), 100.0);
  EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));

  const auto* wall = objectNamed(scene, "West South Wall");
  ASSERT_TRUE(wall);
  // The wall is 10 x 3 and the window takes 2 out of it, so 28 is drawn. A window drawn over an
  // uncut wall would leave 30 here.
  EXPECT_NEAR(drawnArea(*scene.geometry(wall->geometryUuid)), 30.0 - 2.0, 1e-6);
  // Without triangulation the wall is drawn whole.
  const ThreeScene whole = ThreeJSForwardTranslator().modelToThreeJS(building.model, false);
  EXPECT_NEAR(drawnArea(*whole.geometry(objectNamed(whole, "West South Wall")->geometryUuid)), 30.0, 1e-6);

  // The model's (X, Y, Z) is drawn at (X, Z, -Y): the roof at height 3 has y = 3.
  const auto& roof = scene.geometry(objectNamed(scene, "West Roof")->geometryUuid)->positions;
  // Starting at 1 with a step of 3 visits each corner's y, and the next number is its z. That z is
  // the model's Y negated, so it can't be above 0 for a building that lies at Y of 0 or more.
  for (std::size_t i = 1; i < roof.size(); i += 3) {
    EXPECT_DOUBLE_EQ(roof[i], 3.0);
    EXPECT_LE(roof[i + 1], 0.0);
  }

  const auto& d = wall->userData;
  EXPECT_EQ(d.handle, toString(building.westSurfaces[2].handle()));
  EXPECT_EQ(d.surfaceType, "Wall");
  EXPECT_EQ(d.surfaceTypeMaterialName, "Wall");
  EXPECT_EQ(d.spaceName, "West Room");
  EXPECT_EQ(d.thermalZoneName, "Zone 1");
  EXPECT_EQ(d.spaceTypeName, "Office");
  EXPECT_EQ(d.buildingStoryName, "Level 1");
  EXPECT_EQ(d.outsideBoundaryCondition, "Outdoors");
  EXPECT_EQ(d.boundaryMaterialName, "Boundary_Outdoors_SunWind");

  // A wall between two rooms names its counterpart on the other side, and its boundary material
  // carries no sun or wind ending, unlike the outdoor wall above.
  const auto& shared = objectNamed(scene, "West East Wall")->userData;
  EXPECT_EQ(shared.outsideBoundaryCondition, "Surface");
  EXPECT_EQ(shared.outsideBoundaryConditionObjectName, "East West Wall");
  EXPECT_TRUE(shared.coincidentWithOutsideObject);
  EXPECT_EQ(shared.boundaryMaterialName, "Boundary_Surface");

  // For a window, the surface name is that of the wall holding it, and the space is the one that
  // wall belongs to.
  const auto& window = objectNamed(scene, "West Window")->userData;
  EXPECT_EQ(window.surfaceType, "FixedWindow");
  EXPECT_EQ(window.surfaceName, "West South Wall");
  EXPECT_EQ(window.spaceName, "West Room");

  // Every material a surface names is in the scene.
  std::set<std::string> materials;
  for (const auto& m : scene.materials()) {
    materials.insert(m.name);
  }
  for (const auto& object : scene.objects()) {
    for (const auto* name : {&object.userData.surfaceTypeMaterialName, &object.userData.boundaryMaterialName,
                             &object.userData.thermalZoneMaterialName, &object.userData.spaceTypeMaterialName,
                             &object.userData.buildingStoryMaterialName}) {
      EXPECT_TRUE(materials.count(*name)) << *name;
      EXPECT_TRUE(materials.count(object.userData.surfaceTypeMaterialName + "_Int"));
    }
  }
  EXPECT_TRUE(materials.count("NormalMaterial") && materials.count("NormalMaterial_Int"));

  // The box is given in model axes, not drawn ones: the building spans 20 x 10 x 3, so its middle
  // is (10, 5, 1.5), with the height in Z. The radius is half the diagonal, the root of 509 over
  // 2, or about 11.28.
  const auto& box = scene.metadata().boundingBox;
  EXPECT_DOUBLE_EQ(box.lookAtX, 10.0);
  EXPECT_DOUBLE_EQ(box.lookAtY, 5.0);
  EXPECT_DOUBLE_EQ(box.lookAtZ, 1.5);
  EXPECT_NEAR(box.lookAtR, std::sqrt(400.0 + 100.0 + 9.0) / 2, 1e-9);
  EXPECT_EQ(scene.metadata().buildingStoryNames, std::vector<std::string>{"Level 1"});
}

TEST(ThreeJSForwardTranslatorTest, sceneTextHasThePreviewPagesKeys) {
  test::SmallBuilding building;
  building.model.getUniqueModelObject<Building>().setNorthAxis(30.0);
  const ThreeScene scene = ThreeJSForwardTranslator().modelToThreeJS(building.model, true);
  // Compact and indented text must parse to the same keys, so the whole set of checks runs on
  // both.
  for (const bool pretty : {false, true}) {
    const auto root = parseJson(scene.toJSON(pretty));
    ASSERT_TRUE(root);
    const auto& metadata = (*root)["metadata"];
    for (const char* key : {"lookAtX", "lookAtY", "lookAtZ", "lookAtR"}) {
      EXPECT_TRUE(metadata["boundingBox"][key].isNumeric()) << key;
    }
    EXPECT_EQ(metadata["northAxis"].asDouble(), 30.0);
    EXPECT_EQ(metadata["buildingStoryNames"][0].asString(), "Level 1");
    EXPECT_TRUE(metadata["modelObjectMetadata"].isArray());
    EXPECT_EQ(metadata["modelObjectMetadata"][0]["iddObjectType"].asString(), "VT:BuildingStory");
    EXPECT_TRUE(metadata["variables"].isArray() && metadata["variables"].empty());
    EXPECT_TRUE((*root)["variables"].isArray() && (*root)["variables"].empty());
    EXPECT_TRUE((*root)["times"].isArray() && (*root)["times"].empty());
    EXPECT_TRUE((*root)["materials"].isArray());

    // The meshes sit two levels down, inside the first child of the root object. There is one for
    // each of the 12 surfaces and one for the window.
    const auto& meshes = (*root)["object"]["children"][0]["children"];
    ASSERT_EQ(meshes.size(), 13u);
    const auto& userData = meshes[0]["userData"];
    for (const char* key :
         {"handle", "name", "surfaceType", "surfaceTypeMaterialName", "boundaryMaterialName",
          "constructionMaterialName", "thermalZoneMaterialName", "spaceTypeMaterialName", "buildingStoryMaterialName",
          "spaceName", "spaceTypeName", "thermalZoneName", "buildingStoryName", "constructionName",
          "outsideBoundaryCondition", "outsideBoundaryConditionObjectHandle", "sunExposure", "windExposure"}) {
      // A missing key reads as null, which is not a string, so this fails for an absent key but
      // accepts an empty text.
      EXPECT_TRUE(userData[key].isString()) << key;
    }
    EXPECT_TRUE(userData["coincidentWithOutsideObject"].isBool());
    EXPECT_TRUE(userData["airLoopHVACNames"].isArray());
    EXPECT_TRUE(userData["variables"].isArray());
  }

  // The text reads back as the same scene.
  const auto again = ThreeScene::load(scene.toJSON(false));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->toJSON(true), scene.toJSON(true));
}

TEST(ThreeJSForwardTranslatorTest, emptyModelGivesAnEmptySceneThatStillFrames) {
  const ThreeScene scene = ThreeJSForwardTranslator().modelToThreeJS(Model(), true);
  EXPECT_TRUE(scene.objects().empty());
  // With no surfaces there are no extents to measure, yet the radius must stay above zero for a
  // camera distance to be derived from it.
  EXPECT_GT(scene.metadata().boundingBox.lookAtR, 0.0);
  EXPECT_TRUE(parseJson(scene.toJSON()));
}

TEST(ThreeJSForwardTranslatorTest, brokenSurfaceIsSkippedWithAWarning) {
  test::SmallBuilding building;
  // A surface whose corners lie on one line has no plane.
  building.westSurfaces[0].setVertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  ThreeJSForwardTranslator translator;
  const ThreeScene scene = translator.modelToThreeJS(building.model, true);
  // Only the broken floor is left out, and the scene is still returned. The single warning has to
  // name the surface, so that a user can find it.
  EXPECT_EQ(objectNamed(scene, "West Floor"), nullptr);
  ASSERT_EQ(translator.warnings().size(), 1u);
  EXPECT_NE(translator.warnings()[0].logMessage().find("West Floor"), std::string::npos);
}

TEST(ThreeJSForwardTranslatorTest, aSurfacesResultEntriesReadBack) {
  ThreeSceneObject object;
  object.uuid = "o";
  object.geometryUuid = "g";
  // The second entry leaves both optional fields unset. They must come back unset, not as index 0
  // or an empty name, which would read as real values.
  object.userData.variables = {{"Surface Inside Temperature", 3, std::string("WALL 1")},
                               {"Surface Outside Temperature", std::nullopt, std::nullopt}};
  ThreeGeometry geometry;
  geometry.uuid = "g";
  const ThreeScene scene({}, {geometry}, {}, {object});
  const auto again = ThreeScene::load(scene.toJSON(false));
  ASSERT_TRUE(again);
  ASSERT_EQ(again->objects().size(), 1u);
  const auto& variables = again->objects().front().userData.variables;
  ASSERT_EQ(variables.size(), 2u);
  EXPECT_EQ(variables[0].name, "Surface Inside Temperature");
  EXPECT_EQ(variables[0].valueIndex, 3);
  EXPECT_EQ(variables[0].keyName, std::optional<std::string>("WALL 1"));
  EXPECT_EQ(variables[1].valueIndex, std::nullopt);
  EXPECT_EQ(variables[1].keyName, std::nullopt);
  EXPECT_EQ(again->toJSON(true), scene.toJSON(true));
}

TEST(ThreeJSForwardTranslatorTest, geometryLookupFindsEachMeshsOwnGeometryInCopiesToo) {
  test::SmallBuilding building;
  const ThreeScene scene = ThreeJSForwardTranslator().modelToThreeJS(building.model, true);
  // The copy is taken to show that its lookup doesn't lead back into the scene it was made from.
  const ThreeScene copy = scene;  // NOLINT(performance-unnecessary-copy-initialization)
  for (const ThreeScene* s : {&scene, &copy}) {
    for (const auto& object : s->objects()) {
      const ThreeGeometry* geometry = s->geometry(object.geometryUuid);
      ASSERT_NE(geometry, nullptr) << object.name;
      EXPECT_EQ(geometry->uuid, object.geometryUuid);
      // The uuid alone would match in either scene, since copies hold equal data. Checking that
      // the address falls inside this scene's own list catches a lookup that still points into the
      // other one.
      EXPECT_GE(geometry, s->geometries().data());
      EXPECT_LT(geometry, s->geometries().data() + s->geometries().size());
    }
  }
  EXPECT_EQ(scene.geometry("no such geometry"), nullptr);

  // Two geometries with one uuid are told apart by their positions: the first holds 1.0 and the
  // second none. The lookup must give the first.
  ThreeGeometry first;
  first.uuid = "same";
  first.positions = {1.0};
  ThreeGeometry second;
  second.uuid = "same";
  const ThreeScene twice({}, {first, second}, {}, {});
  ASSERT_NE(twice.geometry("same"), nullptr);
  EXPECT_EQ(twice.geometry("same")->positions, std::vector<double>{1.0});
}
