// Models built from the bundled component library alone reach the engine
// whole: two office rooms of the library's space types, and for each of the
// library's construction sets a small building with a surface of every kind
// the set holds a construction for.

#include "BoxSpace.hpp"
#include "LogText.hpp"
#include "TranslationTestSupport.hpp"
#include "support/BuildPaths.hpp"
#include "support/EngineInputCheck.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurface.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurfaceGroup.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <string>
#include <vector>

namespace vantora::test {

using namespace vantora::model;
using V = PlanarSurface::Vertex;
using Slot = DefaultConstructionSet::Slot;

namespace {

  Model officeLibrary() {
    vtversion::VersionTranslator translator;
    const auto library = translator.loadModel(path(testDataDir()) / ".." / ".." / "src" / "vantora_app" / "Resources"
                                              / "default" / "office_default.vtm");
    EXPECT_TRUE(library);
    return library ? *library : Model();
  }

  // What keeps the engine from taking the model whole: the warnings that
  // something is left out or not written.
  std::vector<std::string> lostOnTheWay(const std::vector<LogMessage>& warnings) {
    std::vector<std::string> lost;
    for (const auto& warning : warnings) {
      const std::string text = warning.logMessage();
      if (text.find("left out") != std::string::npos || text.find("Not written for the engine") != std::string::npos) {
        lost.push_back(text);
      }
    }
    return lost;
  }

  // Where the surface went in the engine input, with its construction; "not
  // written" where it went nowhere.
  std::string engineConstruction(const Workspace& engine, const PlanarSurface& surface) {
    for (const auto type : {IddObjectType::BuildingSurface_Detailed, IddObjectType::FenestrationSurface_Detailed,
                            IddObjectType::InternalMass}) {
      if (const auto object = engine.getObjectByTypeAndName(type, surface.nameString())) {
        return fieldOf(*object, "Construction Name");
      }
    }
    return "not written";
  }

  void expectWrittenWhole(const Model& model) {
    energyplus::ForwardTranslator translator;
    const Workspace engine = translator.translateModel(model);
    EXPECT_EQ(lostOnTheWay(translator.warnings()), std::vector<std::string>()) << textOf(translator.warnings());
    EXPECT_EQ(textOf(translator.errors()), "");
    std::vector<PlanarSurface> surfaces;
    for (const auto& surface : model.getConcreteModelObjects<Surface>()) {
      surfaces.push_back(surface);
    }
    for (const auto& subSurface : model.getConcreteModelObjects<SubSurface>()) {
      surfaces.push_back(subSurface);
    }
    for (const auto& partition : model.getConcreteModelObjects<InteriorPartitionSurface>()) {
      surfaces.push_back(partition);
    }
    for (const auto& surface : surfaces) {
      const std::string construction = engineConstruction(engine, surface);
      EXPECT_NE(construction, "not written") << surface.nameString();
      EXPECT_NE(construction, "") << surface.nameString();
    }
    const auto report = checkEngineInput(engine);
    EXPECT_TRUE(report.passes()) << report;
  }

  // Every slot a construction set has, but the shading ones: the engine's
  // shading surfaces take no construction.
  std::vector<Slot> surfaceSlots() {
    std::vector<Slot> slots;
    for (const auto from : {Slot::From::ExteriorSurfaces, Slot::From::InteriorSurfaces, Slot::From::GroundContactSurfaces}) {
      for (std::uint8_t i = 0; i < 3; ++i) {
        slots.push_back({from, i});
      }
    }
    for (const auto from : {Slot::From::ExteriorSubSurfaces, Slot::From::InteriorSubSurfaces}) {
      for (std::uint8_t i = 0; i < 8; ++i) {
        slots.push_back({from, i});
      }
    }
    slots.push_back({Slot::From::Set, 0});  // adiabatic surfaces
    slots.push_back({Slot::From::Set, 1});  // interior partitions
    return slots;
  }

  void addOpening(Model& model, Surface& surface, const std::string& type, const std::vector<V>& vertices) {
    SubSurface opening(vertices, model);
    opening.setName(surface.nameString() + " " + type);
    opening.setSurface(surface);
    opening.setSubSurfaceType(type);
  }

  // An office on the ground with a basement wall and a partition, a corridor
  // beside it under the open sky, a room above the office and one standing
  // clear of the ground on its own; the exterior openings the set holds
  // constructions for lie in the office's south wall and the corridor's roof.
  void addBuilding(Model& model, const DefaultConstructionSet& set) {
    auto office = addBoxSpace(model, "Office", 0, 0, 0, 10, 10, 3);
    auto corridor = addBoxSpace(model, "Corridor", 10, 0, 0, 20, 10, 3);
    auto upper = addBoxSpace(model, "Upper", 0, 0, 3, 10, 10, 6);
    auto overhang = addBoxSpace(model, "Overhang", 20, 0, 3, 25, 10, 6);
    office.north.setOutsideBoundaryCondition("Ground");
    office.east.setAdjacentSurface(corridor.west);
    office.roof.setAdjacentSurface(upper.floor);
    overhang.floor.setOutsideBoundaryCondition("Outdoors");

    InteriorPartitionSurfaceGroup group(model);
    group.setSpace(office.space);
    InteriorPartitionSurface partition({{1, 5, 2}, {1, 5, 0}, {4, 5, 0}, {4, 5, 2}}, model);
    partition.setName("Office Partition");
    partition.setInteriorPartitionSurfaceGroup(group);
    partition.setConverttoInternalMass(true);

    // (type, its index among the set's sub-surface slots, x from, x to, z
    // from, z to) in the office's south wall.
    const std::vector<std::tuple<const char*, std::uint8_t, double, double, double, double>> wallOpenings = {
      {"FixedWindow", 0, 0.5, 2.0, 1.0, 2.0}, {"OperableWindow", 1, 2.5, 4.0, 1.0, 2.0},
      {"Door", 2, 4.5, 5.5, 0.0, 2.1},        {"GlassDoor", 3, 6.0, 7.0, 0.0, 2.1},
      {"OverheadDoor", 4, 7.5, 9.5, 0.0, 2.5}};
    const auto holds = [&](std::uint8_t index) {
      return set.getDefaultConstruction(Slot{Slot::From::ExteriorSubSurfaces, index}).has_value();
    };
    for (const auto& [type, index, x0, x1, z0, z1] : wallOpenings) {
      if (holds(index)) {
        addOpening(model, office.south, type, {{x0, 0, z1}, {x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}});
      }
    }
    double x = 11.0;
    for (const auto& [type, index] : {std::pair{"Skylight", std::uint8_t{5}}, std::pair{"TubularDaylightDome", std::uint8_t{6}}}) {
      if (holds(index)) {
        addOpening(model, corridor.roof, type, {{x, 1, 3}, {x + 2, 1, 3}, {x + 2, 3, 3}, {x, 3, 3}});
        x += 3.0;
      }
    }
  }

}  // namespace

TEST(LibraryConstructionsTranslation, twoOfficeRoomsOfTheLibrarysSpaceTypesReachTheEngineWithTheirFloors) {
  const Model library = officeLibrary();
  Model model;
  auto openOffice = addBoxSpace(model, "Open Office", 0, 0, 0, 10, 8, 3);
  auto corridor = addBoxSpace(model, "Corridor", 10, 0, 0, 13, 8, 3);
  openOffice.east.setAdjacentSurface(corridor.west);
  for (const auto& [box, name] : {std::pair{openOffice, "Office - Open Office"}, std::pair{corridor, "Office - Corridor"}}) {
    const auto spaceType = library.getModelObjectByName<SpaceType>(name);
    ASSERT_TRUE(spaceType) << name;
    auto space = box.space;
    ASSERT_TRUE(space.setSpaceType(spaceType->clone(model).cast<SpaceType>()));
  }
  expectWrittenWhole(model);

  energyplus::ForwardTranslator translator;
  const Workspace engine = translator.translateModel(model);
  for (const char* floor : {"Open Office Floor", "Corridor Floor"}) {
    const auto written = engine.getObjectByTypeAndName(IddObjectType::BuildingSurface_Detailed, floor);
    ASSERT_TRUE(written) << floor;
    EXPECT_EQ(fieldOf(*written, "Outside Boundary Condition"), "GroundFCfactorMethod");
    EXPECT_TRUE(engine.getObjectByTypeAndName(IddObjectType::Construction_FfactorGroundFloor,
                                              fieldOf(*written, "Construction Name")))
      << floor;
  }
}

TEST(LibraryConstructionsTranslation, aBuildingOfEachLibraryConstructionSetReachesTheEngineWhole) {
  const Model library = officeLibrary();
  const auto sets = library.getConcreteModelObjects<DefaultConstructionSet>();
  ASSERT_FALSE(sets.empty());
  for (const auto& librarySet : sets) {
    SCOPED_TRACE(librarySet.nameString());
    Model model;
    const auto set = librarySet.clone(model).cast<DefaultConstructionSet>();
    model.getUniqueModelObject<Building>().setDefaultConstructionSet(set);
    addBuilding(model, set);

    // The building takes every construction the set holds for surfaces.
    std::set<Handle> taken;
    for (const auto& surface : model.getModelObjects<PlanarSurface>()) {
      if (const auto construction = surface.construction()) {
        taken.insert(construction->handle());
      }
    }
    for (const auto& slot : surfaceSlots()) {
      const auto construction = set.getDefaultConstruction(slot);
      EXPECT_TRUE(!construction || taken.count(construction->handle()) != 0)
        << construction->nameString() << " is taken by no surface of the test's building: give it one";
    }
    expectWrittenWhole(model);
  }
}

}  // namespace vantora::test
