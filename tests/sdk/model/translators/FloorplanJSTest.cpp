/*
 * Takes floor plan JSON in both directions. One plan text, built by a helper, is loaded, turned
 * into a scene and then into a model, whose areas, neighbours and names are checked against
 * numbers worked out from the drawing. The other way, a model's objects are written into a plan
 * several times over to see which entries survive. Some tests edit the helper's text by searching
 * it for exact fragments, so a change of spacing or key order there breaks them.
 */
#include <roriruveru/model/translators/FloorplanJSForwardTranslator.hpp>
#include <roriruveru/model/translators/ThreeJSReverseTranslator.hpp>
#include <roriruveru/core/Json.hpp>
#include <roriruveru/core/geometry/FloorplanJS.hpp>
#include "support/BuildPaths.hpp"

#include "sdk/model/GeometryFixture.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace vantora;
using namespace vantora::model;

namespace {

// Two rooms on one story: A is 10 x 10, B is 10 x 5 against the lower half
// of A's east side, so A's east wall breaks at B's corner. A window sits in
// the middle of A's south side.
std::string twoRoomPlan(const std::string& units = "si") {
  // The raw string stops at the units value and starts again after it, so the argument is pasted
  // in unescaped. The two faces share no edge: e2 runs the full 10 of A's east side, while e8
  // covers only y from 0 to 5 on the same line. The window's alpha of 0.5 on e1 puts it at x = 5.
  return R"({
  "version": "1.0",
  "project": {"config": {"units": ")" + units + R"(", "north_axis": 20}, "map": {"latitude": 47.5, "longitude": -122.3}},
  "stories": [{
    "id": "1", "name": "Ground", "handle": "", "floor_to_ceiling_height": 3,
    "geometry": {
      "id": "2",
      "vertices": [{"id": "v1", "x": 0, "y": 0}, {"id": "v2", "x": 10, "y": 0}, {"id": "v3", "x": 10, "y": 10},
                   {"id": "v4", "x": 0, "y": 10}, {"id": "v5", "x": 20, "y": 0}, {"id": "v6", "x": 20, "y": 5},
                   {"id": "v7", "x": 10, "y": 5}],
      "edges": [{"id": "e1", "vertex_ids": ["v1", "v2"]}, {"id": "e2", "vertex_ids": ["v2", "v3"]},
                {"id": "e3", "vertex_ids": ["v3", "v4"]}, {"id": "e4", "vertex_ids": ["v4", "v1"]},
                {"id": "e5", "vertex_ids": ["v2", "v5"]}, {"id": "e6", "vertex_ids": ["v5", "v6"]},
                {"id": "e7", "vertex_ids": ["v6", "v7"]}, {"id": "e8", "vertex_ids": ["v7", "v2"]}],
      "faces": [{"id": "f1", "edge_ids": ["e1", "e2", "e3", "e4"], "edge_order": [1, 1, 1, 1]},
                {"id": "f2", "edge_ids": ["e5", "e6", "e7", "e8"], "edge_order": [1, 1, 1, 1]}]
    },
    "spaces": [{"id": "s1", "name": "Room A", "face_id": "f1", "thermal_zone_id": "z1"},
               {"id": "s2", "name": "Room B", "face_id": "f2"}],
    "windows": [{"window_definition_id": "w1", "edge_id": "e1", "alpha": 0.5}]
  }],
  "thermal_zones": [{"id": "z1", "name": "Zone A"}],
  "window_definitions": [{"id": "w1", "name": "Strip", "width": 2, "height": 1, "sill_height": 1}]
})";
}

}  // namespace

TEST(FloorplanJSTest, loadRefusesWhatIsNoPlan) {
  std::string deep = "{\"stories\": [";
  for (int i = 0; i < 40; ++i) {
    deep += "[";
  }
  // A hand-edited plan: its first face walks its second edge as told by `order`.
  const auto withEdgeOrder = [](const std::string& order) {
    std::string plan = twoRoomPlan();
    // Only the first match is replaced, and f1 comes before f2 in the text, so f2 stays valid. The
    // value goes in bare: 2 gives [1, 2, 1, 1], while a quoted 1 gives a JSON string.
    const std::string walk = R"("edge_order": [1, 1, 1, 1])";
    return plan.replace(plan.find(walk), walk.size(), R"("edge_order": [1, )" + order + ", 1, 1]");
  };
  const std::vector<std::pair<std::string, std::string>> bad = {
    {"an edge order beyond any integer", withEdgeOrder("99999999999")},
    {"an edge order neither 0 nor 1", withEdgeOrder("2")},
    {"an edge order as text", withEdgeOrder("\"1\"")},
    {"not JSON", "{\"stories\": ["},
    {"a list", "[]"},
    {"stories not a list", R"({"stories": {}})"},
    {"a story not an object", R"({"stories": [3]})"},
    {"unknown units", R"({"project": {"config": {"units": "metric"}}, "stories": []})"},
    {"faces not a list", R"({"stories": [{"geometry": {"faces": 1}}]})"},
    {"nests too deep", deep},
  };
  for (const auto& [what, text] : bad) {
    EXPECT_FALSE(FloorplanJS::load(text)) << what;
  }
  // The unedited text must load, which shows that the edge order cases above fail for the one
  // value they change.
  const auto plan = FloorplanJS::load(twoRoomPlan());
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->northAxis(), 20.0);
  EXPECT_EQ(plan->latitude(), 47.5);
  EXPECT_EQ(plan->longitude(), -122.3);
  // Written and read again, the plan is the same.
  EXPECT_EQ(FloorplanJS::load(plan->toJSON(true))->toJSON(false), plan->toJSON(false));
}

TEST(FloorplanJSTest, defaultPlanAndSettersKeepToTheSchema) {
  FloorplanJS plan;
  EXPECT_EQ(plan.units(), "si");
  EXPECT_TRUE(plan.setUnits("ip"));
  // A refused unit must leave the earlier one in place, so the value read next is still ip.
  EXPECT_FALSE(plan.setUnits("metric"));
  EXPECT_EQ(plan.units(), "ip");
  plan.setNorthAxis(-15.0);
  EXPECT_EQ(plan.northAxis(), -15.0);

  // A file that can't be opened throws nothing here and only leaves the text empty, hence the
  // assertion on the parsed schema before it is used.
  std::ifstream file(std::string(vantora::test::sourceDir()) + "/sdk/roriruveru/resources/floorplan/floorplan.schema.json");
  std::stringstream text;
  text << file.rdbuf();
  const auto schema = parseJson(text.str());
  ASSERT_TRUE(schema);
  const auto written = parseJson(plan.toJSON());
  ASSERT_TRUE(written);
  // Two loops bound the top-level keys from both sides: no required key may be missing, and no key
  // may be written that the schema doesn't list. Nested objects aren't compared.
  for (const auto& key : (*schema)["required"]) {
    EXPECT_TRUE(written->isMember(key.asString())) << key.asString();
  }
  for (const auto& key : written->getMemberNames()) {
    EXPECT_TRUE((*schema)["properties"].isMember(key)) << key;
  }
  EXPECT_TRUE(FloorplanJS::load(plan.toJSON()));
}

TEST(FloorplanJSTest, planBecomesAModelThroughItsScene) {
  for (const std::string units : {"si", "ip"}) {
    SCOPED_TRACE(units);
    // Lengths in an ip plan are feet and the model is in metres, so lengths scale by 0.3048 and
    // areas by its square: the 10 x 10 floor is 100 in si and 9.290304 in ip.
    const double scale = units == "ip" ? 0.3048 : 1.0;
    const auto plan = FloorplanJS::load(twoRoomPlan(units));
    ASSERT_TRUE(plan);
    const ThreeScene scene = plan->toThreeScene(true);
    ThreeJSReverseTranslator translator;
    const auto model = translator.modelFromThreeJS(scene);
    ASSERT_TRUE(model);
    EXPECT_TRUE(translator.errors().empty());

    const auto roomA = model->getModelObjectByName<Space>("Room A");
    const auto roomB = model->getModelObjectByName<Space>("Room B");
    ASSERT_TRUE(roomA && roomB);
    // A: floor, roof, south, two pieces of east, north, west.
    EXPECT_EQ(roomA->surfaces().size(), 7u);
    EXPECT_EQ(roomB->surfaces().size(), 6u);
    ASSERT_TRUE(roomA->thermalZone());
    EXPECT_EQ(roomA->thermalZone()->nameString(), "Zone A");
    ASSERT_TRUE(roomA->buildingStory());
    EXPECT_EQ(roomA->buildingStory()->nameString(), "Ground");

    // Both are filled in by the loop and checked after it, because the checks inside its
    // conditions would pass unnoticed if no surface met them.
    int shared = 0;
    double floorArea = 0;
    for (const auto& surface : roomA->surfaces()) {
      if (auto other = surface.adjacentSurface()) {
        ++shared;
        EXPECT_EQ(other->space()->nameString(), "Room B");
        // Only the lower 5 of A's east side touches B, so the shared piece is 5 long and 3 high,
        // 15 in si. The upper piece has no neighbour and is not counted.
        EXPECT_NEAR(surface.grossArea(), 5 * 3 * scale * scale, 1e-6);
      }
      if (surface.surfaceType() == "Floor") {
        floorArea = surface.grossArea();
        EXPECT_EQ(surface.outsideBoundaryCondition(), "Ground");
        EXPECT_NEAR(surface.outwardNormal()->z, -1.0, 1e-9);
      }
      if (!surface.subSurfaces().empty()) {
        EXPECT_NEAR(surface.subSurfaces()[0].grossArea(), 2 * scale * scale, 1e-6);
        EXPECT_NEAR(surface.outwardNormal()->y, -1.0, 1e-9);
      }
    }
    EXPECT_EQ(shared, 1);
    EXPECT_NEAR(floorArea, 100 * scale * scale, 1e-6);
    EXPECT_EQ(model->getConcreteModelObjects<SubSurface>().size(), 1u);
  }
}

TEST(FloorplanJSTest, aStoryWithoutNameOrHandleStillMakesItsSpaces) {
  std::string text = twoRoomPlan();
  const std::string named = R"("name": "Ground", )";
  const auto at = text.find(named);
  // Erasing at npos would throw, so a changed fixture stops the test here. The fragment includes
  // its trailing comma and space, which keeps the remaining text valid JSON.
  ASSERT_NE(at, std::string::npos);
  text.erase(at, named.size());
  const auto plan = FloorplanJS::load(text);
  ASSERT_TRUE(plan);
  ThreeJSReverseTranslator translator;
  const auto model = translator.modelFromThreeJS(plan->toThreeScene(true));
  ASSERT_TRUE(model);
  EXPECT_TRUE(model->getModelObjectByName<Space>("Room A"));
  EXPECT_TRUE(model->getModelObjectByName<Space>("Room B"));
}

TEST(FloorplanJSTest, updateWritesTheModelsObjectsIntoThePlan) {
  test::SmallBuilding building;
  FloorplanJSForwardTranslator translator;
  FloorplanJS plan = translator.updateFloorplanJS(FloorplanJS(), building.model, false);
  EXPECT_TRUE(translator.warnings().empty());
  // These references describe the plan as first written. The plan is reassigned further down, so
  // the later checks fetch its value again instead of using them.
  const Json::Value& root = plan.value();
  ASSERT_EQ(root["stories"].size(), 1u);
  const Json::Value& story = root["stories"][0];
  EXPECT_EQ(story["name"].asString(), "Level 1");
  EXPECT_EQ(story["handle"].asString(), toString(building.story.handle()));
  ASSERT_EQ(story["spaces"].size(), 2u);
  ASSERT_EQ(root["thermal_zones"].size(), 1u);
  // Inside the plan, a space refers to its zone and space type by the id of their plan entries.
  EXPECT_EQ(story["spaces"][0]["thermal_zone_id"], root["thermal_zones"][0]["id"]);
  EXPECT_EQ(story["spaces"][0]["space_type_id"], root["space_types"][0]["id"]);

  // A renamed object keeps its entry; a removed one goes only when asked.
  building.zone.setName("Core");
  building.east.remove();
  // With the last argument false, the removed east room keeps its entry, so there are still two
  // spaces. The zone count of 1 shows that the renamed zone was matched to its old entry and not
  // added as a second one.
  plan = translator.updateFloorplanJS(plan, building.model, false);
  EXPECT_EQ(plan.value()["thermal_zones"][0]["name"].asString(), "Core");
  EXPECT_EQ(plan.value()["thermal_zones"].size(), 1u);
  EXPECT_EQ(plan.value()["stories"][0]["spaces"].size(), 2u);
  plan = translator.updateFloorplanJS(plan, building.model, true);
  ASSERT_EQ(plan.value()["stories"][0]["spaces"].size(), 1u);
  EXPECT_EQ(plan.value()["stories"][0]["spaces"][0]["name"].asString(), "West Room");

  // Drawn spaces not yet in the model stay.
  FloorplanJS drawn = *FloorplanJS::load(twoRoomPlan());
  // Removal is asked for here too, yet both drawn rooms must stay. The model's own story is added
  // beside the drawn one, which makes two, and the drawn one remains first.
  drawn = translator.updateFloorplanJS(drawn, building.model, true);
  EXPECT_EQ(drawn.value()["stories"].size(), 2u);
  EXPECT_EQ(drawn.value()["stories"][0]["spaces"].size(), 2u);
}
