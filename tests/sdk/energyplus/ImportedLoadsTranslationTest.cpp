// Loads read from engine input written by others and written again: each
// keeps its size and reaches the spaces the engine gives it.

#include "LogText.hpp"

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
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/loads/PeopleDefinition.hpp>
#include <roriruveru/model/idd/InternalMass_FieldEnums.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/Workspace.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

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

}  // namespace vantora::test
