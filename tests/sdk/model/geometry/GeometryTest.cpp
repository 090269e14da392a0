/*
 * Checks building geometry as the model keeps it: vertices with the area, tilt and azimuth derived
 * from them, fields with their limits and defaults, links between surfaces, and the windows made
 * to reach a window-to-wall ratio. A refused edit has to leave the object as it was, which is
 * checked by reading the value back and, in places, by counting the changes sent out during a
 * call. The window ratio tests run through tables of cases, each with a fresh model, so one result
 * cannot leak into the next.
 */
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/RenderingColor.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/model/idd/VT_Surface_FieldEnums.hpp>

#include "sdk/model/ModelTestSupport.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace vantora;
using namespace vantora::model;

namespace {

using V = PlanarSurface::Vertex;
constexpr double pi = 3.14159265358979323846;

// Seen from the south the points run counterclockwise from the upper left, so the outward normal
// is -y: the first edge (0, 0, -3) crossed with the second (4, 0, 0) gives (0, -12, 0). The length
// of that vector is the area, 4 x 3 = 12.
const std::vector<V> southWall = {{0, 0, 3}, {0, 0, 0}, {4, 0, 0}, {4, 0, 3}};

using test::changesDuring;

}  // namespace

TEST(GeometryTest, choiceFieldsValidateAndReset) {
  Model model;
  Surface wall(southWall, model);
  // Neither was set: the constructor works both out from the vertices, as the level floor in the
  // next test shows with "Floor" and "Ground".
  EXPECT_EQ(wall.surfaceType(), "Wall");
  EXPECT_EQ(wall.outsideBoundaryCondition(), "Outdoors");
  EXPECT_EQ(Surface::validSurfaceTypeValues(), (std::vector<std::string>{"Floor", "Wall", "RoofCeiling"}));
  EXPECT_EQ(Surface::validSunExposureValues(), (std::vector<std::string>{"SunExposed", "NoSun"}));

  EXPECT_TRUE(wall.isSunExposureDefaulted());
  EXPECT_EQ(wall.sunExposure(), "SunExposed");
  EXPECT_TRUE(wall.setSunExposure("nosun"));
  EXPECT_EQ(wall.sunExposure(), "NoSun");
  EXPECT_FALSE(wall.isSunExposureDefaulted());
  // A refused value must not send a change either, so listeners see no edit that did not happen.
  EXPECT_EQ(changesDuring(wall, [&] { EXPECT_FALSE(wall.setSunExposure("Partly")); }), 0);
  EXPECT_EQ(changesDuring(wall, [&] { EXPECT_FALSE(wall.setSunExposure("")); }), 0);
  EXPECT_EQ(wall.sunExposure(), "NoSun");
  wall.resetSunExposure();
  EXPECT_TRUE(wall.isSunExposureDefaulted());

  EXPECT_FALSE(wall.setSurfaceType("Ceiling"));
  EXPECT_TRUE(wall.setSurfaceType("roofceiling"));
  EXPECT_EQ(wall.surfaceType(), "RoofCeiling");
  EXPECT_FALSE(wall.setOutsideBoundaryCondition("Surface"));  // only through an adjacent surface
  EXPECT_TRUE(wall.setOutsideBoundaryCondition("Ground"));
}

TEST(GeometryTest, verticesAreOneAllOrNothingEdit) {
  Model model;
  Surface wall(southWall, model);
  EXPECT_EQ(wall.vertices(), southWall);
  EXPECT_NEAR(wall.grossArea(), 12.0, 1e-12);
  EXPECT_NEAR(wall.tilt(), pi / 2, 1e-12);
  EXPECT_NEAR(wall.azimuth(), pi, 1e-12);  // facing south

  const std::vector<V> bigger = {{0, 0, 3}, {0, 0, 0}, {8, 0, 0}, {8, 0, 3}};
  // Two of the four points move, yet listeners hear of it once; the width doubles, so the area
  // goes from 12 to 24.
  EXPECT_EQ(changesDuring(wall, [&] { EXPECT_TRUE(wall.setVertices(bigger)); }), 1);
  EXPECT_NEAR(wall.grossArea(), 24.0, 1e-12);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(changesDuring(wall, [&] {
              // Two points span no plane and a NaN coordinate has no place; both are turned down
              // before a single vertex is written.
              EXPECT_FALSE(wall.setVertices({{0, 0, 0}, {1, 0, 0}}));
              EXPECT_FALSE(wall.setVertices({{0, 0, 0}, {1, 0, 0}, {1, nan, 0}}));
            }),
            0);
  EXPECT_EQ(wall.vertices(), bigger);
  // A constructor has no return value to refuse with, so it throws, and the count below shows that
  // no half-made surface stays in the model.
  EXPECT_THROW(Surface({{0, 0, 0}}, model), Exception);
  EXPECT_EQ(model.getConcreteModelObjects<Surface>().size(), 1u);

  // Listed clockwise as seen from above, so the normal points down: tilt is pi and the type
  // becomes a floor on the ground.
  Surface floor({{0, 4, 0}, {4, 4, 0}, {4, 0, 0}, {0, 0, 0}}, model);
  EXPECT_EQ(floor.surfaceType(), "Floor");
  EXPECT_EQ(floor.outsideBoundaryCondition(), "Ground");
  EXPECT_NEAR(floor.tilt(), pi, 1e-12);
}

TEST(GeometryTest, adjacentSurfacesPointAtEachOther) {
  Model model;
  Space left(model);
  Space right(model);
  Surface a(southWall, model);
  // The same wall wound the other way, so it faces north, back to back with a.
  Surface b({{4, 0, 3}, {4, 0, 0}, {0, 0, 0}, {0, 0, 3}}, model);
  a.setSpace(left);
  b.setSpace(right);
  Surface sameSpace(southWall, model);
  sameSpace.setSpace(left);

  // A surface cannot adjoin itself, nor another surface of its own space.
  EXPECT_FALSE(a.setAdjacentSurface(a));
  EXPECT_FALSE(a.setAdjacentSurface(sameSpace));
  // The link and the boundary condition of a change together and count as one edit.
  EXPECT_EQ(changesDuring(a, [&] { EXPECT_TRUE(a.setAdjacentSurface(b)); }), 1);
  EXPECT_EQ(a.adjacentSurface(), b);
  EXPECT_EQ(b.adjacentSurface(), a);
  EXPECT_EQ(a.outsideBoundaryCondition(), "Surface");
  // No setter was called on b, yet it is linked back and shut off from the sun.
  EXPECT_EQ(b.sunExposure(), "NoSun");

  // Undoing the link from one side has to clear both, and b's exposure falls back to its default.
  a.resetAdjacentSurface();
  EXPECT_FALSE(a.adjacentSurface());
  EXPECT_FALSE(b.adjacentSurface());
  EXPECT_EQ(b.outsideBoundaryCondition(), "Outdoors");
  EXPECT_TRUE(b.isSunExposureDefaulted());

  EXPECT_TRUE(a.setAdjacentSurface(b));
  // This boundary condition contradicts a link, so setting it on a frees b as well.
  EXPECT_TRUE(a.setOutsideBoundaryCondition("Adiabatic"));
  EXPECT_FALSE(b.adjacentSurface());
  EXPECT_EQ(b.outsideBoundaryCondition(), "Outdoors");

  EXPECT_TRUE(a.setAdjacentSurface(b));
  // Removing b must leave no pointer to it behind in a.
  b.remove();
  EXPECT_FALSE(a.adjacentSurface());

  Model other;
  Surface foreign(southWall, other);
  EXPECT_FALSE(a.setAdjacentSurface(foreign));
}

TEST(GeometryTest, settingAnAdjacencyMendsAOneSidedLink) {
  Model model;
  Space left(model);
  Space right(model);
  Surface a(southWall, model);
  Surface b({{4, 0, 3}, {4, 0, 0}, {0, 0, 0}, {0, 0, 3}}, model);
  a.setSpace(left);
  b.setSpace(right);
  // As a model file may hold it: a points at b, b at nothing.
  ASSERT_TRUE(a.setPointer(VT_SurfaceFields::OutsideBoundaryConditionObject, b.handle()));
  ASSERT_FALSE(b.adjacentSurface());

  // Since a already points at b, a shortcut for "nothing to do" would leave b unlinked; the call
  // has to look at both ends.
  EXPECT_TRUE(a.setAdjacentSurface(b));
  EXPECT_EQ(a.adjacentSurface(), b);
  EXPECT_EQ(b.adjacentSurface(), a);
  EXPECT_EQ(b.outsideBoundaryCondition(), "Surface");
}

TEST(GeometryTest, subSurfacesTakeTheirBoundaryFromTheirSurface) {
  Model model;
  Surface wall(southWall, model);
  SubSurface window({{1, 0, 2}, {1, 0, 1}, {3, 0, 1}, {3, 0, 2}}, model);
  EXPECT_EQ(window.subSurfaceType(), "FixedWindow");
  // Without a parent surface there is no boundary to take over, hence the empty text.
  EXPECT_EQ(window.outsideBoundaryCondition(), "");
  ASSERT_TRUE(window.setSurface(wall));
  EXPECT_EQ(window.outsideBoundaryCondition(), "Outdoors");
  EXPECT_EQ(wall.subSurfaces(), std::vector<SubSurface>{window});
  EXPECT_TRUE(window.setSubSurfaceType("GlassDoor"));
  EXPECT_FALSE(window.setSubSurfaceType("Hatch"));
  EXPECT_TRUE(window.isMultiplierDefaulted());
  EXPECT_EQ(window.multiplier(), 1.0);
  EXPECT_FALSE(window.setMultiplier(0.5));
  EXPECT_TRUE(window.setMultiplier(2));
  // The points run counterclockwise from above, so this one faces up and becomes a skylight.
  SubSurface skylight({{0, 0, 3}, {1, 0, 3}, {1, 1, 3}, {0, 1, 3}}, model);
  EXPECT_EQ(skylight.subSurfaceType(), "Skylight");
  EXPECT_TRUE(window.setAdjacentSubSurface(skylight));
  // The link is made and undone from the window's side, and the skylight follows both times.
  EXPECT_EQ(skylight.adjacentSubSurface(), window);
  window.resetAdjacentSubSurface();
  EXPECT_FALSE(skylight.adjacentSubSurface());
}

TEST(GeometryTest, spacesInheritTheBuildingSpaceType) {
  Model model;
  Space space(model);
  EXPECT_FALSE(space.spaceType());
  SpaceType office(model);
  auto building = model.getUniqueModelObject<Building>();
  ASSERT_TRUE(building.setSpaceType(office));
  // The space names no type of its own; the building's answers for it, and the space is listed
  // among that type's spaces.
  EXPECT_EQ(space.spaceType(), office);
  EXPECT_TRUE(space.isSpaceTypeDefaulted());
  EXPECT_EQ(office.spaces(), std::vector<Space>{space});

  SpaceType lab(model);
  ASSERT_TRUE(space.setSpaceType(lab));
  EXPECT_FALSE(space.isSpaceTypeDefaulted());
  EXPECT_TRUE(office.spaces().empty());
  space.resetSpaceType();
  EXPECT_EQ(space.spaceType(), office);
}

TEST(GeometryTest, typedNumbersKeepTheirLimitsAndDefaults) {
  Model model;
  ThermalZone zone(model);
  EXPECT_EQ(zone.multiplier(), 1);
  EXPECT_TRUE(zone.isMultiplierDefaulted());
  EXPECT_FALSE(zone.setMultiplier(0));
  EXPECT_TRUE(zone.setMultiplier(3));
  EXPECT_TRUE(zone.isVolumeAutocalculated());
  // An autocalculated volume has no number to give, so the getter answers nothing until one is
  // set.
  EXPECT_FALSE(zone.volume());
  EXPECT_TRUE(zone.setVolume(300.0));
  EXPECT_EQ(zone.volume(), 300.0);
  zone.autocalculateVolume();
  EXPECT_TRUE(zone.isVolumeAutocalculated());
  EXPECT_FALSE(zone.setFractionofZoneControlledbyPrimaryDaylightingControl(1.5));
  EXPECT_FALSE(zone.setZoneInsideConvectionAlgorithm("Magic"));
  EXPECT_TRUE(zone.setZoneInsideConvectionAlgorithm("tarp"));
  EXPECT_EQ(zone.zoneInsideConvectionAlgorithm(), "TARP");
  EXPECT_EQ(ThermalZone::validZoneInsideConvectionAlgorithmValues().size(), 6u);
  EXPECT_FALSE(zone.useIdealAirLoads());
  EXPECT_TRUE(zone.setUseIdealAirLoads(true));
  EXPECT_TRUE(zone.useIdealAirLoads());

  BuildingStory story(model);
  EXPECT_FALSE(story.nominalFloortoFloorHeight());
  EXPECT_FALSE(story.setNominalFloortoFloorHeight(0.0));
  EXPECT_TRUE(story.setNominalFloortoFloorHeight(3.5));
  EXPECT_EQ(story.nominalFloortoFloorHeight(), 3.5);
  RenderingColor color(model);
  EXPECT_TRUE(story.setRenderingColor(color));
  EXPECT_EQ(story.renderingColor(), color);
  story.resetRenderingColor();
  EXPECT_FALSE(story.renderingColor());

  auto building = model.getUniqueModelObject<Building>();
  EXPECT_EQ(building.northAxis(), 0.0);
  EXPECT_TRUE(building.isNorthAxisDefaulted());
  EXPECT_TRUE(building.setNorthAxis(30.0));
  EXPECT_FALSE(building.setStandardsNumberOfStories(-1));
  EXPECT_FALSE(building.relocatable());
  EXPECT_TRUE(building.isRelocatableDefaulted());
  building.setRelocatableNoFail(true);
  EXPECT_TRUE(building.relocatable());
  SpaceType office(model);
  office.setStandardsTemplate("Campus Template");
  building.setStandardsTemplate("Local Code");
  // The building's own first, the standards table's next, the model's last.
  const auto templates = building.suggestedStandardsTemplates();
  ASSERT_GE(templates.size(), 3u);
  EXPECT_EQ(templates.front(), "Local Code");
  EXPECT_EQ(templates.back(), "Campus Template");
}

TEST(GeometryTest, spacesOfZonesAndStoriesFollowTheSpaces) {
  Model model;
  ThermalZone zone(model);
  BuildingStory story(model);
  Space a(model);
  Space b(model);
  a.setThermalZone(zone);
  b.setThermalZone(zone);
  b.setBuildingStory(story);
  // The links are set on the spaces alone, and the zone and the story answer from them.
  EXPECT_EQ(zone.spaces(), (std::vector<Space>{a, b}));
  EXPECT_EQ(story.spaces(), std::vector<Space>{b});
  a.resetThermalZone();
  EXPECT_EQ(zone.spaces(), std::vector<Space>{b});
  EXPECT_TRUE(a.partofTotalFloorArea());
  EXPECT_TRUE(a.setPartofTotalFloorArea(false));
  EXPECT_FALSE(a.partofTotalFloorArea());
}

namespace {

// One row of the ratio test: the request first, then the outcome expected. The sill is measured up
// from the wall's foot.
struct GlazingCase
{
  const char* name;
  double ratio;
  double sill;
  bool keepDoors;
  std::size_t windows;
  double lowestSill;  // of the windows made, above the wall's foot
  bool doorStays;
};

// Needs at least one point, since front() of an empty vector is undefined.
double lowest(const std::vector<V>& points) {
  double z = points.front().z;
  for (const V& p : points) {
    z = std::min(z, p.z);
  }
  return z;
}

}  // namespace

// A 4 x 3 m wall facing south with a window and a door 1 m wide near its
// west end: the band takes the wall's own windows' place and covers the
// ratio asked for, beside the door when it stays.
TEST(GeometryTest, windowToWallRatioMakesOneBandOfWindowAboveTheSill) {
  // The wall has 12 square metres and the rows assume a frame of 0.025 m, which leaves a width of
  // 4 - 0.05 = 3.95. Without a door, a ratio of 0.4 needs 4.8 square metres, so a band 1.215 high
  // that fits above 0.8. A ratio of 0.9 needs 10.8, which is 2.734 high; with its top held at
  // 2.975 the sill comes down to 0.241.
  const std::vector<GlazingCase> cases = {
    {"one band in place of window and door", 0.4, 0.8, false, 1, 0.8, false},
    {"the band split at the door it keeps", 0.4, 0.8, true, 2, 0.8, true},
    {"a band too high for its sill comes down", 0.9, 0.8, false, 1, 3.0 - 0.025 - 0.9 * 12 / 3.95, false},
    {"a sill at the foot of the wall goes up to the frame", 0.4, 0.0, false, 1, 0.025, false},
    {"a sill within the frame goes up to its top", 0.4, 0.01, true, 2, 0.025, true},
    {"no glazing at all", 0.0, 0.8, false, 0, 0.0, false},
  };
  for (const GlazingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Model model;
    Surface wall(southWall, model);
    wall.setName("South Wall");
    SubSurface old({{1, 0, 2}, {1, 0, 1}, {3, 0, 1}, {3, 0, 2}}, model);
    old.setSurface(wall);
    SubSurface door({{0.5, 0, 2.1}, {0.5, 0, 0}, {1.5, 0, 0}, {1.5, 0, 2.1}}, model);
    door.setSubSurfaceType("Door");
    door.setSurface(wall);
    // The window's 2 x 1 counts and the door's area does not, which gives 2 / 12.
    EXPECT_NEAR(wall.windowToWallRatio(), 2.0 / 12.0, 1e-9);

    std::string reason;
    const auto windows = wall.setWindowToWallRatio(c.ratio, c.sill, c.keepDoors, &reason);
    ASSERT_TRUE(windows) << reason;
    ASSERT_EQ(windows->size(), c.windows);
    EXPECT_NEAR(wall.windowToWallRatio(), c.ratio, 1e-9);
    EXPECT_TRUE(old.handle().isNull()) << "the old window is gone";
    EXPECT_EQ(!door.handle().isNull(), c.doorStays);
    EXPECT_EQ(wall.subSurfaces().size(), c.windows + (c.doorStays ? 1 : 0));
    for (const SubSurface& window : *windows) {
      EXPECT_EQ(window.subSurfaceType(), "FixedWindow");
      EXPECT_EQ(window.surface(), wall);
      EXPECT_NEAR(window.azimuth(), pi, 1e-9) << "it faces out of the wall as the wall does";
      EXPECT_NEAR(lowest(window.vertices()), c.lowestSill, 1e-9);
      for (const V& p : window.vertices()) {
        EXPECT_NEAR(p.y, 0.0, 1e-9);
        // Strict bounds: the window may not touch an edge of the wall.
        EXPECT_TRUE(p.x > 0.0 && p.x < 4.0 && p.z > 0.0 && p.z < 3.0) << p.x << ", " << p.z;
        if (c.doorStays) {
          EXPECT_TRUE(p.x <= 0.5 || p.x >= 1.5) << "a window at " << p.x << " overlaps the door";
        }
      }
    }
    if (c.windows == 1) {
      EXPECT_EQ((*windows)[0].nameString(), "South Wall Window");
    }
  }
}

// The band is glazed as the windows it replaces were, where they named a
// construction: the one that covered the most of their area. Otherwise it
// names none, and takes the construction sets' default as they did.
TEST(GeometryTest, windowToWallRatioGivesTheBandTheConstructionOfTheWindowsItReplaces) {
  // One opening to place in the wall before the ratio is set. The construction is tested by its
  // first character, so it may be empty but not null.
  struct Opening
  {
    std::vector<V> vertices;
    const char* type;
    const char* construction;  // none when empty
  };
  struct ConstructionCase
  {
    const char* name;
    std::vector<Opening> openings;
    bool keepDoors;
    const char* expected;  // none when empty
  };
  // Areas decide between these: 1 x 0.5 = 0.5 for the small window, 1 x 1 = 1 for the large, and
  // 0.5 x 2.1 = 1.05 for the doorway. The door is thus the largest of the three, and a rule that
  // counted it would pick its construction in the rows that have one.
  const std::vector<V> smallWindow = {{0.2, 0, 2}, {0.2, 0, 1.5}, {1.2, 0, 1.5}, {1.2, 0, 2}};
  const std::vector<V> largeWindow = {{2, 0, 2}, {2, 0, 1}, {3, 0, 1}, {3, 0, 2}};
  const std::vector<V> doorway = {{1.4, 0, 2.1}, {1.4, 0, 0}, {1.9, 0, 0}, {1.9, 0, 2.1}};
  const std::vector<ConstructionCase> cases = {
    {"the only window's", {{largeWindow, "FixedWindow", "Double Glazing"}}, false, "Double Glazing"},
    {"on every piece of a band split at a door",
     {{largeWindow, "OperableWindow", "Double Glazing"}, {doorway, "Door", "Timber Door"}},
     true,
     "Double Glazing"},
    {"that of the most window area",
     {{smallWindow, "FixedWindow", "Single Glazing"}, {largeWindow, "FixedWindow", "Double Glazing"}},
     false,
     "Double Glazing"},
    {"the named one beside a window that names none",
     {{smallWindow, "FixedWindow", ""}, {largeWindow, "FixedWindow", "Double Glazing"}},
     false,
     "Double Glazing"},
    {"none where the windows named none", {{largeWindow, "FixedWindow", ""}}, false, ""},
    {"never a door's", {{largeWindow, "FixedWindow", ""}, {doorway, "Door", "Timber Door"}}, false, ""},
  };
  for (const ConstructionCase& c : cases) {
    SCOPED_TRACE(c.name);
    Model model;
    Surface wall(southWall, model);
    for (const Opening& o : c.openings) {
      SubSurface opening(o.vertices, model);
      opening.setSubSurfaceType(o.type);
      opening.setSurface(wall);
      if (*o.construction != '\0') {
        Construction construction(model);
        construction.setName(o.construction);
        ASSERT_TRUE(opening.setConstruction(construction));
      }
    }
    std::string reason;
    const auto windows = wall.setWindowToWallRatio(0.3, 0.8, c.keepDoors, &reason);
    ASSERT_TRUE(windows) << reason;
    ASSERT_FALSE(windows->empty());
    for (const SubSurface& window : *windows) {
      const auto construction = window.ownConstruction();
      EXPECT_EQ(construction ? construction->nameString() : "", c.expected) << window.nameString();
    }
  }
}

// What the band cannot be leaves the wall as it was, and says why.
TEST(GeometryTest, windowToWallRatioRefusedChangesNothing) {
  struct Refusal
  {
    const char* name;
    std::vector<V> wall;
    double ratio;
    double sill;
  };
  // Two rows turn on the room there is. 0.99 x 12 = 11.88 over a width of 3.95 needs a height of
  // 3.008, more than the 2.95 between the frames. The gable has 6 square metres, so 0.3 asks for
  // 1.8, while no upright rectangle above the sill of 0.8 is larger than about 1.61.
  const std::vector<Refusal> refusals = {
    {"a ratio of one", southWall, 1.0, 0.8},
    {"a negative ratio", southWall, -0.1, 0.8},
    {"a ratio that is no number", southWall, std::numeric_limits<double>::quiet_NaN(), 0.8},
    {"a negative sill", southWall, 0.4, -1.0},
    {"a band higher than the wall", southWall, 0.99, 0.8},
    {"a roof", {{0, 0, 3}, {4, 0, 3}, {4, 4, 3}, {0, 4, 3}}, 0.4, 0.8},
    {"a gable without room for the band", {{0, 0, 0}, {4, 0, 0}, {2, 0, 3}}, 0.3, 0.8},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    Model model;
    Surface surface(r.wall, model);
    // The same window goes on each surface, so there is something to lose should a refused call
    // clear the openings first.
    SubSurface window({{1, 0, 2}, {1, 0, 1}, {3, 0, 1}, {3, 0, 2}}, model);
    window.setSurface(surface);
    std::string reason;
    EXPECT_FALSE(surface.setWindowToWallRatio(r.ratio, r.sill, false, &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(surface.subSurfaces(), std::vector<SubSurface>{window});
  }
}

TEST(GeometryTest, absoluteAzimuthTurnsWithTheSpaceAndTheBuilding) {
  Model model;
  Space space(model);
  Surface wall(southWall, model);
  wall.setSpace(space);
  // The space is not turned yet and no building was made, so absolute and relative azimuth agree.
  EXPECT_NEAR(wall.absoluteAzimuth(), pi, 1e-9);
  space.setDirectionofRelativeNorth(30);
  model.getUniqueModelObject<Building>().setNorthAxis(160);
  // The turns of space and building add up: 180 + 30 + 160 = 370, brought back into one full turn
  // as 10 degrees.
  EXPECT_NEAR(wall.absoluteAzimuth(), (180.0 + 190.0 - 360.0) * pi / 180.0, 1e-9);
}
