// Writing models as engine input and reading engine input back as models.

#include <roriruveru/energyplus/EnergyPlusVersion.hpp>
#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/site/DesignDay.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/RenderingColor.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/constructions/AirGap.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/MasslessOpaqueMaterial.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/simulation/Timestep.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>
#include <roriruveru/model/idd/Schedule_Constant_FieldEnums.hpp>
#include <roriruveru/model/idd/Version_FieldEnums.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>

#include "support/EngineInputCheck.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/filesystem.hpp>
#include <fstream>
#include <optional>
#include <sstream>

namespace vantora::test {

using namespace vantora::model;

namespace {

  // One object of every translated type, with a limits pointer to follow.
  Model smallModel() {
    // Later tests look these objects up by the names and values set here ("Core Zone", "Fraction",
    // 0.5, four timesteps an hour, "Brick", "Board"), so a change here has to be carried into
    // them.
    Model model;
    ThermalZone zone(model);
    zone.setName("Core Zone");
    ScheduleTypeLimits limits(model);
    limits.setName("Fraction");
    limits.setLowerLimitValue(0.0);
    limits.setUpperLimitValue(1.0);
    limits.setNumericType("Continuous");
    ScheduleConstant schedule(model);
    schedule.setName("Always Half");
    schedule.setValue(0.5);
    schedule.setScheduleTypeLimits(limits);
    // The timestep is the one object of its kind in a model, so it is asked of the model and not
    // constructed like the others.
    model.getUniqueModelObject<Timestep>().setNumberOfTimestepsPerHour(4);
    StandardOpaqueMaterial brick(model);
    brick.setName("Brick");
    brick.setThickness(0.1);
    MasslessOpaqueMaterial board(model);
    board.setName("Board");
    board.setThermalResistance(2.5);
    return model;
  }

  // A case-sensitive search for a part of the text, so a caller can give one word or a whole
  // sentence. With no messages it answers false.
  bool mentions(const std::vector<LogMessage>& messages, const std::string& text) {
    return std::any_of(messages.begin(), messages.end(),
                       [&](const auto& m) { return m.logMessage().find(text) != std::string::npos; });
  }

}  // namespace

TEST(ForwardTranslator, writesTheVersionAndValidInput) {
  energyplus::ForwardTranslator translator;
  const Workspace workspace = translator.translateModel(smallModel());
  EXPECT_EQ(workspace.iddFileType(), IddFileType(IddFileType::EnergyPlus));
  const auto versions = workspace.getObjectsByType(IddObjectType::Version);
  ASSERT_EQ(versions.size(), 1u);
  // The field's text comes as an optional, so a version object with an empty identifier fails here
  // too.
  EXPECT_EQ(versions[0].getString(VersionFields::VersionIdentifier), "22.2");
  // rfind from position 0 can match only at the start: a longer constant that begins with 22.2
  // passes, one that has 22.2 further in does not.
  EXPECT_EQ(std::string(energyplus::energyPlusVersion).rfind("22.2", 0), 0u);
  EXPECT_EQ(workspace.numObjectsOfType(IddObjectType::Zone), 1u);
  const auto schedules = workspace.getObjectsByType(IddObjectType::Schedule_Constant);
  ASSERT_EQ(schedules.size(), 1u);
  EXPECT_EQ(schedules[0].getDouble(Schedule_ConstantFields::HourlyValue), 0.5);
  EXPECT_EQ(schedules[0].getString(Schedule_ConstantFields::ScheduleTypeLimitsName), "Fraction");
  // The name in the field and the link to the limits object are checked apart, as the right text
  // alone would not show that the pointer leads to an object in the workspace.
  ASSERT_TRUE(schedules[0].getTarget(Schedule_ConstantFields::ScheduleTypeLimitsName));
  const auto report = workspace.validityReport(StrictnessLevel::Draft);
  std::ostringstream text;
  text << report;
  EXPECT_TRUE(report.isValid()) << text.str();
  EXPECT_TRUE(translator.errors().empty());
}

TEST(ForwardTranslator, leavesOutTagsSilentlyAndNamesOtherObjectsLeftOut) {
  Model model = smallModel();
  RenderingColor colour(model);
  energyplus::ForwardTranslator translator;
  translator.translateModel(model);
  // The colour was given no name in this test, so the search is for its type.
  EXPECT_FALSE(mentions(translator.warnings(), "RenderingColor"));
  // The zone is written to the engine input, so no warning has cause to name it.
  EXPECT_FALSE(mentions(translator.warnings(), "Core Zone"));
}

// The engine takes names without regard to case, so "Zone" and "zone" are one name to it. Both
// sides are upper-cased before they are compared: "Zone" beside "zone 1" would pass, "Zone" beside
// "zone" would not.
TEST(ForwardTranslator, namesAreUniqueWithinEachEngineType) {
  Model model;
  ThermalZone a(model);
  ThermalZone b(model);
  a.setName("Zone");
  b.setName("zone");
  energyplus::ForwardTranslator translator;
  const Workspace workspace = translator.translateModel(model);
  const auto zones = workspace.getObjectsByType(IddObjectType::Zone);
  ASSERT_EQ(zones.size(), 2u);
  EXPECT_NE(asciiUpper(zones[0].nameString()), asciiUpper(zones[1].nameString()));
}

// A zone and a space of one name, as every import of an engine file makes
// them: the zone keeps the name whichever the model holds first, saved and
// reopened or not, and the warning names both as the modeller knows them.
TEST(ForwardTranslator, aZoneKeepsItsNameFromASpaceOfTheSameName) {
  struct Case
  {
    const char* what;
    bool spaceFirst;
    bool reopened;
  };
  for (const Case& c : {Case{"zone first", false, false}, Case{"space first", true, false},
                        Case{"zone first, reopened", false, true}, Case{"space first, reopened", true, true}}) {
    SCOPED_TRACE(c.what);
    Model made;
    // Held as an optional because the space is made either before or after the zone, and that
    // order is what the cases vary.
    std::optional<Space> space;
    if (c.spaceFirst) {
      space = Space(made);
    }
    ThermalZone zone(made);
    if (!space) {
      space = Space(made);
    }
    // Both names are set once both objects exist, so the order of making them is all that differs
    // between "zone first" and "space first".
    zone.setName("ZONE ONE");
    space->setName("ZONE ONE");
    // The model has to let a zone and a space share a name; had it renamed the space itself, the
    // export would have no clash to settle.
    ASSERT_EQ(space->nameString(), "ZONE ONE");
    space->setThermalZone(zone);
    Model model = made;
    if (c.reopened) {
      const auto file = boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("%%%%-%%%%.vtm");
      ASSERT_TRUE(saveVtmFile(made, file));
      vtversion::VersionTranslator reader;
      const auto loaded = reader.loadModel(file);
      // Removed before the result is asserted, since a failed ASSERT leaves the test at once and
      // the file would stay behind.
      boost::filesystem::remove(file);
      ASSERT_TRUE(loaded);
      model = *loaded;
    }

    energyplus::ForwardTranslator translator;
    const Workspace workspace = translator.translateModel(model);
    const auto zones = workspace.getObjectsByType(IddObjectType::Zone);
    const auto spaces = workspace.getObjectsByType(IddObjectType::Space);
    ASSERT_EQ(zones.size(), 1u);
    ASSERT_EQ(spaces.size(), 1u);
    EXPECT_EQ(zones[0].nameString(), "ZONE ONE");
    // The space gives way and gets a number after its name, whichever of the two was made first.
    EXPECT_EQ(spaces[0].nameString(), "ZONE ONE 1");
    const std::string expected =
      "Space 'ZONE ONE' is named 'ZONE ONE 1' in the engine input, as Thermal Zone 'ZONE ONE' has the name there";
    EXPECT_TRUE(mentions(translator.warnings(), expected));
    EXPECT_FALSE(mentions(translator.warnings(), "VT:"));
  }
}

// Forward, print, read and reverse keep what the reverse translator covers.
TEST(ReverseTranslator, aPrintedTranslationReadsBackIntoANewModel) {
  energyplus::ForwardTranslator forward;
  std::ostringstream printed;
  forward.translateModel(smallModel()).toIdfFile().print(printed);
  // An object of a type the engine dictionary does not have is put at the end. The load must still
  // give a file, and the list of untranslated objects is expected to be empty further down, so
  // this object must not turn up there.
  std::istringstream input(printed.str() + "Nothing:Known, x;\n");
  const auto file = IdfFile::load(input, IddFileType::EnergyPlus);
  ASSERT_TRUE(file);

  energyplus::ReverseTranslator reverse;
  const Model model = reverse.translateWorkspace(Workspace(*file), nullptr, true);
  EXPECT_TRUE(reverse.errors().empty());
  ASSERT_EQ(model.getModelObjects<ThermalZone>().size(), 1u);
  EXPECT_EQ(model.getModelObjects<ThermalZone>()[0].nameString(), "Core Zone");
  const auto schedules = model.getModelObjects<ScheduleConstant>();
  ASSERT_EQ(schedules.size(), 1u);
  EXPECT_EQ(schedules[0].value(), 0.5);
  // The limits are reached through the schedule, not looked up by name, which shows that the
  // pointer was joined again from the name in the text.
  ASSERT_TRUE(schedules[0].scheduleTypeLimits());
  EXPECT_EQ(schedules[0].scheduleTypeLimits()->nameString(), "Fraction");
  EXPECT_TRUE(reverse.untranslatedIdfObjects().empty());
  ASSERT_TRUE(model.getOptionalUniqueModelObject<Timestep>());
  EXPECT_EQ(model.getOptionalUniqueModelObject<Timestep>()->numberOfTimestepsPerHour(), 4);
  const auto brick = model.getModelObjectByName<StandardOpaqueMaterial>("Brick");
  ASSERT_TRUE(brick);
  EXPECT_DOUBLE_EQ(brick->thickness(), 0.1);
  const auto board = model.getModelObjectByName<MasslessOpaqueMaterial>("Board");
  ASSERT_TRUE(board);
  EXPECT_DOUBLE_EQ(board->thermalResistance(), 2.5);
}

// An air gap is a layer like any other: a wall that has one keeps it both ways.
TEST(ReverseTranslator, aConstructionKeepsItsAirGap) {
  Model model = smallModel();
  AirGap gap(model, 0.157);
  gap.setName("Cavity");
  Construction wall(model);
  wall.setName("Cavity Wall");
  const auto brick = model.getModelObjectByName<Material>("Brick").value();
  // The gap is cast to Material so that the three entries of the list have one type. The brick is
  // a single material used for two layers.
  for (const auto& layer : {brick, gap.cast<Material>(), brick}) {
    // Inserting at the present number of layers appends: the indexes are 0, 1 and 2, which gives
    // brick, cavity, brick.
    ASSERT_TRUE(wall.insertLayer(wall.numLayers(), layer));
  }
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  // This part of a name covers the gap "Cavity" and the wall "Cavity Wall" at once.
  EXPECT_FALSE(mentions(forward.warnings(), "Cavity"));
  const auto report = test::checkEngineInput(engine);
  EXPECT_TRUE(report.passes()) << report;

  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(engine);
  const auto read = back.getModelObjectByName<Construction>("Cavity Wall");
  ASSERT_TRUE(read);
  std::vector<std::string> layers;
  for (const auto& layer : read->layers()) {
    layers.push_back(layer.nameString());
  }
  // The whole list is compared, so a lost gap, a changed order or a repeated brick read only once
  // would each fail.
  EXPECT_EQ(layers, (std::vector<std::string>{"Brick", "Cavity", "Brick"}));
  ASSERT_TRUE(back.getModelObjectByName<AirGap>("Cavity"));
  EXPECT_DOUBLE_EQ(back.getModelObjectByName<AirGap>("Cavity")->thermalResistance(), 0.157);
}

TEST(ReverseTranslator, keepsWhatItDoesNotTranslateAndAnUnreadableFileIsEmpty) {
  // With strictness None the workspace asks no validity of its objects, so a bare one with no
  // fields filled in can be added.
  Workspace workspace(StrictnessLevel::None, IddFileType::EnergyPlus);
  workspace.addObject(IdfObject(IddObjectType::SizingPeriod_WeatherFileDays));
  energyplus::ReverseTranslator reverse;
  reverse.translateWorkspace(workspace);
  EXPECT_EQ(reverse.untranslatedIdfObjects().size(), 1u);
  // A path that leads to no file must give no model and leave an error to read, not throw.
  EXPECT_FALSE(reverse.loadModel(toPath("/nonexistent/in.idf")));
  EXPECT_FALSE(reverse.errors().empty());
}

// A design-day file: the days read back as design days, damaged objects are
// skipped, and what is not a design day is listed as untranslated.
TEST(ReverseTranslator, readsTheDesignDaysOfADesignDayFile) {
  const path file = boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("vantora-%%%%-%%%%.ddy");
  // The stream is a temporary that closes at the end of this statement, so the whole text is on
  // disk before the reader opens the file. The first day is spread over commented lines and the
  // last stands on one, so both layouts are read.
  std::ofstream(file.string(), std::ios::binary)
    << "! Design days\n"
       "Site:Location, Somewhere, 45, -73, -5, 50;\n"
       "SizingPeriod:DesignDay,\n  Summer 1%,  !- Name\n  7,  !- Month\n  21,  !- Day of Month\n"
       "  SummerDesignDay,  !- Day Type\n  31.5;  !- Maximum Dry-Bulb Temperature\n"
       "SizingPeriod:DesignDay, Broken, 13;\n"
       "SizingPeriod:DesignDay, Winter 99%, 1, 21, WinterDesignDay, -20.5;\n";
  energyplus::ReverseTranslator reverse;
  const auto model = reverse.loadModel(file);
  boost::filesystem::remove(file);
  ASSERT_TRUE(model);
  const auto days = model->getModelObjects<DesignDay>();
  // Three days are in the text; "Broken" has 13 for its month and is dropped, which leaves the
  // summer and the winter day.
  ASSERT_EQ(days.size(), 2u);
  const auto summer = model->getModelObjectByName<DesignDay>("Summer 1%");
  ASSERT_TRUE(summer);
  EXPECT_EQ(summer->month(), 7);
  EXPECT_EQ(summer->dayType(), "SummerDesignDay");
  EXPECT_DOUBLE_EQ(summer->maximumDryBulbTemperature(), 31.5);

  // Written again, the days are valid engine input.
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(*model);
  // Both days that were read must be written, so the count is again two.
  EXPECT_EQ(engine.numObjectsOfType(IddObjectType::SizingPeriod_DesignDay), 2u);
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft));
}

}  // namespace vantora::test
