// Engine input has no escape: ',' ends a value, ';' an object, '!' starts a
// comment and a line break ends a line. A model's names may hold any of them
// (the user's, a measure's, an imported file's); the export writes each in a
// form the engine reads as one value, the same wherever it is named, and
// says so, while the model keeps its names.

#include "LogText.hpp"
#include "TranslationTestSupport.hpp"
#include "support/EngineInputCheck.hpp"
#include "support/EngineInputModels.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/HVACTemplates.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/loads/LightsDefinition.hpp>
#include <roriruveru/model/loads/ThermostatSetpointDualSetpoint.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/simulation/OutputVariable.hpp>
#include <roriruveru/core/StringHelpers.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vantora::test {

namespace {

  using V = model::PlanarSurface::Vertex;

  // Two zones of one space each, with a floor of one construction, lights on
  // a schedule in the first, thermostats and a VAV system with a hot-water
  // loop serving both.
  struct Office
  {
    model::Model model;
    model::ThermalZone zone;
    model::Space space;
    model::Construction construction;
    model::ScheduleConstant lighting;
    model::ModelObject heatingSetpoint;
    model::ModelObject boiler;
  };

  model::Surface floorOf(model::Model& model, model::Space& space, double x0, const model::Construction& construction) {
    model::Surface floor({{x0, 10, 0}, {x0 + 10, 10, 0}, {x0 + 10, 0, 0}, {x0, 0, 0}}, model);
    floor.setName(space.nameString() + " Floor");
    floor.setSpace(space);
    floor.setConstruction(construction);
    return floor;
  }

  Office office() {
    model::Model model;
    const auto zones = addThermostatZones(model, 2);
    auto loop = model::addSystemType7(model);
    model::StandardOpaqueMaterial concrete(model, "MediumRough", 0.2, 1.7, 2300, 900);
    model::Construction construction(model);
    construction.setName("Concrete Floor");
    construction.insertLayer(0, concrete);
    double x0 = 0;
    for (auto zone : zones) {
      EXPECT_TRUE(loop.multiAddBranchForZone(zone));
      auto space = zone.spaces().front();
      floorOf(model, space, x0, construction);
      x0 += 10;
    }
    auto space = zones.front().spaces().front();
    auto lighting = constantSchedule(model, "Office Lighting", 1.0);
    model::LightsDefinition definition(model);
    model::Lights lights(definition);
    lights.setSpace(space);
    EXPECT_TRUE(lights.setSchedule(lighting));
    const auto heating = zones.front().thermostatSetpointDualSetpoint()->heatingSetpointTemperatureSchedule();
    const auto boilers = model.getObjectsByType(IddObjectType::VT_Boiler_HotWater);
    EXPECT_EQ(boilers.size(), 1u);
    return {model,    zones.front(), space, construction, lighting, heating->cast<model::ModelObject>(),
            boilers.front().cast<model::ModelObject>()};
  }

  // A kind of object others name, the engine type it is written as, and an
  // engine object's field that names it.
  struct Kind
  {
    const char* name;
    model::ModelObject (*of)(const Office&);
    IddObjectType::domain engineType;
    IddObjectType::domain namedBy;
    const char* field;
    friend std::ostream& operator<<(std::ostream& os, const Kind& kind) { return os << kind.name; }
  };

  const Kind kinds[] = {
    {"zone", [](const Office& o) { return o.zone.cast<model::ModelObject>(); }, IddObjectType::Zone,
     IddObjectType::BuildingSurface_Detailed, "Zone Name"},
    {"space", [](const Office& o) { return o.space.cast<model::ModelObject>(); }, IddObjectType::Space,
     IddObjectType::BuildingSurface_Detailed, "Space Name"},
    {"construction", [](const Office& o) { return o.construction.cast<model::ModelObject>(); },
     IddObjectType::Construction, IddObjectType::BuildingSurface_Detailed, "Construction Name"},
    {"schedule", [](const Office& o) { return o.lighting.cast<model::ModelObject>(); },
     IddObjectType::Schedule_Constant, IddObjectType::Lights, "Schedule Name"},
    {"thermostatSchedule", [](const Office& o) { return o.heatingSetpoint; }, IddObjectType::Schedule_Constant,
     IddObjectType::ThermostatSetpoint_DualSetpoint, "Heating Setpoint Temperature Schedule Name"},
    // A branch names its components by a text beside their type.
    {"loopComponent", [](const Office& o) { return o.boiler; }, IddObjectType::Boiler_HotWater, IddObjectType::Branch,
     "Component Name"},
  };

  // What the engine would cut a value at, and what stands for it.
  struct Cut
  {
    const char* name;
    const char* text;
    const char* whole;
    friend std::ostream& operator<<(std::ostream& os, const Cut& cut) { return os << cut.name; }
  };

  const Cut cuts[] = {
    {"comma", ",", "_"},          {"semicolon", ";", "_"},           {"exclamationMark", "!", "_"},
    {"lineFeed", "\n", " "},      {"carriageReturn", "\r", " "},     {"carriageReturnLineFeed", "\r\n", " "},
  };

  // Whether an object of the type has the field with the value, in its
  // fields or its list's entries.
  bool names(const std::vector<IdfObject>& objects, const std::string& field, const std::string& value) {
    return std::any_of(objects.begin(), objects.end(), [&](const IdfObject& object) {
      const IddObject idd = object.iddObject();
      for (unsigned i = 0; i < object.numFields(); ++i) {
        const auto definition = idd.getField(i);
        if (definition && definition->name() == field && object.getString(i).value_or("") == value) {
          return true;
        }
      }
      return false;
    });
  }

  std::set<std::string> namesOf(const std::vector<IdfObject>& objects) {
    std::set<std::string> result;
    for (const auto& object : objects) {
      result.insert(object.nameString());
    }
    return result;
  }

  std::size_t countOf(const std::vector<LogMessage>& messages, const std::string& text) {
    return static_cast<std::size_t>(std::count_if(messages.begin(), messages.end(), [&](const LogMessage& message) {
      return message.logMessage().find(text) != std::string::npos;
    }));
  }

  std::optional<IdfFile> readBack(const std::string& text) {
    std::istringstream input(text);
    return IdfFile::load(input, IddFileType::EnergyPlus);
  }

  class NamesWithSeparators : public ::testing::TestWithParam<std::tuple<Kind, Cut>>
  {
  };

}  // namespace

TEST_P(NamesWithSeparators, areWrittenWholeWhereverTheyAreNamed) {
  const auto& [kind, cut] = GetParam();
  Office built = office();
  auto object = kind.of(built);
  const std::string name = std::string("North") + cut.text + "Wing";
  const std::string written = std::string("North") + cut.whole + "Wing";
  object.setName(name);
  ASSERT_EQ(object.nameString(), name);

  energyplus::ForwardTranslator translator;
  const Workspace engine = translator.translateModel(built.model);
  EXPECT_EQ(textOf(translator.errors()), "");
  EXPECT_EQ(object.nameString(), name) << "the model keeps the name";
  const std::string text = engine.idfText();
  const auto report = checkEngineInputText(text);
  EXPECT_TRUE(report.passes()) << report;

  // Read back, the object has the written name and what names it names it so.
  const auto file = readBack(text);
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->leftOutObjects().empty());
  const auto ofKind = file->getObjectsByType(IddObjectType(kind.engineType));
  EXPECT_EQ(namesOf(ofKind).count(written), 1u) << text;
  EXPECT_TRUE(names(file->getObjectsByType(IddObjectType(kind.namedBy)), kind.field, written))
    << IddObjectType(kind.namedBy).valueName() << " names no '" << written << "'";
  EXPECT_EQ(countOf(translator.warnings(), "'" + name + "' is written as '" + written + "'"), 1u)
    << textOf(translator.warnings());

  // Read into a model and written again, nothing changes further.
  energyplus::ReverseTranslator reverse;
  const model::Model again = reverse.translateWorkspace(Workspace(*file, StrictnessLevel::Minimal), *file);
  energyplus::ForwardTranslator second;
  const Workspace secondEngine = second.translateModel(again);
  EXPECT_EQ(countOf(second.warnings(), "is written as"), 0u) << textOf(second.warnings());
  const auto secondFile = readBack(secondEngine.idfText());
  ASSERT_TRUE(secondFile);
  EXPECT_EQ(namesOf(secondFile->getObjectsByType(IddObjectType(kind.engineType))), namesOf(ofKind));
}

INSTANTIATE_TEST_SUITE_P(EngineInput, NamesWithSeparators,
                         ::testing::Combine(::testing::ValuesIn(kinds), ::testing::ValuesIn(cuts)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

namespace {

  // The text of the field of each object of the type, in the store's order.
  std::vector<std::string> fieldOfEach(const Workspace& engine, IddObjectType::domain type, const std::string& field) {
    std::vector<std::string> values;
    for (const auto& object : engine.getObjectsByType(IddObjectType(type))) {
      values.push_back(fieldOf(object, field));
    }
    return values;
  }

}  // namespace

// Names whose whole forms meet, ignoring case, the name of another object
// the engine would look up with them take the first free number; objects
// whose names the engine never looks up together keep theirs.
TEST(NamesWithSeparators, whoseWholeFormIsTakenTakeTheFirstFreeNumber) {
  model::Model model;
  const auto zones = addThermostatZones(model, 3);
  const std::vector<std::string> zoneNames = {"North_Wing", "North,Wing", "NORTH;WING"};
  double x0 = 0;
  model::Construction construction(model);
  construction.insertLayer(0, model::StandardOpaqueMaterial(model, "MediumRough", 0.2, 1.7, 2300, 900));
  for (std::size_t i = 0; i < zones.size(); ++i) {
    model::ThermalZone zone = zones[i];
    zone.setName(zoneNames[i]);
    auto space = zone.spaces().front();
    floorOf(model, space, x0, construction);
    x0 += 10;
  }
  // A space's name meets the zones' (a load may name either), a schedule's does not.
  auto space = zones[1].spaces().front();
  space.setName("north!wing");
  constantSchedule(model, "North,Wing", 1.0);

  energyplus::ForwardTranslator translator;
  const Workspace engine = translator.translateModel(model);
  const auto report = checkEngineInput(engine);
  EXPECT_TRUE(report.passes()) << report;
  // The name already whole keeps it; the others take numbers in the store's order.
  const auto zoneNamesWritten = fieldOfEach(engine, IddObjectType::Zone, "Name");
  ASSERT_EQ(zoneNamesWritten.size(), 3u);
  EXPECT_EQ(zoneNamesWritten[0], "North_Wing");
  EXPECT_EQ(zoneNamesWritten[1], "North_Wing 2");
  EXPECT_TRUE(zoneNamesWritten[2].starts_with("NORTH_WING ")) << zoneNamesWritten[2];
  const std::string spaceName = fieldOfEach(engine, IddObjectType::Space, "Name")[1];
  EXPECT_TRUE(spaceName.starts_with("north_wing ")) << spaceName;
  std::set<std::string> met = {asciiUpper(spaceName)};
  for (const auto& name : zoneNamesWritten) {
    met.insert(asciiUpper(name));
  }
  EXPECT_EQ(met, (std::set<std::string>{"NORTH_WING", "NORTH_WING 2", "NORTH_WING 3", "NORTH_WING 4"}));
  // Each floor names its own zone as written.
  EXPECT_EQ(fieldOfEach(engine, IddObjectType::BuildingSurface_Detailed, "Zone Name"), zoneNamesWritten);
  EXPECT_EQ(fieldOfEach(engine, IddObjectType::Schedule_Constant, "Name").back(), "North_Wing");
  const std::string warnings = textOf(translator.warnings());
  for (const auto& told : std::vector<std::string>{"Zone 'North,Wing' is written as 'North_Wing 2'",
                                                   "Zone 'NORTH;WING' is written as '" + zoneNamesWritten[2] + "'",
                                                   "Space 'north!wing' is written as '" + spaceName + "'",
                                                   "Schedule:Constant 'North,Wing' is written as 'North_Wing'"}) {
    EXPECT_EQ(countOf(translator.warnings(), told), 1u) << told << "\n" << warnings;
  }
}

// The engine joins nodes by their names: nodes named after zones whose
// names meet once written stay apart, each told of once. A text naming a
// zone follows it; one naming nothing is written whole and told of.
TEST(NamesWithSeparators, inNodesAndOtherValuesAreWrittenWholeApart) {
  Office built = office();
  const auto zones = built.model.getConcreteModelObjects<model::ThermalZone>();
  ASSERT_EQ(zones.size(), 2u);
  model::ThermalZone first = zones[0];
  model::ThermalZone second = zones[1];
  first.setName("North,Wing");
  second.setName("North;Wing");
  model::OutputVariable byZone("Zone Mean Air Temperature", built.model);
  byZone.setKeyValue("North;Wing");
  model::OutputVariable byNothing("Zone Mean Air Temperature", built.model);
  byNothing.setKeyValue("Lobby, East");

  energyplus::ForwardTranslator translator;
  const Workspace engine = translator.translateModel(built.model);
  const auto report = checkEngineInput(engine);
  EXPECT_TRUE(report.passes()) << report;
  const auto airNodes = fieldOfEach(engine, IddObjectType::ZoneHVAC_EquipmentConnections, "Zone Air Node Name");
  ASSERT_EQ(airNodes.size(), 2u);
  EXPECT_NE(asciiUpper(airNodes[0]), asciiUpper(airNodes[1]));
  const std::string warnings = textOf(translator.warnings());
  for (const auto& node : airNodes) {
    EXPECT_EQ(node.find_first_of(",;!"), std::string::npos) << node;
    EXPECT_EQ(countOf(translator.warnings(), "is written as '" + node + "'"), 1u) << warnings;
  }
  const auto secondName = engine.getObjectsByType(IddObjectType::Zone)[1].nameString();
  EXPECT_EQ(secondName, "North_Wing 2");
  EXPECT_EQ(fieldOfEach(engine, IddObjectType::Output_Variable, "Key Value"),
            (std::vector<std::string>{secondName, "Lobby_ East"}));
  EXPECT_EQ(countOf(translator.warnings(), "Output:Variable: its Key Value 'Lobby, East' is written as 'Lobby_ East'"),
            1u)
    << warnings;
  EXPECT_EQ(countOf(translator.warnings(), "Output:Variable"), 1u) << warnings;
}

// A branch names its components by type and text: where the text alone
// could mean objects of several types written under different names, the
// type tells which.
TEST(NamesWithSeparators, namedByTypeAndTextFollowTheObjectOfThatType) {
  Office built = office();
  auto loop = built.boiler.cast<model::HVACComponent>().plantLoop();
  ASSERT_TRUE(loop);
  built.boiler.setName("North_Wing");
  auto second = add(built.model, IddObjectType::VT_Boiler_HotWater, "North,Wing");
  ASSERT_TRUE(loop->addSupplyBranchForComponent(second));
  ASSERT_EQ(constantSchedule(built.model, "north,wing", 1.0).nameString(), "north,wing");

  energyplus::ForwardTranslator translator;
  const Workspace engine = translator.translateModel(built.model);
  const auto report = checkEngineInput(engine);
  EXPECT_TRUE(report.passes()) << report;
  EXPECT_EQ(engine.getObjectsByType(IddObjectType::Schedule_Constant).back().nameString(), "north_wing");
  std::multiset<std::string> boilersOnBranches;
  for (const auto& branch : engine.getObjectsByType(IddObjectType::Branch)) {
    for (const auto& entry : branch.extensibleGroups()) {
      if (entry.getString(0).value_or("") == "Boiler:HotWater") {
        boilersOnBranches.insert(entry.getString(1).value_or(""));
      }
    }
  }
  EXPECT_EQ(boilersOnBranches, (std::multiset<std::string>{"North_Wing", "North_Wing 2"}));
}

}  // namespace vantora::test
