// The engine's surfaces, openings and shading given by position and size read
// into the model with the corners the engine makes of them; a surface facing
// another zone's air keeps its other side; a zone group multiplies its zones.

#include "LogText.hpp"
#include "support/BuildPaths.hpp"

#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/ShadingSurfaceGroup.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/geometry/WindowPropertyFrameAndDivider.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/core/geometry/Triangulation.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace vantora::test {

namespace {

  using Vertex = model::PlanarSurface::Vertex;
  using Vertices = std::vector<Vertex>;

  struct Read
  {
    model::Model model;
    std::vector<std::string> warnings;
    std::vector<std::string> untranslated;
  };

  Read read(const Workspace& input) {
    energyplus::ReverseTranslator reverse;
    Read result{reverse.translateWorkspace(input), {}, {}};
    for (const auto& warning : reverse.warnings()) {
      result.warnings.push_back(warning.logMessage());
    }
    for (const auto& object : reverse.untranslatedIdfObjects()) {
      result.untranslated.push_back(object.iddObject().name() + " '" + object.nameString() + "'");
    }
    return result;
  }

  Workspace inputOf(const std::string& text) {
    std::istringstream in(text);
    const auto file = IdfFile::load(in, IddFileType::EnergyPlus);
    EXPECT_TRUE(file) << text;
    EXPECT_TRUE(file && file->leftOutObjects().empty()) << text;
    return Workspace(file ? *file : IdfFile(IddFileType::EnergyPlus), StrictnessLevel::Minimal);
  }

  const std::string header = "Version, 22.2;\n"
                             "Material:NoMass, R1, Rough, 1, 0.9, 0.7, 0.7;\n"
                             "Construction, Plain, R1;\n"
                             "Zone, Room;\n";

  std::optional<Vertices> verticesOf(const model::Model& model, const std::string& name) {
    if (const auto surface = model.getModelObjectByName<model::Surface>(name)) {
      return surface->vertices();
    }
    if (const auto opening = model.getModelObjectByName<model::SubSurface>(name)) {
      return opening->vertices();
    }
    if (const auto shading = model.getModelObjectByName<model::ShadingSurface>(name)) {
      return shading->vertices();
    }
    return std::nullopt;
  }

  std::string textOf(const Vertices& vertices) {
    std::ostringstream text;
    for (const auto& v : vertices) {
      text << " (" << v.x << ", " << v.y << ", " << v.z << ")";
    }
    return text.str();
  }

  bool near(const Vertices& a, const Vertices& b) {
    if (a.size() != b.size()) {
      return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (std::hypot(a[i].x - b[i].x, a[i].y - b[i].y, a[i].z - b[i].z) > 1e-6) {
        return false;
      }
    }
    return true;
  }

  bool anyContains(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
  }

  double area(const Vertices& vertices) {
    std::vector<Point3d> points;
    for (const auto& v : vertices) {
      points.push_back({v.x, v.y, v.z});
    }
    return polygonArea(points);
  }

  // Seen from outside, a rectangle's corners run upper left, lower left,
  // lower right, upper right: its starting corner is the lower left, its
  // length runs to the right along the bottom edge (level), its height or
  // width up the surface. The azimuth is where the outside faces, clockwise
  // from north (+y); the tilt how far it leans from facing straight up.
  struct Case
  {
    const char* name;
    std::string objects;  // after the header
    const char* object;   // the model object to look at
    Vertices expected;
  };

  const double r3 = std::sqrt(3.0);
  const double h = std::sqrt(0.5);

  // A south wall 4 by 3 at the zone's origin and a window on it 2 by 1, its
  // lower left corner 1 m along and 1 m up: the window spans x 1..3, z 1..2.
  const std::string southWallWithWindow = "Wall:Exterior, South, Plain, Room, , 180, 90, 0, 0, 0, 4, 3;\n"
                                          "Window, Pane, Plain, South, , 1, 1, 1, 2, 1;\n";

  const std::vector<Case> cases = {
    // Walls: facing south, the right-hand way is east; facing east, north;
    // facing north, west; facing west, south.
    {"wallFacingSouth", "Wall:Exterior, S, Plain, Room, , 180, 90, 0, 0, 0, 4, 3;\n", "S",
     {{0, 0, 3}, {0, 0, 0}, {4, 0, 0}, {4, 0, 3}}},
    {"wallFacingEast", "Wall:Exterior, E, Plain, Room, , 90, 90, 4, 0, 0, 4, 3;\n", "E",
     {{4, 0, 3}, {4, 0, 0}, {4, 4, 0}, {4, 4, 3}}},
    {"wallFacingNorth", "Wall:Adiabatic, N, Plain, Room, , 0, 90, 4, 4, 0, 4, 3;\n", "N",
     {{4, 4, 3}, {4, 4, 0}, {0, 4, 0}, {0, 4, 3}}},
    {"wallFacingWest", "Wall:Underground, W, Plain, Room, , 270, 90, 0, 4, -3, 4, 3;\n", "W",
     {{0, 4, 0}, {0, 4, -3}, {0, 0, -3}, {0, 0, 0}}},
    // Leaning back by 30 degrees: the top is 3 cos 30 up and 3 sin 30 back (north).
    {"wallLeaningBack", "Wall:Exterior, Lean, Plain, Room, , 180, 60, 0, 0, 0, 4, 3;\n", "Lean",
     {{0, 1.5, 1.5 * r3}, {0, 0, 0}, {4, 0, 0}, {4, 1.5, 1.5 * r3}}},
    // A level roof facing south runs its width north from the corner; one
    // facing north runs it south, from the opposite corner.
    {"levelRoofFacingSouth", "Roof, Top, Plain, Room, , 180, 0, 0, 0, 3, 4, 5;\n", "Top",
     {{0, 5, 3}, {0, 0, 3}, {4, 0, 3}, {4, 5, 3}}},
    {"levelCeilingFacingNorth", "Ceiling:Adiabatic, Lid, Plain, Room, , 0, 0, 4, 5, 3, 4, 5;\n", "Lid",
     {{4, 0, 3}, {4, 5, 3}, {0, 5, 3}, {0, 0, 3}}},
    // Pitched 30 degrees to the south: 2 m of width rise 1 m over sqrt 3 m.
    {"pitchedRoof", "Roof, Pitch, Plain, Room, , 180, 30, 0, 0, 3, 4, 2;\n", "Pitch",
     {{0, r3, 4}, {0, 0, 3}, {4, 0, 3}, {4, r3, 4}}},
    // Floors face down: seen from below, a floor "facing" east has its
    // length run north and its width east; one facing south, its length east
    // and its width south.
    {"floorFacingEast", "Floor:GroundContact, Base, Plain, Room, , 90, 180, 0, 0, 0, 4, 5;\n", "Base",
     {{5, 0, 0}, {0, 0, 0}, {0, 4, 0}, {5, 4, 0}}},
    {"floorFacingSouth", "Floor:Adiabatic, Deck, Plain, Room, , 180, 180, 0, 5, 0, 4, 5;\n", "Deck",
     {{0, 0, 0}, {0, 5, 0}, {4, 5, 0}, {4, 0, 0}}},
    // Relative to a zone turned and moved: the model's space takes the
    // zone's frame, and the corners stay the zone's.
    {"inATurnedZone",
     "Zone, Turned, 30, 10, 20, 3;\nWall:Exterior, T, Plain, Turned, , 180, 90, 0, 0, 0, 4, 3;\n", "T",
     {{0, 0, 3}, {0, 0, 0}, {4, 0, 0}, {4, 0, 3}}},
    // Rectangles in world coordinates, vertices relative: a wall facing east
    // from (10, 20, 0) in a zone there, turned a quarter clockwise, faces its
    // zone's north, its length along the zone's -x.
    {"worldRectangleInATurnedZone",
     "GlobalGeometryRules, UpperLeftCorner, Counterclockwise, Relative, Relative, World;\n"
     "Zone, Turned, 90, 10, 20, 0;\nWall:Exterior, T, Plain, Turned, , 90, 90, 10, 20, 0, 4, 3;\n",
     "T", {{0, 0, 3}, {0, 0, 0}, {-4, 0, 0}, {-4, 0, 3}}},
    // Vertices in world coordinates, rectangles relative: moved by the zone's origin.
    {"relativeRectangleAmongWorldVertices",
     "GlobalGeometryRules, UpperLeftCorner, Counterclockwise, World, Relative, Relative;\n"
     "Zone, Moved, 0, 10, 20, 0;\nWall:Exterior, M, Plain, Moved, , 180, 90, 0, 0, 0, 4, 3;\n",
     "M", {{10, 20, 3}, {10, 20, 0}, {14, 20, 0}, {14, 20, 3}}},
    // Openings start from their surface's lower left corner.
    {"windowOnAWallFacingEast",
     "Wall:Exterior, E, Plain, Room, , 90, 90, 4, 0, 0, 4, 3;\nWindow, Pane, Plain, E, , 1, 1, 0.5, 2, 1.5;\n", "Pane",
     {{4, 1, 2}, {4, 1, 0.5}, {4, 3, 0.5}, {4, 3, 2}}},
    {"doorOnADetailedWall",
     "BuildingSurface:Detailed, D, Wall, Plain, Room, , Outdoors, , SunExposed, WindExposed, , 4,"
     " 0,0,3, 0,0,0, 4,0,0, 4,0,3;\nDoor, Way, Plain, D, 1, 1, 0, 1, 2;\n",
     "Way", {{1, 0, 2}, {1, 0, 0}, {2, 0, 0}, {2, 0, 2}}},
    // Listed clockwise from the lower left corner, the same wall.
    {"glazedDoorOnAClockwiseWall",
     "GlobalGeometryRules, LowerLeftCorner, Clockwise, Relative;\n"
     "BuildingSurface:Detailed, D, Wall, Plain, Room, , Outdoors, , SunExposed, WindExposed, , 4,"
     " 0,0,0, 0,0,3, 4,0,3, 4,0,0;\nGlazedDoor, Way, Plain, D, , 1, 1, 0, 1, 2;\n",
     "Way", {{1, 0, 2}, {1, 0, 0}, {2, 0, 0}, {2, 0, 2}}},
    // On a level roof its bottom edge runs from its lower left corner, the second listed.
    {"skylightOnADetailedRoof",
     "BuildingSurface:Detailed, R, Roof, Plain, Room, , Outdoors, , SunExposed, WindExposed, , 4,"
     " 0,5,3, 0,0,3, 4,0,3, 4,5,3;\nWindow, Sky, Plain, R, , 1, 1, 1, 1, 2;\n",
     "Sky", {{1, 3, 3}, {1, 1, 3}, {2, 1, 3}, {2, 3, 3}}},
    // Site and building shading stand where their corner says.
    {"siteShadingFacingWest", "Shading:Site, Hedge, 270, 90, -5, 50, 0, 50, 1;\n", "Hedge",
     {{-5, 50, 1}, {-5, 50, 0}, {-5, 0, 0}, {-5, 0, 1}}},
    {"levelBuildingShading", "Shading:Building, Canopy, 180, 0, 0, -2, 3, 4, 2;\n", "Canopy",
     {{0, 0, 3}, {0, -2, 3}, {4, -2, 3}, {4, 0, 3}}},
    // An overhang 0.5 m above the window, reaching 0.2 m left and 0.3 m
    // right of it, 1 m deep: level, out from the wall (south), facing down.
    {"overhang", southWallWithWindow + "Shading:Overhang, Brow, Pane, 0.5, 90, 0.2, 0.3, 1;\n", "Brow",
     {{0.8, -1, 2.5}, {0.8, 0, 2.5}, {3.3, 0, 2.5}, {3.3, -1, 2.5}}},
    // At 135 degrees from the window below it rises outwards at 45 degrees.
    {"overhangRising", southWallWithWindow + "Shading:Overhang, Brow, Pane, 0.5, 135, 0.2, 0.3, 1;\n", "Brow",
     {{0.8, -h, 2.5 + h}, {0.8, 0, 2.5}, {3.3, 0, 2.5}, {3.3, -h, 2.5 + h}}},
    // A projection's depth is its share of the window's height (1 m).
    {"overhangProjection", southWallWithWindow + "Shading:Overhang:Projection, Brow, Pane, 0, 90, 0, 0, 0.4;\n",
     "Brow", {{1, -0.4, 2}, {1, 0, 2}, {3, 0, 2}, {3, -0.4, 2}}},
    // Fins 0.1 m beside the window; the left one from 0.3 m below it to 0.2 m
    // above, 0.5 m deep; the right one as tall as the window, 0.4 m deep.
    // Each faces the window.
    {"leftFin", southWallWithWindow + "Shading:Fin, Fin, Pane, 0.1, 0.2, 0.3, 90, 0.5, 0.1, 0, 0, 90, 0.4;\n",
     "Fin Left", {{0.9, -0.5, 2.2}, {0.9, -0.5, 0.7}, {0.9, 0, 0.7}, {0.9, 0, 2.2}}},
    {"rightFin", southWallWithWindow + "Shading:Fin, Fin, Pane, 0.1, 0.2, 0.3, 90, 0.5, 0.1, 0, 0, 90, 0.4;\n",
     "Fin Right", {{3.1, 0, 2}, {3.1, 0, 1}, {3.1, -0.4, 1}, {3.1, -0.4, 2}}},
    // A projection's depth is its share of the window's width (2 m); at 45
    // degrees the fin leans over the window.
    {"leftFinProjectionLeaning",
     southWallWithWindow + "Shading:Fin:Projection, Fin, Pane, 0, 0, 0, 45, 0.5, 0, 0, 0, 90, 0;\n", "Fin Left",
     {{1 + h, -h, 2}, {1 + h, -h, 1}, {1, 0, 1}, {1, 0, 2}}},
  };

  void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

  class RectangularCorners : public ::testing::TestWithParam<Case>
  {
  };

  std::string lines(const std::vector<std::string>& texts) {
    std::string text;
    for (const auto& t : texts) {
      text += t + "\n";
    }
    return text;
  }

}  // namespace

TEST_P(RectangularCorners, areTheOnesTheEngineMakes) {
  const Case& c = GetParam();
  const Read result = read(inputOf(header + c.objects));
  const auto vertices = verticesOf(result.model, c.object);
  ASSERT_TRUE(vertices) << lines(result.warnings);
  EXPECT_TRUE(near(*vertices, c.expected)) << "read:    " << textOf(*vertices) << "\nexpected:" << textOf(c.expected);
  EXPECT_EQ(std::vector<std::string>(), result.untranslated);
}

INSTANTIATE_TEST_SUITE_P(Cases, RectangularCorners, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The engine's four-zone shading example, built of these types only: its 23
// surfaces, 10 openings and 7 shading objects come in, with the wall the
// engine makes where an interzone wall faces a zone's air, and the openings
// in it; every interzone surface faces its other side.
TEST(RectangularGeometry, theFourZoneShadingExampleComesInWhole) {
  const auto file = IdfFile::load(toPath(std::string(testDataDir()) + "/idf/4ZoneWithShading_Simple_2.idf"),
                                  IddFileType::EnergyPlus);
  ASSERT_TRUE(file);
  const Read result = read(Workspace(*file, StrictnessLevel::Minimal));
  for (const auto& object : result.untranslated) {
    EXPECT_TRUE(object.starts_with("Output:")) << object;
  }
  const auto& model = result.model;
  const auto surfaces = model.getConcreteModelObjects<model::Surface>();
  const auto openings = model.getConcreteModelObjects<model::SubSurface>();
  const auto shading = model.getConcreteModelObjects<model::ShadingSurface>();
  EXPECT_EQ(24u, surfaces.size());
  EXPECT_EQ(13u, openings.size());
  EXPECT_EQ(8u, shading.size());
  // Every zone is 20 by 20 by 10 m; every opening 3 by 5 m.
  std::map<std::string, double> areas;
  for (const auto& surface : surfaces) {
    areas[surface.surfaceType()] += area(surface.vertices());
  }
  EXPECT_NEAR(16 * 200.0, areas["Wall"], 1e-6);
  EXPECT_NEAR(4 * 400.0, areas["Floor"], 1e-6);
  EXPECT_NEAR(4 * 400.0, areas["RoofCeiling"], 1e-6);
  double openingArea = 0.0;
  for (const auto& opening : openings) {
    openingArea += area(opening.vertices());
  }
  EXPECT_NEAR(13 * 15.0, openingArea, 1e-6);

  std::map<std::string, std::string> facing;
  for (const auto& surface : surfaces) {
    if (const auto other = surface.adjacentSurface()) {
      facing[surface.nameString()] = other->nameString();
    }
  }
  for (const auto& opening : openings) {
    if (const auto other = opening.adjacentSubSurface()) {
      facing[opening.nameString()] = other->nameString();
    }
  }
  const std::map<std::string, std::string> pairs = {
    {"Zn003:Flr001", "Zn001:Roof001"},
    {"Zn004:Flr001", "Zn002:Roof001"},
    {"Zn003:Wall004", "iz-Zn003:Wall004"},
    {"Zn003:Wall004:Win001", "iz-Zn003:Wall004:Win001"},
    {"Zn003:Wall004:Door001", "iz-Zn003:Wall004:Door001"},
    {"Zn003:Wall004:Door002", "iz-Zn003:Wall004:Door002"},
  };
  std::map<std::string, std::string> bothWays;
  for (const auto& [a, b] : pairs) {
    bothWays[a] = b;
    bothWays[b] = a;
  }
  EXPECT_EQ(bothWays, facing);
  const auto made = model.getModelObjectByName<model::Surface>("iz-Zn003:Wall004");
  ASSERT_TRUE(made && made->space());
  EXPECT_EQ("ZONE 4", made->space()->thermalZone()->nameString());
  EXPECT_EQ(3u, made->subSurfaces().size());
  // Zone 4 stands 20 m east of zone 3: the wall at zone 3's x = 20 is at zone 4's x = 0, facing west.
  EXPECT_TRUE(near(made->vertices(), {{0, 20, 10}, {0, 20, 0}, {0, 0, 0}, {0, 0, 10}})) << textOf(made->vertices());

  std::map<std::string, std::size_t> byGroup;
  for (const auto& shade : shading) {
    const auto group = shade.shadingSurfaceGroup();
    ASSERT_TRUE(group);
    const auto space = group->space();
    byGroup[group->shadingSurfaceType() + (space ? " " + space->nameString() : std::string())] += 1;
  }
  EXPECT_EQ((std::map<std::string, std::size_t>{{"Site", 2}, {"Building", 1}, {"Space ZONE 1", 4}, {"Space ZONE 2", 1}}),
            byGroup);
}

// Before release 9.6 these types had no "Space Name" after the zone: an
// older file's wall is read with its numbers in their places.
TEST(RectangularGeometry, anOlderReleasesWallHasItsNumbersInTheirPlaces) {
  const Read result = read(inputOf("Version, 9.5;\n"
                                   "Material:NoMass, R1, Rough, 1, 0.9, 0.7, 0.7;\n"
                                   "Construction, Plain, R1;\n"
                                   "Zone, Room;\n"
                                   "Wall:Exterior, S, Plain, Room, 180, 90, 0, 0, 0, 4, 3;\n"));
  const auto vertices = verticesOf(result.model, "S");
  ASSERT_TRUE(vertices) << lines(result.warnings);
  EXPECT_TRUE(near(*vertices, {{0, 0, 3}, {0, 0, 0}, {4, 0, 0}, {4, 0, 3}})) << textOf(*vertices);
}

// A framed window set back into a wall given by position and size: the
// model keeps it in the wall's plane, the depth as its frame's outside reveal.
TEST(RectangularGeometry, aFramedWindowSetBackIntoSuchAWallKeepsItsReveal) {
  const Read result = read(inputOf(header
                                   + "Wall:Exterior, S, Plain, Room, , 180, 90, 0, 0, 0, 4, 3;\n"
                                     "WindowProperty:FrameAndDivider, Frame, 0.05;\n"
                                     "FenestrationSurface:Detailed, Pane, Window, Plain, S, , , Frame, 1, 4,"
                                     " 1,0.1,2, 1,0.1,1, 3,0.1,1, 3,0.1,2;\n"));
  const auto window = result.model.getModelObjectByName<model::SubSurface>("Pane");
  ASSERT_TRUE(window && window->windowPropertyFrameAndDivider()) << lines(result.warnings);
  EXPECT_TRUE(near(window->vertices(), {{1, 0, 2}, {1, 0, 1}, {3, 0, 1}, {3, 0, 2}})) << textOf(window->vertices());
  EXPECT_NEAR(0.1, window->windowPropertyFrameAndDivider()->outsideRevealDepth(), 1e-9);
}

// In a zone of several spaces a surface that names none lies in the zone's
// remainder space, as the engine gathers it, and an amount given for the
// zone is shared by the spaces' floor areas, their floors given by position
// and size as well.
TEST(RectangularGeometry, aZoneOfSeveralSpacesHasItsSurfacesWhereTheEngineGathersThem) {
  const Read result = read(inputOf(header
                                   + "Schedule:Constant, Always, , 1;\n"
                                     "Schedule:Constant, Activity, , 120;\n"
                                     "Space, Lobby, Room;\n"
                                     "Space, Shop, Room;\n"
                                     "Floor:GroundContact, Lobby Floor, Plain, Room, Lobby, 90, 180, 0, 0, 0, 10, 4;\n"
                                     "Floor:GroundContact, Shop Floor, Plain, Room, Shop, 90, 180, 4, 0, 0, 10, 6;\n"
                                     "Wall:Exterior, South, Plain, Room, , 180, 90, 0, 0, 0, 10, 3;\n"
                                     "People, Staff, Room, Always, People, 10, , , 0.3, , Activity;\n"));
  const auto south = result.model.getModelObjectByName<model::Surface>("South");
  ASSERT_TRUE(south && south->space());
  EXPECT_EQ("Room-Remainder", south->space()->nameString());
  std::map<std::string, double> shares;
  for (const auto& people : result.model.getConcreteModelObjects<model::People>()) {
    shares[people.space()->nameString()] = people.multiplier();
  }
  EXPECT_EQ(2u, shares.size());
  EXPECT_NEAR(0.4, shares["Lobby"], 1e-12);
  EXPECT_NEAR(0.6, shares["Shop"], 1e-12);
}

namespace {

  // Room's east wall faces East's air (East stands 10 m east), with a door in
  // it; another wall faces a zone the input lacks.
  const std::string zoneBoundaries =
    header
    + "Zone, East, 0, 10, 0, 0;\n"
      "BuildingSurface:Detailed, Party, Wall, Plain, Room, , Zone, East, NoSun, NoWind, , 4,"
      " 10,0,3, 10,0,0, 10,5,0, 10,5,3;\n"
      "FenestrationSurface:Detailed, Hatch, Door, Plain, Party, , , , 1, 4, 10,1,2, 10,1,0, 10,2,0, 10,2,2;\n"
      "BuildingSurface:Detailed, Lost, Wall, Plain, Room, , Zone, Nowhere, NoSun, NoWind, , 4,"
      " 0,5,3, 0,5,0, 0,0,0, 0,0,3;\n";

}  // namespace

// The engine makes the other side of a surface facing another zone's air,
// reversed, with the openings in it: so does the import, with a message, and
// the export writes both sides. No surface is dropped for its boundary.
TEST(ZoneBoundaries, aSurfaceFacingAZonesAirFacesTheSurfaceMadeThereToMatchIt) {
  const Read result = read(inputOf(zoneBoundaries));
  const auto& model = result.model;
  const auto party = model.getModelObjectByName<model::Surface>("Party");
  const auto made = model.getModelObjectByName<model::Surface>("iz-Party");
  ASSERT_TRUE(party && made) << lines(result.warnings);
  EXPECT_EQ(made, party->adjacentSurface());
  EXPECT_EQ(party, made->adjacentSurface());
  EXPECT_EQ("Wall", made->surfaceType());
  EXPECT_EQ("East", made->space()->thermalZone()->nameString());
  EXPECT_EQ(party->construction(), made->construction());
  EXPECT_TRUE(near(made->vertices(), {{0, 5, 3}, {0, 5, 0}, {0, 0, 0}, {0, 0, 3}})) << textOf(made->vertices());
  const auto door = model.getModelObjectByName<model::SubSurface>("iz-Hatch");
  ASSERT_TRUE(door);
  EXPECT_EQ(made, door->surface());
  EXPECT_EQ(model.getModelObjectByName<model::SubSurface>("Hatch"), door->adjacentSubSurface());
  EXPECT_TRUE(near(door->vertices(), {{0, 2, 2}, {0, 2, 0}, {0, 1, 0}, {0, 1, 2}})) << textOf(door->vertices());
  EXPECT_TRUE(anyContains(result.warnings, "BuildingSurface:Detailed 'Party' faces the air of zone 'East', where the "
                                           "input has no surface of its own: it faces 'iz-Party', made there to match "
                                           "it, as the engine does"))
    << lines(result.warnings);

  const auto lost = model.getModelObjectByName<model::Surface>("Lost");
  ASSERT_TRUE(lost);
  EXPECT_EQ("Adiabatic", lost->outsideBoundaryCondition());
  EXPECT_TRUE(anyContains(result.warnings, "BuildingSurface:Detailed 'Lost' faces the air of zone 'Nowhere', which is "
                                           "no other zone of the input: it is read as adiabatic"))
    << lines(result.warnings);
  EXPECT_FALSE(anyContains(result.warnings, "left out")) << lines(result.warnings);

  energyplus::ForwardTranslator forward;
  const Workspace written = forward.translateModel(model);
  std::map<std::string, std::string> boundaries;
  for (const auto& surface : written.getObjectsByType(IddObjectType::BuildingSurface_Detailed)) {
    boundaries[surface.nameString()] = surface.getString(5).value_or("") + " " + surface.getString(6).value_or("");
  }
  EXPECT_EQ((std::map<std::string, std::string>{
              {"Party", "Surface iz-Party"}, {"iz-Party", "Surface Party"}, {"Lost", "Adiabatic "}}),
            boundaries);
}

// The DOE warehouse of release 9.0 has three walls facing another zone's air,
// 540 m2 of its 12,707: each keeps its other side, and the export writes both
// sides of each.
TEST(ZoneBoundaries, theWarehouseKeepsItsWallsFacingAnotherZonesAir) {
  const auto file = IdfFile::load(toPath(std::string(testDataDir()) + "/idf/RefBldgWarehouseNew2004_Chicago.idf"),
                                  IddFileType::EnergyPlus);
  ASSERT_TRUE(file);
  const Workspace input(*file, StrictnessLevel::Minimal);
  const Read result = read(input);
  const std::map<std::string, std::string> walls = {
    {"FineStorage_Wall_North", "BulkStorage"}, {"Office_Wall_East", "FineStorage"}, {"Office_Wall_North", "FineStorage"}};
  double facing = 0.0;
  for (const auto& [name, zone] : walls) {
    const auto wall = result.model.getModelObjectByName<model::Surface>(name);
    ASSERT_TRUE(wall) << name;
    const auto other = wall->adjacentSurface();
    ASSERT_TRUE(other) << name;
    EXPECT_EQ("iz-" + name, other->nameString());
    EXPECT_EQ(zone, other->space()->thermalZone()->nameString());
    EXPECT_NEAR(area(wall->vertices()), area(other->vertices()), 1e-9);
    facing += area(wall->vertices());
  }
  EXPECT_NEAR(539.7, facing, 0.1);

  const auto totalArea = [](const Workspace& workspace) {
    double total = 0.0;
    for (const auto& surface : workspace.getObjectsByType(IddObjectType::BuildingSurface_Detailed)) {
      Vertices vertices;
      for (const auto& group : surface.extensibleGroups()) {
        vertices.push_back(
          {group.getDouble(0).value_or(0.0), group.getDouble(1).value_or(0.0), group.getDouble(2).value_or(0.0)});
      }
      total += area(vertices);
    }
    return total;
  };
  energyplus::ForwardTranslator forward;
  const Workspace written = forward.translateModel(result.model);
  EXPECT_NEAR(12707.0, totalArea(input), 1.0);
  EXPECT_NEAR(totalArea(input) + facing, totalArea(written), 1e-6);
}

// The engine multiplies each zone of a group's list by the group's
// multiplier on top of its own; it refuses a zone in two groups.
TEST(ZoneGroups, multiplyEachZoneOfTheirListOnTopOfItsOwnMultiplier) {
  const Read result = read(inputOf("Version, 22.2;\n"
                                   "Zone, Low;\n"
                                   "Zone, Mid East, 0, 0, 0, 3, 1, 2;\n"
                                   "Zone, Mid West, 0, 0, 0, 3;\n"
                                   "ZoneList, Middle, Mid East, Mid West;\n"
                                   "ZoneGroup, Middle Floors, Middle, 8;\n"
                                   "ZoneList, West, Mid West;\n"
                                   "ZoneGroup, Again, West, 3;\n"));
  std::map<std::string, int> multipliers;
  for (const auto& zone : result.model.getConcreteModelObjects<model::ThermalZone>()) {
    multipliers[zone.nameString()] = zone.multiplier();
  }
  EXPECT_EQ((std::map<std::string, int>{{"Low", 1}, {"Mid East", 16}, {"Mid West", 8}}), multipliers);
  EXPECT_TRUE(anyContains(result.warnings, "Zone 'Mid East' is in ZoneGroup 'Middle Floors', whose Zone List "
                                           "Multiplier 8 the engine applies on top of the zone's own 2: its "
                                           "multiplier is 16"))
    << lines(result.warnings);
  EXPECT_TRUE(anyContains(result.warnings, "Zone 'Mid West' is also in ZoneGroup 'Again', which the engine does not "
                                           "allow: it takes the multiplier of ZoneGroup 'Middle Floors' only"))
    << lines(result.warnings);
  // The group read, and its list with it; the other group is not.
  EXPECT_EQ((std::vector<std::string>{"ZoneList 'West'", "ZoneGroup 'Again'"}), result.untranslated);

  energyplus::ForwardTranslator forward;
  const Workspace written = forward.translateModel(result.model);
  const auto zone = written.getObjectByTypeAndName(IddObjectType(IddObjectType::Zone), "Mid East");
  ASSERT_TRUE(zone);
  EXPECT_EQ(16, zone->getInt(*zone->iddObject().getFieldIndex("Multiplier")).value_or(0));
}

}  // namespace vantora::test
