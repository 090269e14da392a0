// Floors and walls on the ground described by their F- or C-factor: the
// engine reads a floor's area and exposed perimeter, a wall's height, off its
// construction, and takes such a surface only by the factor method. An air
// boundary opens a wall between two spaces. What the engine cannot take so is
// left out, naming why, and what it can comes back from engine input.

#include "BoxSpace.hpp"
#include "LogText.hpp"
#include "TranslationTestSupport.hpp"
#include "support/EngineInputCheck.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/constructions/CFactorUndergroundWallConstruction.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/ConstructionAirBoundary.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/constructions/DefaultSurfaceConstructions.hpp>
#include <roriruveru/model/constructions/FFactorGroundFloorConstruction.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurface.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurfaceGroup.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/idf/Workspace.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vantora::test {

using namespace vantora::model;

namespace {

  // The engine's surface of that name: its construction, its outside
  // boundary, and the construction's factor fields ("" where it has none).
  struct EngineSurface
  {
    std::string construction;
    std::string boundary;
    std::vector<std::string> factorFields;
  };

  std::optional<EngineSurface> engineSurface(const Workspace& engine, const std::string& name) {
    const auto surface = engine.getObjectByTypeAndName(IddObjectType::BuildingSurface_Detailed, name);
    if (!surface) {
      return std::nullopt;
    }
    EngineSurface result{fieldOf(*surface, "Construction Name"), fieldOf(*surface, "Outside Boundary Condition"), {}};
    if (const auto floor = engine.getObjectByTypeAndName(IddObjectType::Construction_FfactorGroundFloor,
                                                         result.construction)) {
      result.factorFields = {fieldOf(*floor, "F-Factor"), fieldOf(*floor, "Area"), fieldOf(*floor, "PerimeterExposed")};
    } else if (const auto wall = engine.getObjectByTypeAndName(IddObjectType::Construction_CfactorUndergroundWall,
                                                               result.construction)) {
      result.factorFields = {fieldOf(*wall, "C-Factor"), fieldOf(*wall, "Height")};
    }
    return result;
  }

  std::vector<std::string> leftOut(const std::vector<LogMessage>& warnings) {
    std::vector<std::string> result;
    for (const auto& warning : warnings) {
      if (warning.logMessage().find("left out") != std::string::npos) {
        result.push_back(warning.logMessage());
      }
    }
    return result;
  }

  Construction layered(Model& model, const std::string& name) {
    StandardOpaqueMaterial concrete(model, "MediumRough", 0.2, 1.7, 2300, 900);
    Construction construction(model);
    construction.setName(name);
    construction.insertLayer(0, concrete);
    return construction;
  }

  // Two rooms side by side on the ground, West (10 m by 10 m) and East (20 m
  // by 10 m), sharing the wall at x = 10; West's north wall is adiabatic.
  // The building's set gives floors on the ground the slab, walls on it the
  // basement wall.
  struct Slab
  {
    Model model;
    BoxSpace west = addBoxSpace(model, "West", 0, 0, 0, 10, 10, 3);
    BoxSpace east = addBoxSpace(model, "East", 10, 0, 0, 30, 10, 3);
    FFactorGroundFloorConstruction slab{model, 0.73, 100.0, 40.0};
    CFactorUndergroundWallConstruction basementWall{model, 1.14, 2.5};

    Slab() {
      slab.setName("Slab");
      basementWall.setName("Basement Wall");
      west.east.setAdjacentSurface(east.west);
      west.north.setOutsideBoundaryCondition("Adiabatic");
      west.north.setConstruction(layered(model, "Party Wall"));
      DefaultSurfaceConstructions ground(model);
      ground.setFloorConstruction(slab);
      ground.setWallConstruction(basementWall);
      DefaultSurfaceConstructions exterior(model);
      exterior.setWallConstruction(layered(model, "Exterior Wall"));
      exterior.setRoofCeilingConstruction(layered(model, "Roof"));
      DefaultSurfaceConstructions interior(model);
      interior.setWallConstruction(layered(model, "Interior Wall"));
      DefaultConstructionSet set(model);
      set.setDefaultGroundContactSurfaceConstructions(ground);
      set.setDefaultExteriorSurfaceConstructions(exterior);
      set.setDefaultInteriorSurfaceConstructions(interior);
      model.getUniqueModelObject<Building>().setDefaultConstructionSet(set);
    }
  };

}  // namespace

TEST(GroundContactTranslation, eachFloorOnTheGroundGetsAnFFactorConstructionThatDescribesIt) {
  Slab building;
  energyplus::ForwardTranslator translator;
  const Workspace engine = translator.translateModel(building.model);
  EXPECT_EQ(leftOut(translator.warnings()), std::vector<std::string>()) << textOf(translator.warnings());

  // The perimeter runs along the walls that face the outdoors: West's south
  // and west walls; East's south, east and north walls.
  const auto west = engineSurface(engine, "West Floor");
  const auto east = engineSurface(engine, "East Floor");
  ASSERT_TRUE(west && east);
  EXPECT_EQ(west->boundary, "GroundFCfactorMethod");
  EXPECT_EQ(east->boundary, "GroundFCfactorMethod");
  EXPECT_EQ(west->construction, "Slab West Floor");
  EXPECT_EQ(east->construction, "Slab East Floor");
  EXPECT_EQ(west->factorFields, (std::vector<std::string>{"0.73", "100", "20"}));
  EXPECT_EQ(east->factorFields, (std::vector<std::string>{"0.73", "200", "50"}));
  // The model's own slab describes neither floor: it is not written itself.
  EXPECT_FALSE(engine.getObjectByTypeAndName(IddObjectType::Construction_FfactorGroundFloor, "Slab"));
  EXPECT_TRUE(checkEngineInput(engine).passes()) << checkEngineInput(engine);
}

// As the engine writes a zone of several spaces, floors in their space and
// the walls in another: the exposed perimeter runs along the walls of the
// floor's whole zone. What is written other than the construction's own
// area and perimeter is told of, floor by floor.
TEST(GroundContactTranslation, aFloorsPerimeterRunsAlongTheWallsOfItsWholeZoneAndWhatDiffersIsTold) {
  Slab building;
  Space walls(building.model);
  walls.setName("West Walls");
  walls.setThermalZone(*building.west.space.thermalZone());
  for (auto* surface : {&building.west.south, &building.west.east, &building.west.north, &building.west.west,
                        &building.west.roof}) {
    surface->setSpace(walls);
  }
  // East's slab is its own, and gives its perimeter as written.
  FFactorGroundFloorConstruction eastSlab(building.model, 0.73, 150.0, 50.0);
  eastSlab.setName("East Slab");
  building.east.floor.setConstruction(eastSlab);
  energyplus::ForwardTranslator translator;
  const Workspace engine = translator.translateModel(building.model);
  EXPECT_EQ(leftOut(translator.warnings()), std::vector<std::string>()) << textOf(translator.warnings());
  const auto west = engineSurface(engine, "West Floor");
  ASSERT_TRUE(west);
  EXPECT_EQ(west->factorFields, (std::vector<std::string>{"0.73", "100", "20"}));

  std::vector<std::string> told;
  for (const auto& warning : translator.warnings()) {
    if (warning.logMessage().find("Floor' is written with") != std::string::npos) {
      told.push_back(warning.logMessage());
    }
  }
  EXPECT_EQ(told, (std::vector<std::string>{
                    "Surface 'West Floor' is written with an exposed perimeter of 20 m, as the walls of its zone give "
                    "it; its construction Construction Ffactor Ground Floor 'Slab' gives 40 m",
                    "Surface 'East Floor' is written with an area of 200 m2, as its corners give it; its construction "
                    "Construction Ffactor Ground Floor 'East Slab' gives 150 m2"}));
}

TEST(GroundContactTranslation, aWallOnTheGroundGetsItsHeightAndALoneSurfaceKeepsTheConstructionsName) {
  Slab building;
  building.east.north.setOutsideBoundaryCondition("Ground");
  FFactorGroundFloorConstruction ownSlab(building.model, 0.5, 1.0, 1.0);
  ownSlab.setName("West Slab");
  building.west.floor.setConstruction(ownSlab);
  FFactorGroundFloorConstruction spare(building.model, 0.9, 50.0, 20.0);
  spare.setName("Spare Slab");

  energyplus::ForwardTranslator translator;
  const Workspace engine = translator.translateModel(building.model);
  EXPECT_EQ(leftOut(translator.warnings()), std::vector<std::string>()) << textOf(translator.warnings());
  const auto wall = engineSurface(engine, "East North Wall");
  ASSERT_TRUE(wall);
  EXPECT_EQ(wall->boundary, "GroundFCfactorMethod");
  EXPECT_EQ(wall->construction, "Basement Wall");
  EXPECT_EQ(wall->factorFields, (std::vector<std::string>{"1.14", "3"}));
  // The slab takes one floor only now: it keeps its name. A wall on the ground
  // counts to the perimeter as one facing the outdoors does.
  const auto east = engineSurface(engine, "East Floor");
  ASSERT_TRUE(east);
  EXPECT_EQ(east->construction, "Slab");
  EXPECT_EQ(east->factorFields, (std::vector<std::string>{"0.73", "200", "50"}));
  const auto west = engineSurface(engine, "West Floor");
  ASSERT_TRUE(west);
  EXPECT_EQ(west->construction, "West Slab");
  EXPECT_EQ(west->factorFields, (std::vector<std::string>{"0.5", "100", "20"}));
  // A construction no surface takes is written as the model holds it.
  const auto unused = engine.getObjectByTypeAndName(IddObjectType::Construction_FfactorGroundFloor, "Spare Slab");
  ASSERT_TRUE(unused);
  EXPECT_EQ(fieldOf(*unused, "Area"), "50");
  EXPECT_EQ(fieldOf(*unused, "PerimeterExposed"), "20");
  EXPECT_TRUE(checkEngineInput(engine).passes()) << checkEngineInput(engine);
}

TEST(GroundContactTranslation, whatTheEngineTakesOnlyOnTheGroundOrBetweenSpacesIsLeftOutElsewhere) {
  struct Case
  {
    const char* what;
    std::function<void(Slab&)> change;
    const char* surface;
    // Empty: written, with this construction and boundary.
    const char* leftOutBecause;
    const char* construction = "";
    const char* boundary = "";
  };
  const Case cases[] = {
    {"a slab facing the outdoors",
     [](Slab& b) {
       b.west.floor.setOutsideBoundaryCondition("Outdoors");
       b.west.floor.setConstruction(b.slab);
     },
     "West Floor", "its outside boundary condition is Outdoors"},
    {"a floor slab on a wall",
     [](Slab& b) {
       b.west.south.setOutsideBoundaryCondition("Ground");
       b.west.south.setConstruction(b.slab);
     },
     "West South Wall", "describes a floor on the ground, and it is no floor"},
    {"a basement wall on a floor", [](Slab& b) { b.west.floor.setConstruction(b.basementWall); }, "West Floor",
     "describes a wall on the ground, and it is no wall"},
    {"a slab on a window",
     [](Slab& b) {
       SubSurface window({{1, 0, 2}, {1, 0, 1}, {3, 0, 1}, {3, 0, 2}}, b.model);
       window.setName("West Window");
       window.setSurface(b.west.south);
       window.setConstruction(b.slab);
     },
     "West Window", "which the engine takes nowhere else"},
    {"an air wall to the outdoors",
     [](Slab& b) { b.west.south.setConstruction(named(ConstructionAirBoundary(b.model), "Air Wall")); },
     "West South Wall", "is an air boundary, which the engine takes only between two spaces"},
    {"an air wall partition",
     [](Slab& b) {
       InteriorPartitionSurfaceGroup group(b.model);
       group.setSpace(b.west.space);
       InteriorPartitionSurface partition({{1, 1, 2}, {1, 1, 0}, {2, 1, 0}, {2, 1, 2}}, b.model);
       partition.setName("West Partition");
       partition.setInteriorPartitionSurfaceGroup(group);
       partition.setConverttoInternalMass(true);
       partition.setConstruction(named(ConstructionAirBoundary(b.model), "Air Wall"));
     },
     "West Partition", "holds no mass for the engine to take"},
    {"an air wall between the rooms",
     [](Slab& b) {
       const auto open = named(ConstructionAirBoundary(b.model), "Air Wall");
       b.west.east.setConstruction(open);
       b.east.west.setConstruction(open);
     },
     "West East Wall", "", "Air Wall", "Surface"},
    // The factor method takes no other construction: the floor meets the ground as such.
    {"a layered floor by the factor method",
     [](Slab& b) {
       b.west.floor.setOutsideBoundaryCondition("GroundFCfactorMethod");
       b.west.floor.setConstruction(layered(b.model, "Layered Slab"));
     },
     "West Floor", "", "Layered Slab", "Ground"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Slab building;
    c.change(building);
    energyplus::ForwardTranslator translator;
    const Workspace engine = translator.translateModel(building.model);
    const auto warnings = leftOut(translator.warnings());
    const std::string leftOutBecause = c.leftOutBecause;
    if (leftOutBecause.empty()) {
      EXPECT_EQ(warnings, std::vector<std::string>()) << textOf(translator.warnings());
      const auto surface = engineSurface(engine, c.surface);
      ASSERT_TRUE(surface);
      EXPECT_EQ(surface->construction, c.construction);
      EXPECT_EQ(surface->boundary, c.boundary);
    } else {
      ASSERT_EQ(warnings.size(), 1u) << textOf(translator.warnings());
      EXPECT_NE(warnings.front().find(std::string("'") + c.surface + "' is left out: "), std::string::npos)
        << warnings.front();
      EXPECT_NE(warnings.front().find(leftOutBecause), std::string::npos) << warnings.front();
    }
    EXPECT_TRUE(checkEngineInput(engine).passes()) << checkEngineInput(engine);
  }
}

TEST(GroundContactTranslation, factorConstructionsAndTheSurfacesTakingThemComeBackFromEngineInput) {
  Slab building;
  building.east.north.setOutsideBoundaryCondition("Ground");
  building.west.east.setConstruction(named(ConstructionAirBoundary(building.model), "Air Wall"));
  building.east.west.setConstruction(*building.west.east.construction());
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(building.model);

  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(engine);
  EXPECT_TRUE(reverse.untranslatedIdfObjects().empty());
  const auto floor = back.getModelObjectByName<Surface>("West Floor");
  ASSERT_TRUE(floor);
  EXPECT_EQ(floor->outsideBoundaryCondition(), "GroundFCfactorMethod");
  const auto slab = floor->construction() ? floor->construction()->optionalCast<FFactorGroundFloorConstruction>()
                                          : std::nullopt;
  ASSERT_TRUE(slab);
  EXPECT_EQ(slab->nameString(), "Slab West Floor");
  EXPECT_DOUBLE_EQ(slab->fFactor(), 0.73);
  EXPECT_DOUBLE_EQ(slab->area(), 100.0);
  EXPECT_DOUBLE_EQ(slab->perimeterExposed(), 20.0);
  const auto wall = back.getModelObjectByName<Surface>("East North Wall");
  ASSERT_TRUE(wall && wall->construction());
  const auto basement = wall->construction()->optionalCast<CFactorUndergroundWallConstruction>();
  ASSERT_TRUE(basement);
  EXPECT_DOUBLE_EQ(basement->cFactor(), 1.14);
  EXPECT_DOUBLE_EQ(basement->height(), 3.0);
  const auto open = back.getModelObjectByName<Surface>("West East Wall");
  ASSERT_TRUE(open && open->construction());
  EXPECT_TRUE(open->construction()->optionalCast<ConstructionAirBoundary>());

  // Written again, the engine gets what it got the first time.
  const Workspace again = forward.translateModel(back);
  for (const auto* name : {"West Floor", "East Floor", "East North Wall", "West East Wall"}) {
    SCOPED_TRACE(name);
    const auto first = engineSurface(engine, name);
    const auto second = engineSurface(again, name);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->construction, second->construction);
    EXPECT_EQ(first->boundary, second->boundary);
    EXPECT_EQ(first->factorFields, second->factorFields);
  }
}

}  // namespace vantora::test
