// Engine input written for other releases than our dictionary's: the real
// example files of older releases read whole, a newer file keeps what our
// release holds, objects are read in their own form or refused by name,
// never one field off.

#include "LogText.hpp"
#include "support/BuildPaths.hpp"
#include "support/EngineInputModels.hpp"
#include "support/EngineReleaseFiles.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/simulation/HeatBalanceAlgorithm.hpp>
#include <roriruveru/model/simulation/InsideSurfaceConvectionAlgorithm.hpp>
#include <roriruveru/model/constructions/ConstructionWithInternalSource.hpp>
#include <roriruveru/model/constructions/Material.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/loads/OtherEquipment.hpp>
#include <roriruveru/model/loads/OtherEquipmentDefinition.hpp>
#include <roriruveru/model/simulation/OutputTableSummaryReports.hpp>
#include <roriruveru/model/simulation/OutsideSurfaceConvectionAlgorithm.hpp>
#include <roriruveru/model/simulation/ShadowCalculation.hpp>
#include <roriruveru/model/simulation/ZoneCapacitanceMultiplier.hpp>
#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/BuildingSurface_Detailed_FieldEnums.hpp>
#include <roriruveru/model/idd/Exterior_FuelEquipment_FieldEnums.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>
#include <roriruveru/model/idd/InternalMass_FieldEnums.hpp>
#include <roriruveru/model/idd/OtherEquipment_FieldEnums.hpp>
#include <roriruveru/model/idd/Space_FieldEnums.hpp>
#include <roriruveru/model/idf/EngineReleases.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/Workspace.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace vantora::test {

namespace {

  // Takes a bare file name and puts it under the idf folder of the test data directory, so the
  // same name can serve as a test parameter and as a file to load.
  path exampleFile(const char* name) {
    return toPath(std::string(vantora::test::testDataDir()) + "/idf/" + name);
  }

  // Sums the gross area of the surfaces whose type equals "Floor" whatever its letter case. A
  // model without floors gives 0, so the area check also fails when the floor is lost or comes in
  // with another type.
  double floorArea(const model::Model& imported) {
    double area = 0.0;
    for (const auto& surface : imported.getModelObjects<model::Surface>()) {
      if (istringEqual(surface.surfaceType(), "Floor")) {
        area += surface.grossArea();
      }
    }
    return area;
  }

  // Holds no state of its own. The parameter is a bare file name, which the test hands to
  // exampleFile and from which the instantiation below derives the test's name.
  class ExampleFiles : public ::testing::TestWithParam<const char*>
  {
  };

}  // namespace

// The engine's one-zone example as its 9.3 and 9.6 releases ship it.
TEST_P(ExampleFiles, importWholeWithTheirLoadsAndSettings) {
  // The sink has to exist before the load, because it collects what is logged while it lives. At
  // Warn level the empty text expected below means that reading gave neither warnings nor errors.
  StringStreamLogSink readerLog;
  readerLog.setLogLevel(LogLevel::Warn);
  const auto file = IdfFile::load(exampleFile(GetParam()), IddFileType::EnergyPlus);
  // The pointer-like result is dereferenced from here on, so a failed load must end the test here
  // instead of going on with an empty optional.
  ASSERT_TRUE(file);
  EXPECT_EQ(readerLog.string(), "");
  EXPECT_TRUE(file->releaseRefusals().empty()) << joined(file->releaseRefusals());
  // The release is named, and nothing else is told.
  ASSERT_EQ(file->releaseWarnings().size(), 1u) << joined(file->releaseWarnings());
  // The text stops after "9." so that one check holds for both parameters, 9.3 and 9.6.
  EXPECT_NE(file->releaseWarnings().front().find("written for release 9."), std::string::npos);
  EXPECT_TRUE(file->unknownTypeMessages().empty()) << joined(file->unknownTypeMessages());
  EXPECT_TRUE(file->isValid(StrictnessLevel::Draft));

  energyplus::ReverseTranslator reverse;
  // The file has already been checked at Draft, so the workspace asks for no more than Minimal
  // here. What goes wrong from here on is reported by the translator's own error and warning
  // lists.
  const model::Model imported = reverse.translateWorkspace(Workspace(*file, StrictnessLevel::Minimal), nullptr, true);
  EXPECT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());
  EXPECT_TRUE(reverse.warnings().empty()) << textOf(reverse.warnings());

  EXPECT_EQ(imported.getModelObjects<model::Surface>().size(), 6u);
  // The tolerance takes an area of about 232.25 to 232.35, enough for rounding in the vertices but
  // not for a misplaced corner that changes the floor noticeably.
  EXPECT_NEAR(floorArea(imported), 232.3, 0.05);
  // Surfaces in the older form name a zone and no space, so this shows that the translation still
  // gives every surface a space to belong to.
  for (const auto& surface : imported.getModelObjects<model::Surface>()) {
    EXPECT_TRUE(surface.space()) << surface.nameString();
  }

  auto loads = imported.getModelObjects<model::OtherEquipment>();
  ASSERT_EQ(loads.size(), 2u);
  // Sorting by name makes the index comparison below independent of the order in which the model
  // returns its objects. "Test 352 minus" comes before "Test 352a" because the two first differ at
  // the ninth character, where a space sorts before a letter.
  std::sort(loads.begin(), loads.end(), [](const auto& a, const auto& b) { return a.nameString() < b.nameString(); });
  const std::vector<std::pair<std::string, double>> expected = {{"Test 352 minus", -352.0}, {"Test 352a", 352.0}};
  // The size was asserted to be 2, which is also the length of the expected list, so the index
  // stays in range for both.
  for (std::size_t i = 0; i < loads.size(); ++i) {
    EXPECT_EQ(loads[i].nameString(), expected[i].first);
    ASSERT_TRUE(loads[i].otherEquipmentDefinition());
    // Exact comparison is fine for these doubles: 352 and -352 are whole numbers that a double
    // holds without rounding, and no conversion should touch them.
    EXPECT_EQ(loads[i].otherEquipmentDefinition()->designLevel(), expected[i].second);
    ASSERT_TRUE(loads[i].schedule());
    EXPECT_EQ(loads[i].schedule()->nameString(), "AlwaysOn");
    EXPECT_TRUE(loads[i].space());
  }

  const auto balance = imported.getOptionalUniqueModelObject<model::HeatBalanceAlgorithm>();
  ASSERT_TRUE(balance);
  EXPECT_EQ(balance->algorithm(), "ConductionTransferFunction");
  const auto inside = imported.getOptionalUniqueModelObject<model::InsideSurfaceConvectionAlgorithm>();
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->algorithm(), "TARP");
  const auto outside = imported.getOptionalUniqueModelObject<model::OutsideSurfaceConvectionAlgorithm>();
  ASSERT_TRUE(outside);
  EXPECT_EQ(outside->algorithm(), "DOE-2");

  // Written back: the same surfaces, loads and settings.
  energyplus::ForwardTranslator forward;
  // The second half of the round trip starts from the model and not from the file, so what is
  // found in this workspace has survived both translations.
  const Workspace written = forward.translateModel(imported);
  EXPECT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  EXPECT_EQ(written.numObjectsOfType(IddObjectType::BuildingSurface_Detailed), 6u);
  const auto equipment = written.getObjectsByType(IddObjectType::OtherEquipment);
  ASSERT_EQ(equipment.size(), 2u);
  for (const auto& object : equipment) {
    EXPECT_EQ(object.getString(OtherEquipmentFields::ScheduleName), "AlwaysOn");
    // An unset field and a blank one both become an empty string here, so either of them fails the
    // check. A load without a zone or space would belong nowhere.
    EXPECT_EQ(object.getString(OtherEquipmentFields::ZoneorZoneListorSpaceorSpaceListName).value_or("").empty(),
              false);
    // The absolute value lets the two loads come in either order, since their signs were already
    // checked on the model. An unset level becomes 0 and fails.
    EXPECT_EQ(std::abs(object.getDouble(OtherEquipmentFields::DesignLevel).value_or(0.0)), 352.0);
  }
  EXPECT_EQ(written.numObjectsOfType(IddObjectType::HeatBalanceAlgorithm), 1u);
  const auto insideWritten = written.getObjectsByType(IddObjectType::SurfaceConvectionAlgorithm_Inside);
  ASSERT_EQ(insideWritten.size(), 1u);
  EXPECT_EQ(insideWritten[0].getString(0), "TARP");
  const auto outsideWritten = written.getObjectsByType(IddObjectType::SurfaceConvectionAlgorithm_Outside);
  ASSERT_EQ(outsideWritten.size(), 1u);
  EXPECT_EQ(outsideWritten[0].getString(0), "DOE-2");
  // The report is written out beforehand so that a failing validity check can show which objects
  // and fields caused it.
  std::ostringstream report;
  report << written.validityReport(StrictnessLevel::Draft);
  EXPECT_TRUE(written.isValid(StrictnessLevel::Draft)) << report.str();
}

// GoogleTest accepts only letters, digits and underscores in these names, so the file name with
// its dots cannot be used as it is. Names holding "9.3" become v9_3 and all others v9_6, so a
// further file needs a name of its own here to avoid a duplicate.
INSTANTIATE_TEST_SUITE_P(Releases, ExampleFiles,
                         ::testing::Values("1ZoneUncontrolled_v9.3.idf", "1ZoneUncontrolled_v9.6.idf"),
                         [](const auto& info) { return std::string(info.param).find("9.3") != std::string::npos ? "v9_3" : "v9_6"; });

// Each known difference, on one small object of the older release.
TEST(EngineReleases, olderObjectsAreReadInTheirOwnForm) {
  // The version line decides how the objects after it are read. In this form the wall's boundary
  // condition follows directly on its zone name, and the mass's area does the same, with no place
  // for a space name between them.
  const IdfFile surfaces = loaded("Version, 9.2;\n"
                                  "BuildingSurface:Detailed, Wall, Wall, R13, Zone One, Outdoors, , SunExposed, "
                                  "WindExposed, 0.5, 4, 0,0,1, 0,0,0, 1,0,0, 1,0,1;\n"
                                  "InternalMass, Mass, R13, Zone One, 12.5;\n"
                                  "Space, Office, Zone One, 40, Office;\n"
                                  "Exterior:FuelEquipment, Grill, PropaneGas, Always, 100;\n"
                                  "OtherEquipment, Kiln, FuelOil#2, Zone One, Always, EquipmentLevel, 10;\n");
  EXPECT_TRUE(surfaces.releaseRefusals().empty()) << joined(surfaces.releaseRefusals());
  ASSERT_TRUE(surfaces.release());
  EXPECT_EQ(releaseText(*surfaces.release()), "9.2");

  const auto wall = surfaces.getObjectsByType(IddObjectType::BuildingSurface_Detailed);
  ASSERT_EQ(wall.size(), 1u);
  EXPECT_EQ(wall[0].getString(BuildingSurface_DetailedFields::ZoneName), "Zone One");
  // The space name is a field the older wall does not have. It must come out blank, whether the
  // field is unset or holds an empty string.
  EXPECT_EQ(wall[0].getString(BuildingSurface_DetailedFields::SpaceName).value_or(""), "");
  EXPECT_EQ(wall[0].getString(BuildingSurface_DetailedFields::OutsideBoundaryCondition), "Outdoors");
  EXPECT_EQ(wall[0].getString(BuildingSurface_DetailedFields::SunExposure), "SunExposed");
  // The vertex count shows best that the later fields moved along. Without the inserted space
  // name, the 4 would land in the view factor before it, and this field would hold 0, the first
  // coordinate.
  EXPECT_EQ(wall[0].getDouble(BuildingSurface_DetailedFields::NumberofVertices), 4.0);

  const auto mass = surfaces.getObjectsByType(IddObjectType::InternalMass);
  ASSERT_EQ(mass.size(), 1u);
  // The area is the fourth value in the text but the fifth field in the current form. Unmoved,
  // 12.5 would be taken for a space name and the area would be missing.
  EXPECT_EQ(mass[0].getDouble(InternalMassFields::SurfaceArea), 12.5);

  // Spaces came in 9.6: one in an older file has 9.6's form at best.
  const auto space = surfaces.getObjectsByType(IddObjectType::Space);
  ASSERT_EQ(space.size(), 1u);
  EXPECT_EQ(space[0].getDouble(SpaceFields::FloorArea), 40.0);
  EXPECT_EQ(space[0].getString(SpaceFields::SpaceType), "Office");

  const auto grill = surfaces.getObjectsByType(IddObjectType::Exterior_FuelEquipment);
  ASSERT_EQ(grill.size(), 1u);
  // Here a key changes and not a position: PropaneGas of the older release is read as Propane, the
  // spelling the current dictionary takes.
  EXPECT_EQ(grill[0].getString(Exterior_FuelEquipmentFields::FuelUseType), "Propane");
  const auto kiln = surfaces.getObjectsByType(IddObjectType::OtherEquipment);
  ASSERT_EQ(kiln.size(), 1u);
  // The same kind of change in another object type: FuelOil#2 becomes FuelOilNo2. The design level
  // checked next shows that the fields behind the renamed key stay in place.
  EXPECT_EQ(kiln[0].getString(OtherEquipmentFields::FuelType), "FuelOilNo2");
  EXPECT_EQ(kiln[0].getDouble(OtherEquipmentFields::DesignLevel), 10.0);
}

// Read objects have our release's form, and so has the file they print as:
// read again, nothing moves a second time.
TEST(EngineReleases, anOlderFileReadPrintsAsOurRelease) {
  const IdfFile file = loaded("Version, 9.3;\n"
                              "BuildingSurface:Detailed, Wall, Wall, R13, Zone One, Outdoors, , SunExposed, "
                              "WindExposed, 0.5, 4, 0,0,1, 0,0,0, 1,0,0, 1,0,1;\n");
  // Printing to a string and loading that string again checks the printed text itself, not just
  // the objects held in memory.
  std::ostringstream printed;
  file.print(printed);
  const IdfFile again = loaded(printed.str());
  ASSERT_TRUE(again.release());
  // The printed version has to be the current one, because it governs the second reading. Were 9.3
  // printed above objects already converted, another space name would be inserted, and the
  // boundary condition would then read the blank of the first one instead of "Outdoors".
  EXPECT_EQ(releaseText(*again.release()), "22.2");
  const auto walls = again.getObjectsByType(IddObjectType::BuildingSurface_Detailed);
  ASSERT_EQ(walls.size(), 1u) << printed.str();
  EXPECT_EQ(walls[0].getString(BuildingSurface_DetailedFields::OutsideBoundaryCondition), "Outdoors");
  EXPECT_EQ(walls[0].getString(BuildingSurface_DetailedFields::SpaceName).value_or(""), "");
}

// Settings are moved at the release that moved them: the capacitance
// multipliers gained their name and zones at 8.7, the shading calculation
// split its method at 9.3; an object of that release or later stays as it is.
TEST(EngineReleases, settingsAreMovedAtTheReleaseThatMovedThem) {
  // The 8.6 object starts with the multipliers themselves. Left unmoved, 2.5 would be taken for
  // the name and 1.5 for the zone, and the temperature multiplier would read 1, the third value.
  const IdfFile older = loaded("Version, 8.6;\nZoneCapacitanceMultiplier:ResearchSpecial, 2.5, 1.5, 1, 1;\n");
  // This object already has its name and a blank zone in front, so 2.5 is its third value. Moving
  // it again because its release is older than ours would push the name into the multipliers.
  const IdfFile newer = loaded("Version, 9.3;\nZoneCapacitanceMultiplier:ResearchSpecial, Mass, , 2.5, 1.5;\n");
  // The loop goes over pointers because a braced list of the files themselves would copy them.
  // Both must give the same two multipliers, although the values stand at different positions in
  // the texts.
  for (const IdfFile* file : {&older, &newer}) {
    EXPECT_TRUE(file->releaseRefusals().empty()) << joined(file->releaseRefusals());
    energyplus::ReverseTranslator reverse;
    // The fragment is far from a whole building, so the workspace is built at None, which demands
    // no validity. The test is about one settings object and not about a complete model.
    const model::Model imported = reverse.translateWorkspace(Workspace(*file, StrictnessLevel::None), nullptr, true);
    const auto read = imported.getOptionalUniqueModelObject<model::ZoneCapacitanceMultiplierResearchSpecial>();
    ASSERT_TRUE(read);
    EXPECT_DOUBLE_EQ(read->temperatureCapacityMultiplier(), 2.5);
    EXPECT_DOUBLE_EQ(read->humidityCapacityMultiplier(), 1.5);
  }

  // In the 9.2 form the single key TimestepFrequency stands first, followed by 1 and 12000. The
  // 9.3 form has two keys there, PolygonClipping and Timestep, which puts the numbers one place
  // later. Both texts must give the same frequency method, frequency and figure count.
  for (const char* text : {"Version, 9.2;\nShadowCalculation, TimestepFrequency, 1, 12000;\n",
                           "Version, 9.3;\nShadowCalculation, PolygonClipping, Timestep, 1, 12000;\n"}) {
    const IdfFile file = loaded(text);
    EXPECT_TRUE(file.releaseRefusals().empty()) << joined(file.releaseRefusals());
    energyplus::ReverseTranslator reverse;
    const model::Model imported = reverse.translateWorkspace(Workspace(file, StrictnessLevel::None), nullptr, true);
    const auto shading = imported.getOptionalUniqueModelObject<model::ShadowCalculation>();
    // The input text is added to the messages because both passes of the loop share these checks,
    // and without it a failure would not tell which release it belongs to.
    ASSERT_TRUE(shading) << text;
    EXPECT_EQ(shading->shadingCalculationUpdateFrequencyMethod(), "Timestep") << text;
    EXPECT_EQ(shading->shadingCalculationUpdateFrequency(), 1) << text;
    EXPECT_EQ(shading->maximumFiguresInShadowOverlapCalculations(), 12000) << text;
  }
}

// Release 9.5 split the internal source construction into a construction
// and its heat source: one of 9.3 (before the two-dimensional position) or
// 9.4 comes into the model as the internal source construction, with its
// source and layers, that the floor naming it takes.
TEST(EngineReleases, anOlderInternalSourceConstructionKeepsItsSource) {
  // The pair type is written out on the first element because the list's element type cannot be
  // deduced from bare braces. The two sources differ by the fifth number: in the 9.3 form the
  // layer name Concrete follows 0.1524 directly, while the 9.4 form has 0.5 in between.
  for (const auto& [release, source] :
       {std::pair<std::string, std::string>{"9.3", "1, 2, 1, 0.1524"}, {"9.4", "1, 2, 1, 0.1524, 0.5"}}) {
    const IdfFile file = loaded("Version, " + release + ";\nZone, Office;\n"
                                "Material, Concrete, Rough, 0.1, 1.95, 2240, 900;\n"
                                "Material, Screed, Smooth, 0.05, 1.4, 2000, 900;\n"
                                "Construction:InternalSource, Radiant Slab, " + source + ", Concrete, Screed;\n"
                                "BuildingSurface:Detailed, Office Floor, Floor, Radiant Slab, Office, Ground, , NoSun, "
                                "NoWind, , 4, 0,10,0, 10,10,0, 10,0,0, 0,0,0;\n");
    // A construction that could not be converted would be listed here, so an empty list shows that
    // it was carried over and not set aside before the translation began.
    EXPECT_TRUE(file.leftOutObjects().empty()) << release;
    energyplus::ReverseTranslator reverse;
    const model::Model imported = reverse.translateWorkspace(Workspace(file, StrictnessLevel::Minimal), nullptr, true);
    EXPECT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());
    // Splitting the construction makes a second object, the heat source. Nothing may remain
    // untranslated, so that part has to be taken up into the model's construction as well.
    EXPECT_TRUE(reverse.untranslatedIdfObjects().empty()) << release;
    const auto slabs = imported.getConcreteModelObjects<model::ConstructionWithInternalSource>();
    ASSERT_EQ(slabs.size(), 1u) << release << "\n" << textOf(reverse.warnings());
    const auto& slab = slabs.front();
    EXPECT_EQ(slab.nameString(), "Radiant Slab");
    EXPECT_EQ(slab.sourcePresentAfterLayerNumber(), 1);
    EXPECT_EQ(slab.temperatureCalculationRequestedAfterLayerNumber(), 2);
    EXPECT_EQ(slab.dimensionsForTheCTFCalculation(), 1);
    EXPECT_DOUBLE_EQ(slab.tubeSpacing(), 0.1524);
    // The 9.3 text has no position, so 0 is expected for it, while 9.4 must keep its 0.5. Reading
    // either text with the other's field count would also shift the layers checked below.
    EXPECT_DOUBLE_EQ(slab.twoDimensionalTemperatureCalculationPosition(), release == "9.4" ? 0.5 : 0.0);
    ASSERT_EQ(slab.numLayers(), 2u);
    EXPECT_EQ(slab.layers()[0].nameString(), "Concrete");
    EXPECT_EQ(slab.layers()[1].nameString(), "Screed");
    const auto floors = imported.getConcreteModelObjects<model::Surface>();
    ASSERT_EQ(floors.size(), 1u);
    ASSERT_TRUE(floors.front().construction());
    // Comparing handles shows that the floor refers to this very object. A comparison of names
    // would also accept a plain construction that is merely called the same.
    EXPECT_EQ(floors.front().construction()->handle(), slab.handle()) << release;
  }
}

// 9.3 renamed the summary reports' short names: an old file's shading
// summary is read, kept by the model and written under its 22.2 name.
TEST(EngineReleases, summaryReportsOfAnOlderReleaseAreKept) {
  const IdfFile file = loaded("Version, 9.2;\nOutput:Table:SummaryReports, SHAD, ABUPS;\n");
  EXPECT_TRUE(file.leftOutObjects().empty());
  energyplus::ReverseTranslator reverse;
  const model::Model imported = reverse.translateWorkspace(Workspace(file, StrictnessLevel::Minimal), nullptr, true);
  const auto reports = imported.outputTableSummaryReports();
  ASSERT_TRUE(reports);
  // The order matters: SHAD comes first in the text and so does its long name here, and comparing
  // whole vectors checks the order and the count together with the names.
  const std::vector<std::string> expected = {"SurfaceShadowingSummary", "AnnualBuildingUtilityPerformanceSummary"};
  EXPECT_EQ(reports->summaryReports(), expected) << textOf(reverse.warnings());
  energyplus::ForwardTranslator forward;
  const auto written = forward.translateModel(imported).getObjectsByType(IddObjectType::Output_Table_SummaryReports);
  ASSERT_EQ(written.size(), 1u);
  std::vector<std::string> names;
  // Every field of the written object is collected, an unset one as an empty string, so an
  // additional or blank entry makes the lists differ.
  for (unsigned i = 0; i < written.front().numFields(); ++i) {
    names.push_back(written.front().getString(i).value_or(""));
  }
  EXPECT_EQ(names, expected);
}

// Where a change cannot be made, the object is refused with its release and
// the change named, and the rest of the file still reads.
TEST(EngineReleases, anObjectWhoseChangeCannotBeMadeIsRefusedByName) {
  StringStreamLogSink sink;
  sink.setLogLevel(LogLevel::Error);
  const IdfFile file = loaded(
    "Version, 9.4;\nZone, Zone One;\n"
    "HeatPump:WaterToWater:EquationFit:Heating, Heat Pump, Source In, Source Out, Load In, "
    "Load Out, 0.001, 0.001, 10000, 3000, -3.3, 3.3, 1.9, 0, 0, -8.6, 1.8, 6.9, 0, 0;\n");
  ASSERT_EQ(file.releaseRefusals().size(), 1u);
  // The reference is taken after the size was asserted, since front() on an empty list is
  // undefined. It points into the file object, which outlives it.
  const std::string& message = file.releaseRefusals().front();
  EXPECT_NE(message.find("Line 3: left out the HeatPump:WaterToWater:EquationFit:Heating named 'Heat Pump'"),
            std::string::npos)
    << message;
  EXPECT_NE(message.find("release 9.4"), std::string::npos) << message;
  EXPECT_NE(message.find("release 9.5 replaced its capacity and power coefficients"), std::string::npos) << message;
  // The refusal is both kept with the file and logged as an error, in the same words, so a caller
  // who looks at just one of the two still learns of it.
  EXPECT_NE(sink.string().find(message), std::string::npos);
  // The two objects that remain are the Version object and the zone; the refused heat pump is not
  // among them.
  EXPECT_EQ(file.objects().size(), 2u);
  ASSERT_EQ(file.leftOutObjects().size(), 1u);
  EXPECT_EQ(file.leftOutObjects().front().type, "HeatPump:WaterToWater:EquationFit:Heating");
}

// The reference warehouse of release 9.0, packaged single-zone systems whose
// cooling coils, outdoor-air systems and uncontrolled terminals 9.3 to 22.2
// changed: valid at Draft, it comes in with its zones, surfaces and systems.
TEST(EngineReleases, theReferenceWarehouseOf90ComesInWithItsSystems) {
  const path warehouse = exampleFile("RefBldgWarehouseNew2004_Chicago.idf");
  const auto file = IdfFile::load(warehouse, IddFileType::EnergyPlus);
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->isValid(StrictnessLevel::Draft));
  EXPECT_TRUE(file->releaseRefusals().empty()) << joined(file->releaseRefusals());
  // Objects of a type the dictionary does not know may be left out of this file. Any other reason
  // would mean that an object of a known type was lost, and its message is shown.
  for (const auto& object : file->leftOutObjects()) {
    EXPECT_EQ(object.reason, IdfFile::LeftOutObject::Reason::UnknownType) << object.message;
  }
  EXPECT_TRUE(mentions(file->releaseWarnings(), "The file is written for release 9.0"));
  // A value that has no place in the current form is dropped with a warning that gives the object,
  // the field and the value, so the user can restore it by other means.
  EXPECT_TRUE(mentions(file->releaseWarnings(),
                       "the AirLoopHVAC:OutdoorAirSystem named 'FURNACE_PACU_CAV_1:1_OA' of release 9.0: 'Availability "
                       "Manager List Name' ('FURNACE_PACU_CAV_1:1 Availability Manager List') is dropped"))
    << joined(file->releaseWarnings());

  energyplus::ReverseTranslator reverse;
  // This reads the file from disk a second time, through the translator's own loading, so the way
  // from a path to a model is covered besides the file object checked above.
  const auto imported = reverse.loadModel(warehouse);
  ASSERT_TRUE(imported);
  EXPECT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());
  EXPECT_EQ(imported->getConcreteModelObjects<model::ThermalZone>().size(), 3u);
  // Its 20 surfaces, and the other side of each of the three walls facing another zone's air.
  EXPECT_EQ(imported->getConcreteModelObjects<model::Surface>().size(), 23u);
  EXPECT_EQ(imported->getConcreteModelObjects<model::SubSurface>().size(), 18u);
  const auto loops = imported->getConcreteModelObjects<model::AirLoopHVAC>();
  ASSERT_EQ(loops.size(), 2u);
  for (const auto& loop : loops) {
    // Each packaged system serves a single zone, so a loop with no zone would mean that its
    // terminal was lost on the way, and one with two that zones were mixed up.
    EXPECT_EQ(loop.thermalZones().size(), 1u) << loop.nameString();
  }
  auto coils = imported->getConcreteModelObjects<model::CoilCoolingDXSingleSpeed>();
  ASSERT_EQ(coils.size(), 2u);
  // The two efficiencies below are tied to coils by index, so the order must come from the names
  // and not from the model.
  std::sort(coils.begin(), coils.end(), [](const auto& a, const auto& b) { return a.nameString() < b.nameString(); });
  // The comparison allows only a few units in the last place, hence the many digits. A value taken
  // from a neighbouring field or rounded on the way would show.
  EXPECT_DOUBLE_EQ(coils[0].grossRatedCoolingCOP(), 3.50015986358308);
  EXPECT_DOUBLE_EQ(coils[1].grossRatedCoolingCOP(), 3.23372055845678);
}

// The five-zone example with spaces in its release 24.2 form: a key and two
// fields 24.2 has and 22.2 does not are read back and named, and the people
// of the zone list, 231.8 of the building's 283.8, come in.
TEST(EngineReleases, aFileOfANewerReleaseKeepsItsPeople) {
  const path newer = exampleFile("5ZoneAirCooledWithSpaces_v24.2.idf");
  const auto file = IdfFile::load(newer, IddFileType::EnergyPlus);
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->isValid(StrictnessLevel::Draft));
  EXPECT_TRUE(file->releaseRefusals().empty()) << joined(file->releaseRefusals());
  // Each entry is a part of a message looked for among all warnings, so their order and any
  // further warnings do not matter. They cover the notice on the file, a key that is replaced and
  // two fields that are dropped.
  for (const char* told : {"written for release 24.2, newer than release 22.2",
                           "the People named 'ZoneList People' of release 24.2: 'Mean Radiant Temperature Calculation "
                           "Type' 'EnclosureAveraged' is read as 'ZoneAveraged'",
                           "'Do Space Heat Balance for Sizing' ('Yes'), which release 23.1 added, is dropped",
                           "'Do Space Heat Balance for Simulation' ('Yes'), which release 23.1 added, is dropped"}) {
    EXPECT_TRUE(mentions(file->releaseWarnings(), told)) << told << "\n" << joined(file->releaseWarnings());
  }

  // Counts people through the spaces and not through the People objects, so a load assigned to a
  // zone list counts just as far as it reached the spaces of that list.
  const auto people = [](const model::Model& model) {
    double count = 0.0;
    for (const auto& space : model.getConcreteModelObjects<model::Space>()) {
      count += space.numberOfPeople();
    }
    return count;
  };
  energyplus::ReverseTranslator reverse;
  const auto imported = reverse.loadModel(newer);
  ASSERT_TRUE(imported);
  EXPECT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());
  // The sum is 52.0 + 231.8 = 283.8, the second part being half of 463.6. If the zone list's load
  // were lost, about 52 would be left, far outside the tolerance of 0.1.
  EXPECT_NEAR(people(*imported), 52.0 + 0.5 * 463.6, 0.1);
  // The same example in its older form serves as the yardstick, with a translator of its own so
  // that messages of the two imports stay apart. The object counts are compared with it instead of
  // being written down as numbers.
  energyplus::ReverseTranslator older;
  const auto sameIn96 = older.loadModel(exampleFile("5ZoneAirCooledWithSpaces.idf"));
  ASSERT_TRUE(sameIn96);
  EXPECT_EQ(imported->getConcreteModelObjects<model::People>().size(),
            sameIn96->getConcreteModelObjects<model::People>().size());
  EXPECT_EQ(imported->getConcreteModelObjects<model::Space>().size(),
            sameIn96->getConcreteModelObjects<model::Space>().size());
}

// One row of the release note table: a test name, the text that opens the file and the part of a
// warning expected for it.
struct ReleaseNoteCase
{
  const char* name;
  // This holds the complete Version object with its line break, or nothing at all for a file
  // without one. It is a std::string because the test appends the zone's text to it with +.
  std::string versionLine;
  const char* warning;  // empty: none
};

// GoogleTest prints parameters through this operator. Without it a failing case would show the
// bytes of the struct instead of its name.
std::ostream& operator<<(std::ostream& out, const ReleaseNoteCase& c) {
  return out << c.name;
}

class ReleaseNotes : public ::testing::TestWithParam<ReleaseNoteCase>
{
};

TEST_P(ReleaseNotes, tellWhatTheFileIsReadAs) {
  const ReleaseNoteCase& c = GetParam();
  const IdfFile file = loaded(c.versionLine + "Zone, Zone One;\n");
  // An empty expectation is stricter than a filled one: it demands that there are no warnings at
  // all, while a text needs to be found in just one of them.
  if (std::string(c.warning).empty()) {
    EXPECT_TRUE(file.releaseWarnings().empty()) << joined(file.releaseWarnings());
  } else {
    EXPECT_TRUE(mentions(file.releaseWarnings(), c.warning)) << joined(file.releaseWarnings());
  }
  // The zone must be read in every case, also when the version is absent or names no release,
  // since those files fall back to the current release with a warning.
  EXPECT_EQ(file.getObjectsByType(IddObjectType::Zone).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
  EngineReleases, ReleaseNotes,
  ::testing::Values(ReleaseNoteCase{"ours", "Version, 22.2;\n", ""},
                    ReleaseNoteCase{"oursWithPatch", "Version, 22.2.0;\n", ""},
                    ReleaseNoteCase{"olderKnown", "Version, 9.0;\n",
                                    "written for release 9.0: its objects are brought to release 22.2's form"},
                    ReleaseNoteCase{"none", "", "The file has no Version object: it is read as release 22.2"},
                    ReleaseNoteCase{"notARelease", "Version, latest;\n", "names no release ('latest')"},
                    ReleaseNoteCase{"newer", "Version, 23.1;\n", "written for release 23.1, newer than release 22.2"},
                    ReleaseNoteCase{"newestKnown", "Version, 24.2;\n", "written for release 24.2, newer than release 22.2"},
                    ReleaseNoteCase{"olderKnownFrom86", "Version, 8.6;\n", "written for release 8.6: its objects are"}),
  [](const auto& info) { return std::string(info.param.name); });

// Outside the releases the engine's notes cover, any type may have moved its
// fields: such a file is refused whole, with a line that names its release
// and the releases read, and never read into fields of another form.
struct ReleaseReachCase
{
  const char* name;
  const char* release;
  // True when the file is read with all its objects, false when it is refused as a whole; the test
  // takes a different set of checks for each.
  bool read;
};

std::ostream& operator<<(std::ostream& out, const ReleaseReachCase& c) {
  return out << c.name;
}

class ReleaseReach : public ::testing::TestWithParam<ReleaseReachCase>
{
};

TEST_P(ReleaseReach, onlyReleasesTheNotesCoverAreRead) {
  const ReleaseReachCase& c = GetParam();
  StringStreamLogSink errors;
  errors.setLogLevel(LogLevel::Error);
  // An object before the Version object too: it waits for the release, and goes with the file.
  const IdfFile file = loaded(std::string("Zone, Zone One;\nVersion, ") + c.release + ";\nZone, Zone Two;\n");
  // The report is made before the two outcomes part, because one uses it to explain a failure and
  // the other compares its full text.
  std::ostringstream report;
  report << file.validityReport(StrictnessLevel::Draft);
  if (c.read) {
    EXPECT_FALSE(file.releaseOutOfReach()) << file.releaseOutOfReach().value_or("");
    EXPECT_TRUE(file.isValid(StrictnessLevel::Draft)) << report.str();
    EXPECT_EQ(file.getObjectsByType(IddObjectType::Zone).size(), 2u);
    EXPECT_EQ(errors.string(), "");
    return;
  }
  ASSERT_TRUE(file.releaseOutOfReach());
  const std::string& refusal = *file.releaseOutOfReach();
  // Versions have to be compared number by number. As plain text "24.3" would sort before "8.6"
  // and count as older; as versions 8.5.9 is older than 8.6, and 24.3 is not.
  const bool older = VersionString(c.release) < VersionString("8.6");
  // Calling rfind with position 0 can match at the very start alone, so a result of 0 means that
  // the refusal begins with this sentence.
  EXPECT_EQ(refusal.rfind("The file is written for release " + releaseText(*engineReleaseOf(c.release)) + ": this import ",
                          0),
            0u)
    << refusal;
  EXPECT_NE(refusal.find(older ? "from release 8.6 (up to 24.2) only" : "release 8.6 up to 24.2 only"),
            std::string::npos)
    << refusal;
  EXPECT_NE(refusal.find("none of its objects is read"), std::string::npos) << refusal;
  // Only an older file has a way on: the engine's updater goes forward.
  EXPECT_EQ(refusal.find("IDFVersionUpdater") != std::string::npos, older) << refusal;
  EXPECT_TRUE(file.objects().empty());
  // The refusal of the whole file is also the single entry in the list of refusals, so code that
  // reads only that list is told the same. Single objects are not reported in addition.
  EXPECT_EQ(file.releaseRefusals(), std::vector<std::string>{refusal});
  EXPECT_TRUE(file.releaseWarnings().empty()) << joined(file.releaseWarnings());
  EXPECT_NE(errors.string().find(refusal), std::string::npos) << errors.string();
  EXPECT_FALSE(file.isValid(StrictnessLevel::Draft));
  EXPECT_FALSE(file.isValid(StrictnessLevel::Minimal));
  // None asks for no validity and therefore passes even for a refused file, so a caller who needs
  // the contents has to check at Minimal or above.
  EXPECT_TRUE(file.isValid(StrictnessLevel::None));
  // The complete text is compared, so the report must hold this one error and nothing about the
  // missing objects, which follow from it.
  EXPECT_EQ(report.str(), "Validity report at strictness Draft: 1 error\n- " + refusal + "\n");
}

// The cases lie close to both limits: 8.5.9 is just below and 8.6 just inside, while 24.2.1 still
// counts as 24.2 and 24.3 is already outside. Dots become underscores because test names do not
// allow them.
INSTANTIATE_TEST_SUITE_P(EngineReleases, ReleaseReach,
                         ::testing::Values(ReleaseReachCase{"r8_4", "8.4", false},
                                           ReleaseReachCase{"r8_5", "8.5", false},
                                           ReleaseReachCase{"r8_5_9", "8.5.9", false},
                                           ReleaseReachCase{"r8_6", "8.6", true},
                                           ReleaseReachCase{"r22_2", "22.2", true},
                                           ReleaseReachCase{"r24_2", "24.2", true},
                                           ReleaseReachCase{"r24_2_1", "24.2.1", true},
                                           ReleaseReachCase{"r24_3", "24.3", false},
                                           ReleaseReachCase{"r25_1", "25.1", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A release-8.4 file as the engine writes it: each Branch holds a maximum
// flow rate before its pressure-drop curve and a control type after each
// component. Read in 8.6's form, every branch would be a field off and every
// loop empty; no way of reading an engine input reads any of it.
TEST(EngineReleases, aFileOlderThanTheNotesIsReadByNoReader) {
  const path older = exampleFile("HotWaterBaseboards_v8.4.idf");
  // The message is written out in full and compared as a whole below, so any change to its wording
  // has to be made here too.
  const std::string refusal =
    "The file is written for release 8.4: this import brings files forward from release 8.6 (up to 24.2) only, and "
    "knows none of the engine's changes before, so none of its objects is read; the engine's IDFVersionUpdater "
    "brings the file to a release this import reads";
  const auto file = IdfFile::load(older, IddFileType::EnergyPlus);
  // Loading does return a file object, though an empty one. Success of the load alone therefore
  // does not tell that anything was read; the refusal has to be asked for.
  ASSERT_TRUE(file);
  EXPECT_EQ(file->releaseOutOfReach().value_or(""), refusal);
  EXPECT_FALSE(file->isValid(StrictnessLevel::Draft));
  EXPECT_TRUE(file->getObjectsByType(IddObjectType::Branch).empty());
  EXPECT_TRUE(file->objects().empty());

  // A workspace made of it without asking for validity, and its translation, hold nothing either.
  const Workspace workspace(*file, StrictnessLevel::Minimal);
  EXPECT_EQ(workspace.numObjects(), 0u);
  energyplus::ReverseTranslator translator;
  // The file is passed along with its workspace here, unlike in the tests above. This way of
  // translating must not bring objects back either.
  const model::Model translated = translator.translateWorkspace(workspace, *file);
  EXPECT_TRUE(translated.getConcreteModelObjects<model::PlantLoop>().empty());
  EXPECT_TRUE(translated.getConcreteModelObjects<model::Surface>().empty());

  // Loading it as a model gives none, and says why.
  energyplus::ReverseTranslator loader;
  EXPECT_FALSE(loader.loadModel(older));
  // Comparing the whole text allows exactly one error, the refusal itself with its line break, and
  // no follow-up errors about the objects that are absent.
  EXPECT_EQ(textOf(loader.errors()), refusal + "\n");
}

TEST(EngineReleases, theVersionObjectGovernsTheObjectsBeforeIt) {
  // The mass comes before the release is known and has the 9.4 form. If it were read at once in
  // the current form, 12.5 would land in the space name and the area would be empty.
  const IdfFile file = loaded("InternalMass, Mass, R13, Zone One, 12.5;\nVersion, 9.4;\n");
  const auto mass = file.getObjectsByType(IddObjectType::InternalMass);
  ASSERT_EQ(mass.size(), 1u);
  EXPECT_EQ(mass[0].getDouble(InternalMassFields::SurfaceArea), 12.5);
  // The one warning allowed is the notice about 9.4. A notice that the file has no Version object
  // would be a second one and fail here.
  ASSERT_EQ(file.releaseWarnings().size(), 1u) << joined(file.releaseWarnings());
  EXPECT_NE(file.releaseWarnings().front().find("written for release 9.4"), std::string::npos);
  // File order is kept.
  EXPECT_EQ(file.objects().front().iddObjectType(), IddObjectType::InternalMass);
}

// A value its field does not take leaves the object out, and the message
// names the object, the field and what the field takes.
TEST(EngineReleases, aRefusedValueNamesTheObjectAndTheField) {
  StringStreamLogSink sink;
  sink.setLogLevel(LogLevel::Error);
  // The file is of the current release, so no conversion takes part: the two objects fail because
  // a word stands where a number belongs, "north" in the zone and "Node 4" in the load.
  const IdfFile file = loaded("Version, 22.2;\nZone, Fence Zone, north;\n"
                              "OtherEquipment, Kiln, None, Zone One, Always, EquipmentLevel, Node 4;\n");
  // The object goes as a whole, although its name is in order. Keeping it with a default in place
  // of the refused value would hide the mistake in the input.
  EXPECT_TRUE(file.getObjectsByType(IddObjectType::Zone).empty());
  EXPECT_TRUE(file.getObjectsByType(IddObjectType::OtherEquipment).empty());
  EXPECT_NE(sink.string().find("Line 2: skipped the Zone named 'Fence Zone': its field 'Direction of Relative North' "
                               "refuses 'north' (it takes a number)"),
            std::string::npos)
    << sink.string();
  EXPECT_NE(sink.string().find("skipped the OtherEquipment named 'Kiln': its field 'Design Level' refuses 'Node 4'"),
            std::string::npos)
    << sink.string();
}

// What the model cannot hold of a load is told, not dropped.
TEST(EngineReleases, aLoadFieldTheModelCannotHoldIsWarnedOf) {
  const IdfFile file = loaded("Version, 22.2;\nZone, Zone One;\n"
                              "Schedule:Constant, Always, , 1;\n"
                              "OtherEquipment, Kiln, Electricity, Zone One, Always, EquipmentLevel, 10;\n");
  energyplus::ReverseTranslator reverse;
  const model::Model imported = reverse.translateWorkspace(Workspace(file, StrictnessLevel::Minimal), nullptr, true);
  // The load itself must come in; what is missing is a single field, which the warning below names
  // together with its value.
  EXPECT_EQ(imported.getModelObjects<model::OtherEquipment>().size(), 1u);
  const std::string warnings = textOf(reverse.warnings());
  EXPECT_NE(warnings.find("OtherEquipment 'Kiln' is read without 'Fuel Type' ('Electricity')"), std::string::npos)
    << warnings;
}

}  // namespace vantora::test
