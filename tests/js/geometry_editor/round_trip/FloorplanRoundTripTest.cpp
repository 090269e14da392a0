/*
 * Takes a model through the floor plan editor's rules and back: its library is written as floor
 * plan JSON, a Node script draws on it, and the drawn plan becomes a second model that is merged
 * into the first. The fixture owns the scratch folder where the script's input and output lie. The
 * reverse translator's handle mapping is what ties the two models together, so the merge has to
 * come after the translation and use the same translator's map.
 */
#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/translators/FloorplanJSForwardTranslator.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/translators/ModelMerger.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/translators/ThreeJSReverseTranslator.hpp>
#include <roriruveru/core/UUID.hpp>
#include <roriruveru/core/geometry/FloorplanJS.hpp>
#include "support/BuildPaths.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace vantora;
using namespace vantora::model;

namespace {

// Metres in a foot: a 30 ft side is 9.144 m in the model.
constexpr double feet = 0.3048;

// A file that cannot be opened gives an empty string and no error here, so a missing plan first
// shows in what the caller makes of the text.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// A model with what a modeller sets up before drawing: a story, a zone, a
// space type and a construction set, and no geometry yet.
struct OpenModel
{
  // Declared first because members are initialised in this order and the objects below are built
  // inside it.
  Model model;
  BuildingStory story{model};
  ThermalZone zone{model};
  SpaceType spaceType{model};
  DefaultConstructionSet constructionSet{model};

  // The test finds the assigned objects by these names after the round trip.
  OpenModel() {
    story.setName("Level 1");
    zone.setName("Core");
    spaceType.setName("Office");
    constructionSet.setName("Set");
  }
};

class FloorplanRoundTripTest : public ::testing::Test
{
 protected:
  void SetUp() override {
    // The fresh UUID keeps runs that overlap out of each other's files.
    m_dir = std::filesystem::temp_directory_path() / ("floorplan_round_trip_" + toString(createUUID()));
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override {
    // With an error code the removal does not throw, so a leftover folder cannot fail a test.
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
  }

  // The floor plan the page's rules draw on the library of `model`.
  std::optional<FloorplanJS> drawOn(const Model& model) {
    FloorplanJSForwardTranslator translator;
    const FloorplanJS library = translator.updateFloorplanJS(FloorplanJS(), model, false);
    EXPECT_TRUE(translator.warnings().empty());
    const auto libraryPath = m_dir / "library.json";
    const auto outPath = m_dir / "floorplan.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the script reads it.
    std::ofstream(libraryPath) << library.toJSON(false);
    const std::string command = std::string("\"") + VANTORA_NODE + "\" \"" + vantora::test::sourceDir() + "/tests/js/geometry_editor/round_trip/draw_floorplan.js\" \""
                                + libraryPath.string() + "\" \"" + outPath.string() + "\"";
    // An ASSERT would need a void function; a failed script is recorded here and the load is still
    // tried.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return FloorplanJS::load(readFile(outPath));
  }

  std::filesystem::path m_dir;
};

// Gives the area of the first floor surface only; a space without one gives 0, which cannot pass
// for the 900 square feet expected below.
double floorArea(const Space& space) {
  for (const auto& surface : space.surfaces()) {
    if (surface.surfaceType() == "Floor") {
      return surface.grossArea();
    }
  }
  return 0.0;
}

}  // namespace

TEST_F(FloorplanRoundTripTest, drawnPlanBecomesAModelThatMergesIntoItsLibrarysModel) {
  OpenModel open;
  const auto plan = drawOn(open.model);
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->units(), "ip");
  EXPECT_EQ(plan->northAxis(), 30.0);
  EXPECT_EQ(plan->latitude(), 40.0);
  EXPECT_EQ(plan->longitude(), -105.0);

  ThreeJSReverseTranslator translator;
  const auto drawn = translator.modelFromThreeJS(plan->toThreeScene(true));
  ASSERT_TRUE(drawn);
  EXPECT_TRUE(translator.errors().empty());
  ASSERT_EQ(drawn->getConcreteModelObjects<Space>().size(), 3u);

  // The name holds a closing script tag and quotes, so finding it shows that such characters
  // survive both JSON files and the translation unchanged.
  const auto office = drawn->getModelObjectByName<Space>("Office </script> \"A\"");
  const auto store = drawn->getModelObjectByName<Space>("Store");
  const auto upper = drawn->getModelObjectByName<Space>("Upper");
  ASSERT_TRUE(office && store && upper);
  // Feet on the grid, metres in the model; the library's story height of 3.048 m came back as 10 ft.
  EXPECT_NEAR(floorArea(*office), 30 * 30 * feet * feet, 1e-6);
  ASSERT_TRUE(office->thermalZone() && office->spaceType() && office->defaultConstructionSet());
  EXPECT_EQ(office->thermalZone()->nameString(), "Core");
  EXPECT_EQ(office->spaceType()->nameString(), "Office");
  EXPECT_EQ(office->defaultConstructionSet()->nameString(), "Set");
  ASSERT_TRUE(store->thermalZone());
  // Comparing handles shows one shared zone, where equal names could still be two objects.
  EXPECT_EQ(store->thermalZone()->handle(), office->thermalZone()->handle());
  ASSERT_TRUE(office->buildingStory() && upper->buildingStory());
  EXPECT_EQ(office->buildingStory()->nameString(), "Level 1");
  // The open model has no such story, so this one comes from the drawing and is the second story
  // counted after the merge.
  EXPECT_EQ(upper->buildingStory()->nameString(), "Level 2");

  // The shared wall joins the office and the store; the office's roof carries the upper floor.
  int sharedWalls = 0;
  for (const auto& surface : office->surfaces()) {
    const auto other = surface.adjacentSurface();
    if (surface.surfaceType() == "Wall" && other) {
      ++sharedWalls;
      EXPECT_EQ(other->space()->nameString(), "Store");
      // 30 ft by 10 ft is 300 square feet, about 27.87 square metres.
      EXPECT_NEAR(surface.grossArea(), 30 * 10 * feet * feet, 1e-6);
    }
    if (surface.surfaceType() == "RoofCeiling") {
      // Stops the test before the dereference below if a piece of the office's roof has no surface
      // above it.
      ASSERT_TRUE(other);
      EXPECT_EQ(other->space()->nameString(), "Upper");
    }
  }
  EXPECT_EQ(sharedWalls, 1);

  // The library's handles pair the drawn objects with the open model's.
  const auto map = translator.handleMapping();
  // Keys are the open model's handles and values the drawn model's; `at` throws for a handle that
  // was never mapped, which fails the test too.
  EXPECT_EQ(map.at(open.zone.handle()), office->thermalZone()->handle());
  EXPECT_EQ(map.at(open.story.handle()), office->buildingStory()->handle());
  EXPECT_EQ(map.at(open.spaceType.handle()), office->spaceType()->handle());

  ModelMerger merger;
  // Changes the open model in place, so the checks below read it through the objects made before
  // the drawing.
  merger.mergeModels(open.model, *drawn, map);
  EXPECT_TRUE(merger.errors().empty());
  EXPECT_EQ(open.model.getConcreteModelObjects<Space>().size(), 3u);
  // Still one zone, since the drawn "Core" was paired with the existing one and not added beside
  // it; the stories become two, "Level 1" paired and "Level 2" new.
  EXPECT_EQ(open.model.getConcreteModelObjects<ThermalZone>().size(), 1u);
  EXPECT_EQ(open.model.getConcreteModelObjects<BuildingStory>().size(), 2u);
  EXPECT_EQ(open.zone.spaces().size(), 2u);
  const auto merged = open.model.getModelObjectByName<Space>("Office </script> \"A\"");
  ASSERT_TRUE(merged && merged->buildingStory() && merged->spaceType());
  // The merged space must point at the open model's own story and space type, not at copies with
  // the same names.
  EXPECT_EQ(merged->buildingStory()->handle(), open.story.handle());
  EXPECT_EQ(merged->spaceType()->handle(), open.spaceType.handle());
}
