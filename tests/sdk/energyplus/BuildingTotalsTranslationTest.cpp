// Engine input that others wrote, read into a model and written again, comes
// to the same building: the people, lighting and equipment power, internal
// mass, surface and window area the engine would find in the input, it finds
// in what we write, and what we write passes the engine-input check.

#include "LogText.hpp"
#include "SpacesAndListsInput.hpp"
#include "support/BuildPaths.hpp"
#include "support/EngineInputCheck.hpp"
#include "support/EngineReleaseFiles.hpp"

#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/core/geometry/Triangulation.hpp>
#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/Workspace.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vantora::test {

namespace {

  struct Totals
  {
    double people = 0.0;
    double lighting = 0.0;   // W
    double equipment = 0.0;  // W, every kind of equipment in spaces
    double internalMass = 0.0;
    double surfaceArea = 0.0;
    double windowArea = 0.0;
    // Each zone's floor area and people counted as many times as the engine multiplies the zone.
    double multipliedFloorArea = 0.0;
    double multipliedPeople = 0.0;
  };

  std::ostream& operator<<(std::ostream& out, const Totals& t) {
    return out << "people " << t.people << ", lighting " << t.lighting << " W, equipment " << t.equipment
               << " W, internal mass " << t.internalMass << " m2, surfaces " << t.surfaceArea << " m2, windows "
               << t.windowArea << " m2, multiplied floor " << t.multipliedFloorArea << " m2, multiplied people "
               << t.multipliedPeople;
  }

  // The field's text, or its default where it is empty.
  std::string text(const IdfObject& object, const std::string& field) {
    const auto index = object.iddObject().getFieldIndex(field);
    return index ? object.getString(*index, true).value_or("") : std::string();
  }

  double number(const IdfObject& object, const std::string& field) {
    const auto index = object.iddObject().getFieldIndex(field);
    return index ? object.getDouble(*index).value_or(0.0) : 0.0;
  }

  double multiplier(const IdfObject& object, const std::string& field) {
    const auto index = object.iddObject().getFieldIndex(field);
    return index ? object.getDouble(*index, true).value_or(1.0) : 1.0;
  }

  double area(const IdfObject& surface) {
    std::vector<Point3d> polygon;
    for (const auto& group : surface.extensibleGroups()) {
      polygon.push_back({group.getDouble(0).value_or(0.0), group.getDouble(1).value_or(0.0),
                         group.getDouble(2).value_or(0.0)});
    }
    return polygonArea(polygon);
  }

  // The engine's surfaces and openings given by position and size: a
  // rectangle of their length by their height or width.
  const std::set<std::string> rectangularSurfaces = {
    "Wall:Exterior", "Wall:Adiabatic",    "Wall:Underground",    "Wall:Interzone",  "Roof",
    "Ceiling:Adiabatic", "Ceiling:Interzone", "Floor:GroundContact", "Floor:Adiabatic", "Floor:Interzone"};
  const std::set<std::string> detailedSurfaces = {"BuildingSurface:Detailed", "Wall:Detailed", "RoofCeiling:Detailed",
                                                  "Floor:Detailed"};
  const std::set<std::string> glazedOpenings = {"Window", "GlazedDoor", "Window:Interzone", "GlazedDoor:Interzone"};

  // The building as the engine reads the input: a load on a zone list or a
  // space list applies in full to each member; on a zone of several spaces,
  // an amount is shared among them by floor area and a density applies to
  // each. A zone without spaces is one space; surfaces of a zone of several
  // spaces that name none make a remainder space of it. A surface facing
  // another zone's air gets its other side there, with its openings; a zone
  // counts as many times as its multiplier and its zone group's say.
  class EngineBuilding
  {
   public:
    explicit EngineBuilding(const Workspace& input) {
      for (const auto& space : input.getObjectsByType(IddObjectType::Space)) {
        m_zoneSpaces[asciiUpper(text(space, "Zone Name"))].push_back(asciiUpper(space.nameString()));
        m_spaces.insert(asciiUpper(space.nameString()));
      }
      for (const auto& zone : input.getObjectsByType(IddObjectType::Zone)) {
        auto& spaces = m_zoneSpaces[asciiUpper(zone.nameString())];
        if (spaces.empty()) {
          spaces.push_back(asciiUpper(zone.nameString()));
        }
        m_multipliers[asciiUpper(zone.nameString())] = multiplier(zone, "Multiplier");
      }
      // A zone in two groups the engine refuses; here it counts the first.
      std::set<std::string> grouped;
      for (const auto& group : input.getObjectsByType(IddObjectType::ZoneGroup)) {
        const auto list =
          input.getObjectByTypeAndName(IddObjectType(IddObjectType::ZoneList), text(group, "Zone List Name"));
        if (!list) {
          continue;
        }
        for (const auto& member : list->extensibleGroups()) {
          const std::string zone = asciiUpper(member.getString(0).value_or(""));
          if (grouped.insert(zone).second) {
            m_multipliers[zone] *= multiplier(group, "Zone List Multiplier");
          }
        }
      }
      const auto facedZone = [&](const WorkspaceObject& surface) -> std::string {
        const std::string type = surface.iddObject().name();
        const std::string other = asciiUpper(text(surface, "Outside Boundary Condition Object"));
        const bool facesAir = rectangularSurfaces.count(type) != 0
                                ? type.ends_with(":Interzone")
                                : istringEqual(text(surface, "Outside Boundary Condition"), "Zone");
        return facesAir && m_zoneSpaces.count(other) != 0 ? other : std::string();
      };
      std::set<std::string> facingZones;
      std::set<std::string> types = detailedSurfaces;
      types.insert(rectangularSurfaces.begin(), rectangularSurfaces.end());
      for (const auto& type : types) {
        for (const auto& surface : input.getObjectsByType(IddObjectType(type))) {
          const bool rectangular = rectangularSurfaces.count(type) != 0;
          const bool wall = type.starts_with("Wall");
          const double a = rectangular ? number(surface, "Length") * number(surface, wall ? "Height" : "Width")
                                       : area(surface);
          const std::string kind = type == "BuildingSurface:Detailed" ? asciiUpper(text(surface, "Surface Type"))
                                   : type.starts_with("Floor")        ? "FLOOR"
                                   : wall                             ? "WALL"
                                                                      : "CEILING";
          m_totals.surfaceArea += a;
          const std::string space = spaceOf(surface);
          if (kind == "FLOOR") {
            m_floor[space] += a;
          }
          if (const std::string other = facedZone(surface); !other.empty()) {
            facingZones.insert(asciiUpper(surface.nameString()));
            m_totals.surfaceArea += a;
            if (kind == "CEILING" || kind == "ROOF") {
              m_floor[m_zoneSpaces[other].front()] += a;
            }
          }
        }
      }
      for (const auto& window : input.getObjectsByType(IddObjectType::FenestrationSurface_Detailed)) {
        const std::string type = text(window, "Surface Type");
        if (istringEqual(type, "Window") || istringEqual(type, "GlassDoor")) {
          const bool twice = facingZones.count(asciiUpper(text(window, "Building Surface Name"))) != 0;
          m_totals.windowArea += area(window) * (twice ? 2.0 : 1.0);
        }
      }
      for (const auto& type : glazedOpenings) {
        for (const auto& window : input.getObjectsByType(IddObjectType(type))) {
          const bool twice = facingZones.count(asciiUpper(text(window, "Building Surface Name"))) != 0
                             || m_zoneSpaces.count(asciiUpper(text(window, "Outside Boundary Condition Object"))) != 0;
          m_totals.windowArea += number(window, "Length") * number(window, "Height") * (twice ? 2.0 : 1.0);
        }
      }
      for (const auto type : {IddObjectType::ZoneList, IddObjectType::SpaceList}) {
        for (const auto& list : input.getObjectsByType(type)) {
          auto& members = m_lists[asciiUpper(list.nameString())];
          for (const auto& group : list.extensibleGroups()) {
            members.push_back(asciiUpper(group.getString(0).value_or("")));
          }
        }
      }
      // People first: a level per person needs them.
      for (const auto& people : input.getObjectsByType(IddObjectType::People)) {
        for (const auto& [space, share] : placesOf(text(people, "Zone or ZoneList or Space or SpaceList Name"))) {
          const std::string method = text(people, "Number of People Calculation Method");
          double count = number(people, "Number of People") * share;
          if (istringEqual(method, "People/Area")) {
            count = number(people, "People per Floor Area") * m_floor[space];
          } else if (istringEqual(method, "Area/Person")) {
            const double perPerson = number(people, "Floor Area per Person");
            count = perPerson > 0.0 ? m_floor[space] / perPerson : 0.0;
          }
          m_people[space] += count;
          m_totals.people += count;
        }
      }
      m_totals.lighting = power(input, IddObjectType::Lights, "Lighting Level");
      for (const auto type : {IddObjectType::ElectricEquipment, IddObjectType::GasEquipment,
                              IddObjectType::HotWaterEquipment, IddObjectType::SteamEquipment,
                              IddObjectType::OtherEquipment}) {
        m_totals.equipment += power(input, type, "Design Level");
      }
      for (const auto& mass : input.getObjectsByType(IddObjectType::InternalMass)) {
        std::string place = text(mass, "Space or SpaceList Name");
        for (const auto& [space, share] : placesOf(place.empty() ? text(mass, "Zone or ZoneList Name") : place)) {
          m_totals.internalMass += number(mass, "Surface Area") * share;
        }
      }
      for (const auto& [zone, spaces] : m_zoneSpaces) {
        for (const auto& space : spaces) {
          m_totals.multipliedFloorArea += m_floor[space] * m_multipliers[zone];
          m_totals.multipliedPeople += m_people[space] * m_multipliers[zone];
        }
      }
    }

    const Totals& totals() const { return m_totals; }

   private:
    // The space a surface lies in: the one it names, else its zone's one
    // space, else its zone's remainder.
    std::string spaceOf(const WorkspaceObject& surface) {
      std::string space = asciiUpper(text(surface, "Space Name"));
      if (space.empty()) {
        auto& spaces = m_zoneSpaces[asciiUpper(text(surface, "Zone Name"))];
        const std::string remainder = asciiUpper(text(surface, "Zone Name")) + "-REMAINDER";
        if (spaces.size() > 1 && std::find(spaces.begin(), spaces.end(), remainder) == spaces.end()) {
          spaces.push_back(remainder);
        }
        space = spaces.size() > 1 ? remainder : spaces.front();
      }
      return space;
    }

    // The spaces a load's place names, with each one's share of an amount.
    std::vector<std::pair<std::string, double>> placesOf(const std::string& name) {
      const std::string key = asciiUpper(name);
      if (m_spaces.count(key) != 0) {
        return {{key, 1.0}};
      }
      if (const auto zone = m_zoneSpaces.find(key); zone != m_zoneSpaces.end()) {
        double floor = 0.0;
        for (const auto& space : zone->second) {
          floor += m_floor[space];
        }
        std::vector<std::pair<std::string, double>> places;
        for (const auto& space : zone->second) {
          places.emplace_back(space, floor > 0.0 ? m_floor[space] / floor : 1.0 / static_cast<double>(zone->second.size()));
        }
        return places;
      }
      std::vector<std::pair<std::string, double>> places;
      if (const auto list = m_lists.find(key); list != m_lists.end()) {
        for (const auto& member : list->second) {
          const auto reached = placesOf(member);
          places.insert(places.end(), reached.begin(), reached.end());
        }
      }
      return places;
    }

    double power(const Workspace& input, IddObjectType type, const std::string& levelField) {
      double total = 0.0;
      for (const auto& load : input.getObjectsByType(type)) {
        const std::string method = text(load, "Design Level Calculation Method");
        const IddObject idd = load.iddObject();
        const bool perArea = istringEqual(method, "Watts/Area") || istringEqual(method, "Power/Area");
        const bool perPerson = istringEqual(method, "Watts/Person") || istringEqual(method, "Power/Person");
        for (const auto& [space, share] : placesOf(text(load, "Zone or ZoneList or Space or SpaceList Name"))) {
          if (perArea) {
            total += number(load, idd.getFieldIndex("Watts per Zone Floor Area") ? "Watts per Zone Floor Area"
                                                                                : "Power per Zone Floor Area")
                     * m_floor[space];
          } else if (perPerson) {
            total += number(load, idd.getFieldIndex("Watts per Person") ? "Watts per Person" : "Power per Person")
                     * m_people[space];
          } else {
            total += number(load, levelField) * share;
          }
        }
      }
      return total;
    }

    Totals m_totals;
    std::set<std::string> m_spaces;
    std::map<std::string, std::vector<std::string>> m_zoneSpaces;
    std::map<std::string, std::vector<std::string>> m_lists;
    std::map<std::string, double> m_floor;
    std::map<std::string, double> m_people;
    std::map<std::string, double> m_multipliers;  // by zone
  };

  void expectSame(const Totals& read, const Totals& written, const std::string& what) {
    const auto near = [](double a, double b) { return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(a)); };
    std::ostringstream both;
    both << what << "\n  input:   " << read << "\n  written: " << written;
    EXPECT_TRUE(near(read.people, written.people)) << both.str();
    EXPECT_TRUE(near(read.lighting, written.lighting)) << both.str();
    EXPECT_TRUE(near(read.equipment, written.equipment)) << both.str();
    EXPECT_TRUE(near(read.internalMass, written.internalMass)) << both.str();
    EXPECT_TRUE(near(read.surfaceArea, written.surfaceArea)) << both.str();
    EXPECT_TRUE(near(read.windowArea, written.windowArea)) << both.str();
    EXPECT_TRUE(near(read.multipliedFloorArea, written.multipliedFloorArea)) << both.str();
    EXPECT_TRUE(near(read.multipliedPeople, written.multipliedPeople)) << both.str();
  }

  // Read, imported and written again, as the application does it.
  void expectSameBuildingWritten(const IdfFile& file, const std::string& what) {
    const Workspace input(file, StrictnessLevel::Minimal);
    energyplus::ReverseTranslator reverse;
    const model::Model model = reverse.translateWorkspace(input);
    EXPECT_TRUE(reverse.errors().empty()) << what << "\n" << textOf(reverse.errors());
    energyplus::ForwardTranslator forward;
    const Workspace written = forward.translateModel(model);
    expectSame(EngineBuilding(input).totals(), EngineBuilding(written).totals(), what);
    EXPECT_TRUE(checkEngineInput(written).passes()) << what << "\n" << checkEngineInput(written);
  }

  // Of our own, release 9.0: internal mass by area alone, on a zone and on a zone list.
  const char* const massOfRelease9 =
    "Version, 9.0;\n"
    "Zone, Core;\n"
    "Zone, Annex, 0, 20, 0, 0;\n"
    "ZoneList, Both, Core, Annex;\n"
    "Material:NoMass, R13, Rough, 2.29, 0.9, 0.75, 0.75;\n"
    "Construction, Mass, R13;\n"
    "BuildingSurface:Detailed, Core Floor, Floor, Mass, Core, Ground, , NoSun, NoWind, , 4,"
    " 0,10,0, 10,10,0, 10,0,0, 0,0,0;\n"
    "BuildingSurface:Detailed, Annex Floor, Floor, Mass, Annex, Ground, , NoSun, NoWind, , 4,"
    " 0,5,0, 5,5,0, 5,0,0, 0,0,0;\n"
    "InternalMass, Core Mass, Mass, Core, 88.5;\n"
    "InternalMass, Shared Mass, Mass, Both, 10;\n";

  // Of our own: the middle storey's two zones are one zone group of eight,
  // one zone multiplied by two itself; an interzone wall of the west zone
  // faces the east zone's air, with a window in it; the ground storey's two
  // spaces, given by position and size, share its people by floor area.
  const char* const groupsAndZoneAir =
    "Version, 22.2;\n"
    "Material:NoMass, R1, Rough, 2.29, 0.9, 0.75, 0.75;\n"
    "Construction, Plain, R1;\n"
    "WindowMaterial:SimpleGlazingSystem, Glass, 2.5, 0.6;\n"
    "Construction, Glazing, Glass;\n"
    "Schedule:Constant, Always, , 1;\n"
    "Schedule:Constant, Activity, , 120;\n"
    "Zone, Ground;\n"
    "Zone, Middle East, 0, 0, 0, 3, 1, 2;\n"
    "Zone, Middle West, 0, -10, 0, 3;\n"
    "ZoneList, Middle, Middle East, Middle West;\n"
    "ZoneGroup, Middle Floors, Middle, 8;\n"
    "Space, Lobby, Ground;\n"
    "Space, Shop, Ground;\n"
    "Floor:GroundContact, Lobby Floor, Plain, Ground, Lobby, 90, 180, 0, 0, 0, 10, 4;\n"
    "Floor:GroundContact, Shop Floor, Plain, Ground, Shop, 90, 180, 4, 0, 0, 10, 6;\n"
    "Wall:Exterior, Ground South, Plain, Ground, , 180, 90, 0, 0, 0, 10, 3;\n"
    "Window, Ground Window, Glazing, Ground South, , 1, 1, 1, 2, 1;\n"
    "Floor:Adiabatic, Middle East Floor, Plain, Middle East, , 90, 180, 0, 0, 0, 10, 10;\n"
    "Floor:Adiabatic, Middle West Floor, Plain, Middle West, , 90, 180, 0, 0, 0, 10, 10;\n"
    "Wall:Interzone, Middle Party, Plain, Middle West, , Middle East, 90, 90, 10, 0, 0, 10, 3;\n"
    "Window:Interzone, Middle Pass, Glazing, Middle Party, Middle East, 1, 1, 1, 2, 1;\n"
    "People, Everyone, Middle, Always, People/Area, , 0.1, , 0.3, , Activity;\n"
    "People, Ground Staff, Ground, Always, People, 10, , , 0.3, , Activity;\n";

  class EngineFiles : public ::testing::TestWithParam<const char*>
  {
  };

}  // namespace

TEST_P(EngineFiles, comeToTheSameBuildingWhenReadAndWritten) {
  const auto file = IdfFile::load(toPath(std::string(testDataDir()) + "/idf/" + GetParam()), IddFileType::EnergyPlus);
  ASSERT_TRUE(file);
  expectSameBuildingWritten(*file, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Real, EngineFiles,
                         ::testing::Values("1ZoneUncontrolled_v9.3.idf", "1ZoneUncontrolled_v9.6.idf",
                                           "5ZoneAirCooled.idf", "5ZoneAirCooledWithSpaces.idf",
                                           "5ZoneAirCooledWithSpaces_v24.2.idf", "4ZoneWithShading_Simple_2.idf",
                                           "RefBldgWarehouseNew2004_Chicago.idf",
                                           "PackagedTerminalHeatPumps_v9.6.idf"),
                         [](const auto& info) {
                           std::string name = info.param;
                           name = name.substr(0, name.rfind('.'));
                           std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

TEST(BuildingTotals, ofSpacesListsAndAnOlderReleaseAreTheSameWhenReadAndWritten) {
  expectSameBuildingWritten(loaded(spacesAndLists), "spaces and lists");
  expectSameBuildingWritten(loaded(massOfRelease9), "internal mass of release 9.0");
  expectSameBuildingWritten(loaded(spaceNamedLikeItsZone), "a space named like its zone");
}

// The multiplied floor area and people the engine finds, read by hand: 100
// m2 of ground floor and 10 people once, the east zone's 100 m2 and 10
// people 16 times, the west zone's 8 times; the wall the engine makes facing
// the interzone wall, and the window in it, count too.
TEST(BuildingTotals, ofZoneGroupsAndSurfacesFacingAZonesAirAreTheSameWhenReadAndWritten) {
  const Totals totals = EngineBuilding(Workspace(loaded(groupsAndZoneAir), StrictnessLevel::Minimal)).totals();
  EXPECT_NEAR(totals.multipliedFloorArea, 100.0 + 16 * 100.0 + 8 * 100.0, 1e-9);
  EXPECT_NEAR(totals.multipliedPeople, 10.0 + 16 * 10.0 + 8 * 10.0, 1e-9);
  EXPECT_NEAR(totals.surfaceArea, 100.0 + 30.0 + 200.0 + 2 * 30.0, 1e-9);
  EXPECT_NEAR(totals.windowArea, 2.0 + 2 * 2.0, 1e-9);
  expectSameBuildingWritten(loaded(groupsAndZoneAir), "zone groups and a zone's air");
}

// The engine's reading of our own input, worked out by hand: East's floors
// are 100 and 50 m2 (its walls in its remainder space), West's 64, Core's 36.
TEST(BuildingTotals, ofOurOwnInputAreTheEnginesReading) {
  const Totals totals = EngineBuilding(Workspace(loaded(spacesAndLists), StrictnessLevel::Minimal)).totals();
  // 0.1 a square metre over 250 m2, 12 in East, 36 m2 at 4 a person.
  EXPECT_NEAR(totals.people, 25.0 + 12.0 + 9.0, 1e-9);
  // 200 W in the store, 8 W/m2 over 164 m2 of offices, 10 W for each of East's 27 people.
  EXPECT_NEAR(totals.lighting, 200.0 + 1312.0 + 270.0, 1e-9);
  EXPECT_NEAR(totals.equipment, 2 * 500.0 + 2 * 250.0 + 900.0, 1e-9);
  EXPECT_NEAR(totals.internalMass, 80.0, 1e-9);
  EXPECT_NEAR(totals.surfaceArea, 250.0 + 45.0 + 24.0, 1e-9);
  EXPECT_NEAR(totals.windowArea, 6.0, 1e-9);
}

// The five-zone example with spaces, in its 9.6 and 24.2 forms: its list's
// people are 82 % of the building's.
TEST(BuildingTotals, theExampleWithSpacesHasThePeopleOfItsZoneList) {
  for (const char* name : {"5ZoneAirCooledWithSpaces.idf", "5ZoneAirCooledWithSpaces_v24.2.idf"}) {
    const auto file = IdfFile::load(toPath(std::string(testDataDir()) + "/idf/" + name), IddFileType::EnergyPlus);
    ASSERT_TRUE(file);
    const Totals totals = EngineBuilding(Workspace(*file, StrictnessLevel::Minimal)).totals();
    // 52 people by zone, 0.5 a square metre over the 463.6 m2 of zones 1 to 5.
    EXPECT_NEAR(totals.people, 52.0 + 0.5 * 463.6, 0.1) << name;
  }
}

}  // namespace vantora::test
