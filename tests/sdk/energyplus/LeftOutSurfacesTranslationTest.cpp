// Surfaces without a construction are sure to be left out, and a large model
// without constructions is mostly such surfaces: the translation keeps them
// aside rather than writing them and taking them out again. What the engine
// gets and what the user is told must read as if they had been written.

#include "LogText.hpp"
#include "support/EngineInputModels.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/ConstructionAirBoundary.hpp>
#include <roriruveru/model/constructions/SimpleGlazing.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/ShadingSurfaceGroup.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/loads/PeopleDefinition.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vantora::test {

using namespace vantora::model;
using Vertices = std::vector<PlanarSurface::Vertex>;

namespace {

  // The two walls have the same four corners in the plane x = 0, taken in opposite directions.
  // Their normals therefore point to -x and +x, as the two sides of one wall do.
  const Vertices westWall{{0, 10, 3}, {0, 10, 0}, {0, 0, 0}, {0, 0, 3}};
  const Vertices eastWall{{0, 0, 3}, {0, 0, 0}, {0, 10, 0}, {0, 10, 3}};
  // It spans y 6 to 8 and z 1 to 2, inside the wall's 10 by 3, and its corners run the same way
  // round as those of westWall.
  const Vertices window{{0, 8, 2}, {0, 8, 1}, {0, 6, 1}, {0, 6, 2}};

  // A zoned room with a wall construction and a glazing, and nothing that uses them.
  struct Room
  {
    // The model must stay the first member: members are initialized in the order they are
    // declared, and those below are built in it.
    Model model;
    ThermalZone zone{model};
    Space space{model};
    Construction opaque{model};
    Construction glazed{model};

    Room() {
      zone.setName("Zone");
      space.setName("Room");
      space.setThermalZone(zone);
      // The materials are local handles to objects held by the model, so they outlast this
      // constructor as layers of the two constructions.
      StandardOpaqueMaterial brick(model);
      brick.setName("Brick");
      opaque.setName("Opaque");
      opaque.insertLayer(0, brick);
      SimpleGlazing glazing(model, 1.8, 0.4);
      glazing.setName("Glazing");
      glazed.setName("Glazed");
      glazed.insertLayer(0, glazing);
    }

    // The surface stays in the model even when the caller drops the returned handle, as most cases
    // do. Without clad its construction stays unset, which is the one reason it is left out, since
    // its space has a thermal zone.
    Surface wall(const std::string& name, bool clad, const Vertices& vertices = westWall) {
      Surface surface(vertices, model);
      surface.setName(name);
      surface.setSpace(space);
      if (clad) {
        surface.setConstruction(opaque);
      }
      return surface;
    }

    // A window can be left out for two separate reasons: its own missing construction, when
    // glazedToo is false, or the loss of the wall it sits in. Cases that test the second pass true
    // so that the first cannot be the cause.
    SubSurface windowIn(Surface& wall, const std::string& name, bool glazedToo) {
      SubSurface subSurface(window, model);
      subSurface.setName(name);
      subSurface.setSurface(wall);
      if (glazedToo) {
        subSurface.setConstruction(glazed);
      }
      return subSurface;
    }

    // People without schedules: left out by the same check, in the store's order.
    void unscheduledPeople(const std::string& name) {
      PeopleDefinition definition(model);
      People people(definition);
      // Only the name and the space are set. The number-of-people schedule stays empty, and the
      // expected warning gives that as the reason.
      people.setName(name);
      people.setSpace(space);
    }
  };

  // Type and name of what the engine gets, in its order, for the kinds these cases make.
  std::vector<std::string> written(const Workspace& engine) {
    std::vector<std::string> result;
    for (const auto& object : engine.objects()) {
      // Zones, materials and the like are skipped, so a case need not list them. A case that makes
      // another kind of object must have its type added here, or the comparison will not see it.
      switch (object.iddObjectType().value()) {
        case IddObjectType::BuildingSurface_Detailed:
        case IddObjectType::FenestrationSurface_Detailed:
        case IddObjectType::Shading_Building_Detailed:
        case IddObjectType::People:
          result.push_back(object.iddObject().name() + " '" + object.nameString() + "'");
          break;
        default:
          break;
      }
    }
    return result;
  }

  // The texts keep their order, and callers compare the whole list: a missing, extra or misplaced
  // warning fails the test.
  std::vector<std::string> lines(const std::vector<LogMessage>& messages) {
    std::vector<std::string> result;
    for (const auto& message : messages) {
      result.push_back(message.logMessage());
    }
    return result;
  }

  // Each build starts from a fresh room. Both lists are complete and in order, so an empty one
  // states that nothing was told or nothing of the listed kinds was written.
  struct Case
  {
    const char* what;
    std::function<void(Room&)> build;
    std::vector<std::string> warnings;
    std::vector<std::string> objects;
  };

  const std::string bareWall = "BuildingSurface:Detailed 'Bare' is left out: its Construction Name is empty";

  const std::vector<Case> cases = {
    {"bare walls take their places among the other objects left out",
     [](Room& room) {
       // The order of creation is the order the warnings must follow: people, wall, people, wall.
       // Bare walls gathered into a group of their own would break it. The clad wall in between is
       // written and gives no warning.
       room.unscheduledPeople("First People");
       room.wall("Bare", false);
       room.wall("Clad", true);
       room.unscheduledPeople("Second People");
       room.wall("Bare Too", false, eastWall);
     },
     {"People 'First People' is left out: its Number of People Schedule Name is empty",
      bareWall,
      "People 'Second People' is left out: its Number of People Schedule Name is empty",
      "BuildingSurface:Detailed 'Bare Too' is left out: its Construction Name is empty"},
     {"BuildingSurface:Detailed 'Clad'"}},
    {"a window in a bare wall goes in the next round",
     [](Room& room) {
       // The window has its glazing, so only the loss of its wall takes it out. Its warning
       // therefore speaks of an empty Building Surface Name and comes after the wall's.
       auto wall = room.wall("Bare", false);
       room.windowIn(wall, "Window", true);
       room.wall("Clad", true, eastWall);
     },
     {bareWall, "FenestrationSurface:Detailed 'Window' is left out: its Building Surface Name is empty"},
     {"BuildingSurface:Detailed 'Clad'"}},
    {"a window without glazing in a clad wall goes alone",
     [](Room& room) {
       auto wall = room.wall("Clad", true);
       room.windowIn(wall, "Unglazed", false);
     },
     {"FenestrationSurface:Detailed 'Unglazed' is left out: its Construction Name is empty"},
     {"BuildingSurface:Detailed 'Clad'"}},
    {"the other side of a bare wall stays, no longer naming it",
     [](Room& room) {
       auto bare = room.wall("Bare", false);
       auto clad = room.wall("Clad", true, eastWall);
       // Both walls start out in the same room. The clad one moves to a second space before they
       // are paired, and that space shares the zone, so neither space is left out and only the
       // bare wall's missing construction matters.
       Space next(room.model);
       next.setName("Next Room");
       next.setThermalZone(room.zone);
       clad.setSpace(next);
       ASSERT_TRUE(clad.setAdjacentSurface(bare));
     },
     {bareWall, "BuildingSurface:Detailed 'Clad' faces 'Bare', which is left out: the engine gets it as adiabatic"},
     {"BuildingSurface:Detailed 'Clad'"}},
    {"a shading surface named like a bare wall stays",
     [](Room& room) {
       // The two objects share a name but not a type. Leaving out the wall must go by both, or the
       // shading surface would vanish with it.
       room.wall("Bare", false);
       ShadingSurfaceGroup group(room.model);
       group.setShadingSurfaceType("Building");
       ShadingSurface shading(eastWall, room.model);
       shading.setName("Bare");
       shading.setShadingSurfaceGroup(group);
     },
     {bareWall},
     {"Shading:Building:Detailed 'Bare'"}},
    {"nothing bare, nothing left out",
     [](Room& room) {
       // With every construction in place nothing may be left out, which guards against surfaces
       // being set aside too eagerly.
       auto wall = room.wall("Clad", true);
       room.windowIn(wall, "Window", true);
     },
     {},
     {"BuildingSurface:Detailed 'Clad'", "FenestrationSurface:Detailed 'Window'"}},
  };

}  // namespace

TEST(LeftOutSurfacesTranslation, whatIsLeftOutAndItsWarningsReadAsIfItHadBeenWritten) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Room room;
    c.build(room);
    energyplus::ForwardTranslator translator;
    const Workspace engine = translator.translateModel(room.model);
    EXPECT_EQ(lines(translator.warnings()), c.warnings) << textOf(translator.warnings());
    // Leaving an object out is told as a warning; it must not count as an error of the
    // translation.
    EXPECT_TRUE(translator.errors().empty()) << textOf(translator.errors());
    EXPECT_EQ(written(engine), c.objects);
    EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft));
  }
}

// One translator serves all three translations, so the test also shows that neither the surfaces
// set aside nor the warnings of one run carry over into the next.
TEST(LeftOutSurfacesTranslation, anEditBetweenTwoTranslationsShowsInTheSecond) {
  Room room;
  // The handle is kept because the wall is edited between the translations; the clad wall is not
  // touched again.
  auto wall = room.wall("Bare", false);
  room.wall("Clad", true, eastWall);
  energyplus::ForwardTranslator translator;
  EXPECT_EQ(written(translator.translateModel(room.model)), std::vector<std::string>{"BuildingSurface:Detailed 'Clad'"});
  EXPECT_EQ(lines(translator.warnings()), std::vector<std::string>{bareWall});

  ASSERT_TRUE(wall.setConstruction(room.opaque));
  // Once it has a construction, the wall is written in its place ahead of the clad one, following
  // the order of creation and not the order of the edits.
  EXPECT_EQ(written(translator.translateModel(room.model)),
            (std::vector<std::string>{"BuildingSurface:Detailed 'Bare'", "BuildingSurface:Detailed 'Clad'"}));
  EXPECT_TRUE(translator.warnings().empty()) << textOf(translator.warnings());

  // A window added to the wall bared again goes with it, a round later.
  wall.resetConstruction();
  room.windowIn(wall, "Window", true);
  EXPECT_EQ(written(translator.translateModel(room.model)), std::vector<std::string>{"BuildingSurface:Detailed 'Clad'"});
  EXPECT_EQ(lines(translator.warnings()),
            (std::vector<std::string>{
              bareWall, "FenestrationSurface:Detailed 'Window' is left out: its Building Surface Name is empty"}));
}

namespace {

  // Two rooms sharing a wall, each in its own zone, the wall's two sides
  // facing each other; a window in it, both sides facing too, where asked.
  struct TwoRooms : Room
  {
    // The base class is fully constructed before these members, so the model, the space and the
    // layered constructions are ready when wall() is called for them.
    ThermalZone otherZone{model};
    Space other{model};
    Surface west = wall("West", true, westWall);
    Surface east = wall("East", true, eastWall);

    explicit TwoRooms(bool windows) {
      otherZone.setName("Other Zone");
      other.setName("Other Room");
      other.setThermalZone(otherZone);
      // wall() puts every surface in the first room, so the east side has to be moved. This is
      // done before the two sides are paired, so that they divide two spaces.
      east.setSpace(other);
      EXPECT_TRUE(west.setAdjacentSurface(east));
      if (windows) {
        auto westWindow = windowIn(west, "West Window", true);
        auto eastWindow = windowIn(east, "East Window", true);
        EXPECT_TRUE(westWindow.setAdjacentSubSurface(eastWindow));
      }
    }
  };

  // Three outcomes stay distinct: "not written" for an object the engine does not get, an empty
  // string for a window facing none, and for a wall the condition and the object it faces with a
  // space between. An adiabatic wall facing nothing thus reads "Adiabatic " with the space at the
  // end.
  std::string boundaryOf(const Workspace& engine, IddObjectType type, const std::string& name) {
    const auto object = engine.getObjectByTypeAndName(type, name);
    if (!object) {
      return "not written";
    }
    const auto field = [&](const char* fieldName) {
      // The field index is dereferenced unchecked, so the name must be one the object's type
      // defines. A blank field reads as an empty string.
      return object->getString(*object->iddObject().getFieldIndex(fieldName)).value_or("");
    };
    return type == IddObjectType::BuildingSurface_Detailed ? field("Outside Boundary Condition") + " " + field("Outside Boundary Condition Object")
                                                           : field("Outside Boundary Condition Object");
  }

  // These three name the model's own types, Space, Surface and Sub Surface, where the warnings on
  // engine objects use names such as BuildingSurface:Detailed.
  const std::string leftOutRoom = "Space 'Other Room' is left out: it has no thermal zone";
  const std::string leftOutEast = "Surface 'East' is left out: its space 'Other Room' has no thermal zone";
  const std::string leftOutWindow = "Sub Surface 'East Window' is left out: its space 'Other Room' has no thermal zone";

}  // namespace

// The other room's zone deleted, its surfaces are left out: what faced them
// faces what the engine takes, and the engine gets no name it lacks.
TEST(LeftOutSurfacesTranslation, whatFacesASurfaceLeftOutFacesWhatTheEngineTakes) {
  struct FacingCase
  {
    const char* what;
    bool windows;
    bool airWall;
    std::vector<std::string> warnings;
    // This and the next field hold what boundaryOf() answers for West and West Window.
    std::string wall;
    std::string window;
  };
  // The first three warnings follow from the missing zone; the rest tell what becomes of the west
  // side. A plain wall turns adiabatic and its window merely loses its counterpart. An air
  // boundary is left out instead, and its window then goes too, for want of a wall.
  const FacingCase cases[] = {
    {"a shared wall is adiabatic",
     false,
     false,
     {leftOutRoom, leftOutEast,
      "BuildingSurface:Detailed 'West' faces 'East', which is left out: the engine gets it as adiabatic"},
     "Adiabatic ",
     "not written"},
    {"a window in it faces none",
     true,
     false,
     {leftOutRoom, leftOutEast, leftOutWindow,
      "BuildingSurface:Detailed 'West' faces 'East', which is left out: the engine gets it as adiabatic",
      "FenestrationSurface:Detailed 'West Window' faces 'East Window', which is left out: the engine gets it facing none"},
     "Adiabatic ",
     ""},
    {"an air wall goes, as the engine takes one only between zones",
     true,
     true,
     {leftOutRoom, leftOutEast, leftOutWindow,
      "BuildingSurface:Detailed 'West' is left out: it is an air boundary facing 'East', which is left out, and the "
      "engine takes one only between two zones",
      "FenestrationSurface:Detailed 'West Window' is left out: its Building Surface Name is empty"},
     "not written",
     "not written"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TwoRooms rooms(c.windows);
    // Only the west side becomes an air boundary. The east side keeps its opaque construction, as
    // it is left out with its room in any case.
    if (c.airWall) {
      ConstructionAirBoundary air(rooms.model);
      air.setName("Air Wall");
      ASSERT_TRUE(rooms.west.setConstruction(air));
    }
    // The zone goes only after the sides are paired, so West still faces East in the model when it
    // is translated. The other room itself remains, now without a zone.
    rooms.otherZone.remove();
    energyplus::ForwardTranslator translator;
    const Workspace engine = translator.translateModel(rooms.model);
    EXPECT_EQ(lines(translator.warnings()), c.warnings) << textOf(translator.warnings());
    EXPECT_EQ(boundaryOf(engine, IddObjectType::BuildingSurface_Detailed, "West"), c.wall);
    // The case without windows expects "not written" here because no West Window was ever made.
    EXPECT_EQ(boundaryOf(engine, IddObjectType::FenestrationSurface_Detailed, "West Window"), c.window);
    // This takes the model, not the engine input above, and its report must pass too: a surface
    // still naming East would refer to an object the engine does not get.
    const auto exported = exportAndCheck(rooms.model);
    EXPECT_TRUE(exported.report.passes()) << exported.report;
  }
}

}  // namespace vantora::test
