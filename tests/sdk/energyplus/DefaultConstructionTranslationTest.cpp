// Surfaces without a construction of their own reach the engine with the one
// their space's sets give them: per space and kind of surface, and as the
// model stands at each translation.

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/constructions/DefaultSubSurfaceConstructions.hpp>
#include <roriruveru/model/constructions/DefaultSurfaceConstructions.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurface.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurfaceGroup.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantora::test {

using namespace vantora::model;
using V = PlanarSurface::Vertex;

namespace {

  // The engine's construction for the surface, "none" when it names none or
  // the surface did not reach the engine.
  std::string engineConstruction(const Workspace& engine, const PlanarSurface& surface) {
    // The first type holding an object of that name decides. An object found without a
    // construction gives "none" and the search stops there.
    for (const auto type : {IddObjectType::BuildingSurface_Detailed, IddObjectType::FenestrationSurface_Detailed,
                            IddObjectType::InternalMass}) {
      if (const auto object = engine.getObjectByTypeAndName(type, surface.nameString())) {
        // The field is looked up by its name because its position differs between the types:
        // InternalMass has no surface type field ahead of it.
        const auto index = object->iddObject().getFieldIndex("Construction Name");
        const std::string name = index ? object->getString(*index).value_or("") : std::string();
        // A missing field, an unset value and an empty one all become "none", the word
        // modelConstruction uses too, so the two helpers' results can be compared directly.
        return name.empty() ? "none" : name;
      }
    }
    return "none";
  }

  // The model's own answer, defaults included: in a new TwoRooms no surface has a construction set
  // on it, so any name returned here comes from a set.
  std::string modelConstruction(const PlanarSurface& surface) {
    const auto construction = surface.construction();
    return construction ? construction->nameString() : "none";
  }

  // Two rooms side by side: "East" has a space type with a set of its own,
  // "West" only the building's set; both sets hold a wall, a floor on the
  // ground and a window, of different names.
  struct TwoRooms
  {
    // Must stay the first member: members are initialised in the order of declaration, and the
    // objects below are constructed from it.
    Model model;
    StandardOpaqueMaterial concrete{model};
    Space east{model};
    Space west{model};
    SpaceType eastType{model};
    DefaultConstructionSet buildingSet{model};
    DefaultConstructionSet typeSet{model};
    DefaultSurfaceConstructions buildingExterior{model};
    DefaultSurfaceConstructions buildingGround{model};
    DefaultSurfaceConstructions buildingInterior{model};
    DefaultSubSurfaceConstructions buildingOpenings{model};
    DefaultSurfaceConstructions typeExterior{model};
    DefaultSurfaceConstructions typeGround{model};
    // Handles in the order of creation, added by named(); surface() searches them and the first
    // test walks them all.
    std::vector<PlanarSurface> surfaces;

    // Adds a new construction to the model at each call. All have the same single layer of
    // concrete, so only the name tells which one reached a surface.
    Construction construction(const std::string& name) {
      Construction result(model);
      result.setName(name);
      result.insertLayer(0, concrete);
      return result;
    }

    // Hands the surface back in its own type, although the list keeps it as a PlanarSurface:
    // callers still need a Surface to hold a window or be paired with another wall.
    template <typename T>
    T named(T surface, const std::string& name) {
      surface.setName(name);
      surfaces.push_back(surface);
      return surface;
    }

    // A wall 4 wide and 3 high at y = 0, starting at x; with x = 10 it runs from 10 to 14. Surface
    // type and outside boundary are both set, as together they decide which default applies.
    Surface wall(Space& space, const std::string& name, double x) {
      Surface result({{x, 0, 3}, {x, 0, 0}, {x + 4, 0, 0}, {x + 4, 0, 3}}, model);
      result.setSpace(space);
      result.setSurfaceType("Wall");
      result.setOutsideBoundaryCondition("Outdoors");
      return named(result, name);
    }

    // Throws on an unknown name, so a misspelt one ends the test with that name in the message.
    PlanarSurface surface(const std::string& name) const {
      const auto found = std::find_if(surfaces.begin(), surfaces.end(),
                                      [&](const PlanarSurface& s) { return s.nameString() == name; });
      if (found == surfaces.end()) {
        throw std::runtime_error("no surface " + name);
      }
      // The copy refers to the same model object, so setting a construction through it changes
      // what the next translation sees.
      return *found;
    }

    TwoRooms() {
      for (auto* space : {&east, &west}) {
        ThermalZone zone(model);
        space->setThermalZone(zone);
      }
      // The names must be set before the loop below, which builds "East Wall" and the like from
      // them.
      east.setName("East");
      west.setName("West");
      east.setSpaceType(eastType);
      eastType.setDefaultConstructionSet(typeSet);
      // Both spaces can fall back on this set; West has nothing nearer, having neither a space
      // type nor a set of its own.
      model.getUniqueModelObject<Building>().setDefaultConstructionSet(buildingSet);

      buildingSet.setDefaultExteriorSurfaceConstructions(buildingExterior);
      buildingSet.setDefaultGroundContactSurfaceConstructions(buildingGround);
      buildingSet.setDefaultInteriorSurfaceConstructions(buildingInterior);
      buildingSet.setDefaultExteriorSubSurfaceConstructions(buildingOpenings);
      buildingSet.setInteriorPartitionConstruction(construction("Building Partition"));
      buildingExterior.setWallConstruction(construction("Building Wall"));
      buildingExterior.setRoofCeilingConstruction(construction("Building Roof"));
      buildingGround.setFloorConstruction(construction("Building Slab"));
      buildingInterior.setWallConstruction(construction("Building Interior Wall"));
      buildingOpenings.setFixedWindowConstruction(construction("Building Window"));
      // This set answers only for exterior walls and ground floors. For East's roof, typeExterior
      // is there but names no roof construction, so the search goes on to the building's set and
      // finds "Building Roof".
      typeSet.setDefaultExteriorSurfaceConstructions(typeExterior);
      typeSet.setDefaultGroundContactSurfaceConstructions(typeGround);
      typeExterior.setWallConstruction(construction("Type Wall"));
      typeGround.setFloorConstruction(construction("Type Slab"));

      for (auto* space : {&east, &west}) {
        const std::string prefix = space->nameString() + " ";
        // Kept because the window below is placed in it: the window spans x 1 to 3 and z 1 to 2,
        // inside the wall's 0 to 4 and 0 to 3.
        const auto outer = wall(*space, prefix + "Wall", 0);
        Surface floor({{0, 4, 0}, {4, 4, 0}, {4, 0, 0}, {0, 0, 0}}, model);
        floor.setSpace(*space);
        floor.setSurfaceType("Floor");
        floor.setOutsideBoundaryCondition("Ground");
        named(floor, prefix + "Floor");
        Surface roof({{0, 0, 3}, {4, 0, 3}, {4, 4, 3}, {0, 4, 3}}, model);
        roof.setSpace(*space);
        roof.setSurfaceType("RoofCeiling");
        roof.setOutsideBoundaryCondition("Outdoors");
        named(roof, prefix + "Roof");
        SubSurface window({{1, 0, 2}, {1, 0, 1}, {3, 0, 1}, {3, 0, 2}}, model);
        window.setSurface(outer);
        named(window, prefix + "Window");
        InteriorPartitionSurfaceGroup group(model);
        group.setSpace(*space);
        InteriorPartitionSurface partition({{1, 1, 2}, {1, 1, 0}, {2, 1, 0}, {2, 1, 2}}, model);
        partition.setInteriorPartitionSurfaceGroup(group);
        // Makes the partition reach the engine as InternalMass, the last type engineConstruction
        // looks through.
        partition.setConverttoInternalMass(true);
        named(partition, prefix + "Partition");
      }
      // The wall between them is interior on both sides.
      auto eastSide = wall(east, "East Shared Wall", 10);
      auto westSide = wall(west, "West Shared Wall", 20);
      // Comes after wall(), which gave both sides the "Outdoors" boundary. One call turns both
      // interior, so both get "Building Interior Wall" and East no longer gets "Type Wall".
      eastSide.setAdjacentSurface(westSide);
    }
  };

}  // namespace

TEST(DefaultConstructionTranslationTest, eachSurfaceGetsWhatTheModelGivesItForItsSpaceAndKind) {
  TwoRooms rooms;
  energyplus::ForwardTranslator translator;
  const Workspace engine = translator.translateModel(rooms.model);

  // What each surface gets, by space and kind: the sets of one space answer
  // every kind on their own, and another space asks its own sets.
  const std::vector<std::pair<std::string, std::string>> expected = {
    {"East Wall", "Type Wall"},
    {"East Floor", "Type Slab"},
    {"East Roof", "Building Roof"},
    {"East Window", "Building Window"},
    {"East Partition", "Building Partition"},
    {"East Shared Wall", "Building Interior Wall"},
    {"West Wall", "Building Wall"},
    {"West Floor", "Building Slab"},
    {"West Roof", "Building Roof"},
    {"West Window", "Building Window"},
    {"West Partition", "Building Partition"},
    {"West Shared Wall", "Building Interior Wall"},
  };
  // Five surfaces per room and the two shared walls make twelve; a surface added to TwoRooms
  // without a row in the table stops the test here.
  ASSERT_EQ(rooms.surfaces.size(), expected.size());
  // Agreement with the model alone would also hold if both sides said "none"; the loop after this
  // one pins the actual names.
  for (const auto& surface : rooms.surfaces) {
    SCOPED_TRACE(surface.nameString());
    EXPECT_EQ(engineConstruction(engine, surface), modelConstruction(surface));
  }
  for (const auto& [surfaceName, constructionName] : expected) {
    EXPECT_EQ(engineConstruction(engine, rooms.surface(surfaceName)), constructionName) << surfaceName;
  }
}

// One translator serves all the translations, so a construction remembered from an earlier one
// would show up as an outdated name.
TEST(DefaultConstructionTranslationTest, anEditBetweenTwoTranslationsShowsInTheSecond) {
  TwoRooms rooms;
  energyplus::ForwardTranslator translator;
  auto westWall = rooms.surface("West Wall");
  const auto eastWall = rooms.surface("East Wall");
  // The starting point for the edits; if it is wrong, the steps that build on it mean nothing, so
  // the test stops.
  ASSERT_EQ(engineConstruction(translator.translateModel(rooms.model), westWall), "Building Wall");

  struct Edit
  {
    const char* what;
    // Runs only when the loop calls it. The lambdas capture by reference, so the rooms, sets and
    // walls they use must outlive the list.
    std::function<void()> apply;
    // The names expected once this step and all those before it have been applied.
    const char* westWall;
    const char* eastWall;
  };
  // Has no effect until the third edit attaches it to West.
  DefaultConstructionSet spaceSet(rooms.model);
  DefaultSurfaceConstructions spaceExterior(rooms.model);
  // The steps build on each other, so their order matters. East's wall goes from "Type Wall" to
  // "Brick" when its type's exterior sub-object goes, and to "none" when the building's set goes
  // too, since the type's set then only has a ground floor left.
  const std::vector<Edit> edits = {
    {"a set's construction changes", [&] { rooms.buildingExterior.setWallConstruction(rooms.construction("Brick")); },
     "Brick", "Type Wall"},
    {"a nearer set's sub-object goes",
     [&] { rooms.typeSet.resetDefaultExteriorSurfaceConstructions(); }, "Brick", "Brick"},
    {"the space gets a set of its own",
     [&] {
       spaceExterior.setWallConstruction(rooms.construction("Timber"));
       spaceSet.setDefaultExteriorSurfaceConstructions(spaceExterior);
       rooms.west.setDefaultConstructionSet(spaceSet);
     },
     "Timber", "Brick"},
    {"the surface names its own",
     [&] { westWall.setConstruction(rooms.construction("Glass Block")); }, "Glass Block", "Brick"},
    {"the surface's own goes again", [&] { westWall.resetConstruction(); }, "Timber", "Brick"},
    {"the building's set goes", [&] { rooms.model.getUniqueModelObject<Building>().resetDefaultConstructionSet(); },
     "Timber", "none"},
  };
  for (const auto& edit : edits) {
    SCOPED_TRACE(edit.what);
    edit.apply();
    const Workspace engine = translator.translateModel(rooms.model);
    EXPECT_EQ(engineConstruction(engine, westWall), edit.westWall);
    EXPECT_EQ(engineConstruction(engine, eastWall), edit.eastWall);
    // Checked against the model as well, so that the expected names and the model's own lookup
    // cannot drift apart; after the last edit both helpers give "none" for East.
    EXPECT_EQ(engineConstruction(engine, westWall), modelConstruction(westWall));
    EXPECT_EQ(engineConstruction(engine, eastWall), modelConstruction(eastWall));
  }
}

}  // namespace vantora::test
