// Loads read from engine input written by others and written again: each
// keeps its size and reaches the spaces the engine gives it.

#include "LogText.hpp"
#include "SpacesAndListsInput.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/loads/InternalMass.hpp>
#include <roriruveru/model/loads/InternalMassDefinition.hpp>
#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/loads/PeopleDefinition.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationDesignFlowRate.hpp>
#include <roriruveru/model/loads/SpaceLoadInstance.hpp>
#include <roriruveru/model/idd/InternalMass_FieldEnums.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/Workspace.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace vantora::test {

namespace {

  struct Imported
  {
    model::Model model;
    energyplus::ReverseTranslator translator;
  };

  Imported imported(const std::string& text) {
    std::istringstream input(text);
    const auto file = IdfFile::load(input, IddFileType::EnergyPlus);
    EXPECT_TRUE(file);
    Imported result;
    if (file) {
      result.model = result.translator.translateWorkspace(Workspace(*file, StrictnessLevel::Minimal));
    }
    return result;
  }

  bool mentions(const std::vector<LogMessage>& messages, const std::string& text) {
    return textOf(messages).find(text) != std::string::npos;
  }

  // "Type name" of each input object the translation did not take, one per line.
  std::string untranslated(const energyplus::ReverseTranslator& translator) {
    std::string text;
    for (const auto& object : translator.untranslatedIdfObjects()) {
      text += object.iddObject().name() + " " + object.nameString() + "\n";
    }
    return text;
  }

  // Each space a load of the input reached, with the multiplier it reached it with.
  std::map<std::string, double> spacesOf(const model::Model& model, const std::string& load) {
    std::map<std::string, double> spaces;
    for (const auto& instance : model.getModelObjects<model::SpaceLoadInstance>()) {
      const auto definition = instance.definition();
      if (definition && definition->nameString() == load + " Definition") {
        spaces.emplace(instance.space() ? instance.space()->nameString() : "", instance.multiplier());
      }
    }
    return spaces;
  }

  const char* const massOfRelease9 =
    "Version, 9.0;\n"
    "Zone, Core;\n"
    "Material:NoMass, R13, Rough, 2.29, 0.9, 0.75, 0.75;\n"
    "Construction, Mass, R13;\n"
    "BuildingSurface:Detailed, Core Floor, Floor, Mass, Core, Ground, , NoSun, NoWind, , 4,"
    " 0,0,0, 0,10,0, 10,10,0, 10,0,0;\n"
    "InternalMass, Core Mass, Mass, Core, 88.5;\n";

}  // namespace

// A 9.x internal mass gives its area and no method: the definition keeps the
// area, and the export writes it.
TEST(ImportedLoads, anInternalMassOfAnOlderReleaseIsWrittenWithItsArea) {
  auto input = imported(massOfRelease9);
  const auto definitions = input.model.getConcreteModelObjects<model::InternalMassDefinition>();
  ASSERT_EQ(definitions.size(), 1u);
  EXPECT_EQ(definitions[0].surfaceArea(), 88.5);

  energyplus::ForwardTranslator forward;
  const Workspace written = forward.translateModel(input.model);
  EXPECT_FALSE(mentions(forward.warnings(), "Core Mass")) << textOf(forward.warnings());
  const auto mass = written.getObjectsByType(IddObjectType::InternalMass);
  ASSERT_EQ(mass.size(), 1u);
  EXPECT_EQ(mass[0].getDouble(InternalMassFields::SurfaceArea), 88.5);
  EXPECT_EQ(mass[0].getString(InternalMassFields::ConstructionName), "Mass");
}

// Each way a definition gives the area, worked out for the space: 100 m2 of
// floor and 10 people.
TEST(ImportedLoads, internalMassIsWrittenWithTheAreaItsDefinitionGives) {
  struct Case
  {
    const char* name;
    void (*set)(model::InternalMassDefinition&);
    double area;
  };
  const std::vector<Case> cases = {
    {"by area, method left empty", [](auto& d) { d.setSurfaceArea(12.0); }, 12.0},
    {"per floor area", [](auto& d) { d.setSurfaceAreaperSpaceFloorArea(0.5); }, 50.0},
    {"per person", [](auto& d) { d.setSurfaceAreaperPerson(2.0); }, 20.0},
  };
  for (const auto& c : cases) {
    model::Model model;
    model::ThermalZone zone(model);
    model::Space space(model);
    space.setThermalZone(zone);
    model::Surface floor({{0, 10, 0}, {10, 10, 0}, {10, 0, 0}, {0, 0, 0}}, model);
    floor.setSpace(space);
    model::PeopleDefinition peopleDefinition(model);
    peopleDefinition.setNumberofPeople(10.0);
    model::People people(peopleDefinition);
    people.setSpace(space);
    model::StandardOpaqueMaterial board(model);
    model::Construction construction(model);
    construction.insertLayer(0, board);
    model::InternalMassDefinition definition(model);
    definition.setConstruction(construction);
    c.set(definition);
    model::InternalMass mass(definition);
    mass.setName("Mass");
    mass.setSpace(space);

    energyplus::ForwardTranslator forward;
    const Workspace written = forward.translateModel(model);
    const auto engine = written.getObjectsByType(IddObjectType::InternalMass);
    ASSERT_EQ(engine.size(), 1u) << c.name << "\n" << textOf(forward.warnings());
    EXPECT_DOUBLE_EQ(engine[0].getDouble(InternalMassFields::SurfaceArea).value_or(0.0), c.area) << c.name;
  }
}

// The input's spaces become the model's, with their zone, surfaces and space
// type; a zone without spaces gets one, and a zone of several spaces a
// remainder space for the surfaces that name none. What the model cannot
// hold of a space is named.
TEST(ImportedLoads, spacesAreReadWithTheirZoneSurfacesAndType) {
  auto input = imported(spacesAndLists);
  struct Case
  {
    const char* space;
    const char* zone;
    std::vector<std::string> surfaces;
    const char* type;
  };
  const std::vector<Case> cases = {
    {"East Office", "East", {"Office Floor"}, "Office"},
    {"East Store", "East", {"Store Floor"}, "Storage"},
    {"East-Remainder", "East", {"East South Wall"}, nullptr},
    {"West Room", "West", {"West Floor", "West South Wall"}, nullptr},
    {"Core", "Core", {"Core Floor"}, nullptr},
  };
  EXPECT_EQ(input.model.getConcreteModelObjects<model::Space>().size(), cases.size());
  for (const auto& c : cases) {
    const auto space = input.model.getModelObjectByName<model::Space>(c.space);
    ASSERT_TRUE(space) << c.space;
    ASSERT_TRUE(space->thermalZone()) << c.space;
    EXPECT_EQ(space->thermalZone()->nameString(), c.zone);
    std::vector<std::string> surfaces;
    for (const auto& surface : space->surfaces()) {
      surfaces.push_back(surface.nameString());
    }
    std::sort(surfaces.begin(), surfaces.end());
    EXPECT_EQ(surfaces, c.surfaces) << c.space;
    EXPECT_EQ(space->spaceType() ? space->spaceType()->nameString() : "", c.type ? c.type : "") << c.space;
  }
  EXPECT_TRUE(mentions(input.translator.warnings(),
                       "Space 'East Office' is read without its tags 'Std 90.1 Office-Open Plan'"))
    << textOf(input.translator.warnings());
  EXPECT_EQ(untranslated(input.translator).find("Space "), std::string::npos) << untranslated(input.translator);
}

// A load on a space list or a zone list reaches each member in full; one on a
// zone of several spaces is shared among them by floor area (East: 100 m2 in
// its office, 50 in its store, none in its remainder) where it is an amount,
// and reaches each where it is a density. The model holds the share as the
// load's multiplier, or in its level where it has none.
TEST(ImportedLoads, loadsOnListsAndZonesReachTheSpacesTheEngineGivesThem) {
  auto input = imported(spacesAndLists);
  const double third = 1.0 / 3.0;
  const std::vector<std::pair<std::string, std::map<std::string, double>>> cases = {
    {"Everyone",
     {{"East Office", 1.0}, {"East Store", 1.0}, {"East-Remainder", 1.0}, {"West Room", 1.0}, {"Core", 1.0}}},
    {"East Staff", {{"East Office", 2 * third}, {"East Store", third}}},
    {"Core Staff", {{"Core", 1.0}}},
    {"Store Lights", {{"East Store", 1.0}}},
    {"Office Lights", {{"East Office", 1.0}, {"West Room", 1.0}}},
    {"Desk Lamps", {{"East Office", 1.0}, {"East Store", 1.0}, {"East-Remainder", 1.0}}},
    {"Office Printers", {{"East Office", 1.0}, {"West Room", 1.0}}},
    {"East Furniture", {{"East Office", 2 * third}, {"East Store", third}}},
    {"Office Shelves", {{"East Office", 1.0}}},
  };
  for (const auto& [load, expected] : cases) {
    const auto reached = spacesOf(input.model, load);
    ASSERT_EQ(reached.size(), expected.size()) << load;
    for (const auto& [space, multiplier] : expected) {
      ASSERT_EQ(reached.count(space), 1u) << load << " " << space;
      EXPECT_NEAR(reached.at(space), multiplier, 1e-12) << load << " " << space;
    }
  }
  // A load of one place keeps its name; spread, each takes its space's.
  EXPECT_TRUE(input.model.getModelObjectByName<model::Lights>("Store Lights"));
  EXPECT_TRUE(input.model.getModelObjectByName<model::Lights>("Office Lights West Room"));
  std::map<std::string, double> leaks;
  for (const auto& infiltration : input.model.getModelObjects<model::SpaceInfiltrationDesignFlowRate>()) {
    leaks.emplace(infiltration.space()->nameString(), infiltration.designFlowRate().value_or(0.0));
  }
  ASSERT_EQ(leaks.size(), 2u);
  EXPECT_NEAR(leaks["East Office"], 0.02, 1e-12);
  EXPECT_NEAR(leaks["East Store"], 0.01, 1e-12);
  EXPECT_FALSE(mentions(input.translator.warnings(), "names no zone or space")) << textOf(input.translator.warnings());
}

// A list that a load was spread over has reached the model; one that none
// was, and a load whose place names nothing of the input, are named.
TEST(ImportedLoads, whatReachesNoSpaceIsNamed) {
  auto input = imported(std::string(spacesAndLists)
                        + "ZoneList, Attics, Attic;\n"
                          "People, Ghosts, Attics, Always, People, 3, , , 0.3, , Activity;\n"
                          "Lights, Lost Lights, Nowhere, Always, LightingLevel, 400;\n");
  const std::string notImported = untranslated(input.translator);
  for (const char* named : {"SpaceList Storerooms", "ZoneList Attics", "People Ghosts", "Lights Lost Lights"}) {
    EXPECT_NE(notImported.find(named), std::string::npos) << named << "\n" << notImported;
  }
  for (const char* reached : {"ZoneList All Zones", "SpaceList Offices", "Space "}) {
    EXPECT_EQ(notImported.find(reached), std::string::npos) << reached << "\n" << notImported;
  }
  for (const char* load : {"People 'Ghosts'", "Lights 'Lost Lights'"}) {
    EXPECT_TRUE(mentions(input.translator.warnings(), std::string(load) + " names no zone or space of the input"))
      << load << "\n" << textOf(input.translator.warnings());
  }
}


// A space named like its zone is the space, the zone's name its zone: the
// surfaces that name no space make the zone's remainder space all the same,
// and a load on the zone or its list reaches that space with its share.
TEST(ImportedLoads, aSpaceNamedLikeItsZoneLeavesTheZoneItsRemainderSpace) {
  auto input = imported(spaceNamedLikeItsZone);
  const std::map<std::string, std::vector<std::string>> surfacesOfSpace = {
    {"Hall", {"Hall Floor"}}, {"Hall Annex", {"Annex Floor"}}, {"Hall-Remainder", {"Hall South Wall", "Stage Floor"}}};
  EXPECT_EQ(input.model.getConcreteModelObjects<model::Space>().size(), surfacesOfSpace.size());
  for (const auto& [name, expected] : surfacesOfSpace) {
    const auto space = input.model.getModelObjectByName<model::Space>(name);
    ASSERT_TRUE(space) << name;
    ASSERT_TRUE(space->thermalZone()) << name;
    EXPECT_EQ(space->thermalZone()->nameString(), "Hall");
    std::vector<std::string> surfaces;
    for (const auto& surface : space->surfaces()) {
      surfaces.push_back(surface.nameString());
    }
    std::sort(surfaces.begin(), surfaces.end());
    EXPECT_EQ(surfaces, expected) << name;
  }
  const std::map<std::string, double> byFloorArea = {
    {"Hall", 100.0 / 166.0}, {"Hall Annex", 50.0 / 166.0}, {"Hall-Remainder", 16.0 / 166.0}};
  for (const char* load : {"Crowd", "Seats"}) {
    const auto reached = spacesOf(input.model, load);
    ASSERT_EQ(reached.size(), byFloorArea.size()) << load;
    for (const auto& [space, share] : byFloorArea) {
      ASSERT_EQ(reached.count(space), 1u) << load << " " << space;
      EXPECT_NEAR(reached.at(space), share, 1e-12) << load << " " << space;
    }
  }
  EXPECT_EQ(spacesOf(input.model, "Stage Lights"), (std::map<std::string, double>{{"Hall", 1.0}}));
  EXPECT_EQ(untranslated(input.translator), "");
}

}  // namespace vantora::test
