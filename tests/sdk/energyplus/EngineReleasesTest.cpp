// Engine input written for other releases than our dictionary's: the real
// example files of two releases read whole, older objects are read in their
// own form or refused by name, never one field off.

#include "LogText.hpp"
#include "support/BuildPaths.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/simulation/HeatBalanceAlgorithm.hpp>
#include <roriruveru/model/simulation/InsideSurfaceConvectionAlgorithm.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/loads/OtherEquipment.hpp>
#include <roriruveru/model/loads/OtherEquipmentDefinition.hpp>
#include <roriruveru/model/simulation/OutsideSurfaceConvectionAlgorithm.hpp>
#include <roriruveru/model/simulation/ZoneCapacitanceMultiplier.hpp>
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
#include <roriruveru/model/idd/ZoneCapacitanceMultiplier_ResearchSpecial_FieldEnums.hpp>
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

  path exampleFile(const char* name) {
    return toPath(std::string(vantora::test::testDataDir()) + "/idf/" + name);
  }

  bool mentions(const std::vector<std::string>& messages, const std::string& text) {
    return std::any_of(messages.begin(), messages.end(),
                       [&](const std::string& m) { return m.find(text) != std::string::npos; });
  }

  std::string joined(const std::vector<std::string>& messages) {
    std::string text;
    for (const auto& message : messages) {
      text += message + "\n";
    }
    return text;
  }

  double floorArea(const model::Model& imported) {
    double area = 0.0;
    for (const auto& surface : imported.getModelObjects<model::Surface>()) {
      if (istringEqual(surface.surfaceType(), "Floor")) {
        area += surface.grossArea();
      }
    }
    return area;
  }

  IdfFile loaded(const std::string& text) {
    std::istringstream input(text);
    auto file = IdfFile::load(input, IddFileType::EnergyPlus);
    EXPECT_TRUE(file);
    return file ? *file : IdfFile(IddFileType::EnergyPlus);
  }

  class ExampleFiles : public ::testing::TestWithParam<const char*>
  {
  };

}  // namespace

// The engine's one-zone example as its 9.3 and 9.6 releases ship it.
TEST_P(ExampleFiles, importWholeWithTheirLoadsAndSettings) {
  StringStreamLogSink readerLog;
  readerLog.setLogLevel(LogLevel::Warn);
  const auto file = IdfFile::load(exampleFile(GetParam()), IddFileType::EnergyPlus);
  ASSERT_TRUE(file);
  EXPECT_EQ(readerLog.string(), "");
  EXPECT_TRUE(file->releaseRefusals().empty()) << joined(file->releaseRefusals());
  EXPECT_TRUE(file->releaseWarnings().empty()) << joined(file->releaseWarnings());
  EXPECT_TRUE(file->unknownTypeMessages().empty()) << joined(file->unknownTypeMessages());
  EXPECT_TRUE(file->isValid(StrictnessLevel::Draft));

  energyplus::ReverseTranslator reverse;
  const model::Model imported = reverse.translateWorkspace(Workspace(*file, StrictnessLevel::Minimal), nullptr, true);
  EXPECT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());
  EXPECT_TRUE(reverse.warnings().empty()) << textOf(reverse.warnings());

  EXPECT_EQ(imported.getModelObjects<model::Surface>().size(), 6u);
  EXPECT_NEAR(floorArea(imported), 232.3, 0.05);
  for (const auto& surface : imported.getModelObjects<model::Surface>()) {
    EXPECT_TRUE(surface.space()) << surface.nameString();
  }

  auto loads = imported.getModelObjects<model::OtherEquipment>();
  ASSERT_EQ(loads.size(), 2u);
  std::sort(loads.begin(), loads.end(), [](const auto& a, const auto& b) { return a.nameString() < b.nameString(); });
  const std::vector<std::pair<std::string, double>> expected = {{"Test 352 minus", -352.0}, {"Test 352a", 352.0}};
  for (std::size_t i = 0; i < loads.size(); ++i) {
    EXPECT_EQ(loads[i].nameString(), expected[i].first);
    ASSERT_TRUE(loads[i].otherEquipmentDefinition());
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
  const Workspace written = forward.translateModel(imported);
  EXPECT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  EXPECT_EQ(written.numObjectsOfType(IddObjectType::BuildingSurface_Detailed), 6u);
  const auto equipment = written.getObjectsByType(IddObjectType::OtherEquipment);
  ASSERT_EQ(equipment.size(), 2u);
  for (const auto& object : equipment) {
    EXPECT_EQ(object.getString(OtherEquipmentFields::ScheduleName), "AlwaysOn");
    EXPECT_EQ(object.getString(OtherEquipmentFields::ZoneorZoneListorSpaceorSpaceListName).value_or("").empty(),
              false);
    EXPECT_EQ(std::abs(object.getDouble(OtherEquipmentFields::DesignLevel).value_or(0.0)), 352.0);
  }
  EXPECT_EQ(written.numObjectsOfType(IddObjectType::HeatBalanceAlgorithm), 1u);
  const auto insideWritten = written.getObjectsByType(IddObjectType::SurfaceConvectionAlgorithm_Inside);
  ASSERT_EQ(insideWritten.size(), 1u);
  EXPECT_EQ(insideWritten[0].getString(0), "TARP");
  const auto outsideWritten = written.getObjectsByType(IddObjectType::SurfaceConvectionAlgorithm_Outside);
  ASSERT_EQ(outsideWritten.size(), 1u);
  EXPECT_EQ(outsideWritten[0].getString(0), "DOE-2");
  std::ostringstream report;
  report << written.validityReport(StrictnessLevel::Draft);
  EXPECT_TRUE(written.isValid(StrictnessLevel::Draft)) << report.str();
}

INSTANTIATE_TEST_SUITE_P(Releases, ExampleFiles,
                         ::testing::Values("1ZoneUncontrolled_v9.3.idf", "1ZoneUncontrolled_v9.6.idf"),
                         [](const auto& info) { return std::string(info.param).find("9.3") != std::string::npos ? "v9_3" : "v9_6"; });

// Each known difference, on one small object of the older release.
TEST(EngineReleases, olderObjectsAreReadInTheirOwnForm) {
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
  EXPECT_EQ(wall[0].getString(BuildingSurface_DetailedFields::SpaceName).value_or(""), "");
  EXPECT_EQ(wall[0].getString(BuildingSurface_DetailedFields::OutsideBoundaryCondition), "Outdoors");
  EXPECT_EQ(wall[0].getString(BuildingSurface_DetailedFields::SunExposure), "SunExposed");
  EXPECT_EQ(wall[0].getDouble(BuildingSurface_DetailedFields::NumberofVertices), 4.0);

  const auto mass = surfaces.getObjectsByType(IddObjectType::InternalMass);
  ASSERT_EQ(mass.size(), 1u);
  EXPECT_EQ(mass[0].getDouble(InternalMassFields::SurfaceArea), 12.5);

  // Spaces came in 9.6: one in an older file has 9.6's form at best.
  const auto space = surfaces.getObjectsByType(IddObjectType::Space);
  ASSERT_EQ(space.size(), 1u);
  EXPECT_EQ(space[0].getDouble(SpaceFields::FloorArea), 40.0);
  EXPECT_EQ(space[0].getString(SpaceFields::SpaceType), "Office");

  const auto grill = surfaces.getObjectsByType(IddObjectType::Exterior_FuelEquipment);
  ASSERT_EQ(grill.size(), 1u);
  EXPECT_EQ(grill[0].getString(Exterior_FuelEquipmentFields::FuelUseType), "Propane");
  const auto kiln = surfaces.getObjectsByType(IddObjectType::OtherEquipment);
  ASSERT_EQ(kiln.size(), 1u);
  EXPECT_EQ(kiln[0].getString(OtherEquipmentFields::FuelType), "FuelOilNo2");
  EXPECT_EQ(kiln[0].getDouble(OtherEquipmentFields::DesignLevel), 10.0);
}

// Read objects have our release's form, and so has the file they print as:
// read again, nothing moves a second time.
TEST(EngineReleases, anOlderFileReadPrintsAsOurRelease) {
  const IdfFile file = loaded("Version, 9.3;\n"
                              "BuildingSurface:Detailed, Wall, Wall, R13, Zone One, Outdoors, , SunExposed, "
                              "WindExposed, 0.5, 4, 0,0,1, 0,0,0, 1,0,0, 1,0,1;\n");
  std::ostringstream printed;
  file.print(printed);
  const IdfFile again = loaded(printed.str());
  ASSERT_TRUE(again.release());
  EXPECT_EQ(releaseText(*again.release()), "22.2");
  const auto walls = again.getObjectsByType(IddObjectType::BuildingSurface_Detailed);
  ASSERT_EQ(walls.size(), 1u) << printed.str();
  EXPECT_EQ(walls[0].getString(BuildingSurface_DetailedFields::OutsideBoundaryCondition), "Outdoors");
  EXPECT_EQ(walls[0].getString(BuildingSurface_DetailedFields::SpaceName).value_or(""), "");
}

// Settings whose fields changed: the capacitance multipliers of one set for
// every zone gain the fields that name it and its zones; a shadow calculation
// whose method keys do not map to ours is refused, not read one field off.
TEST(EngineReleases, olderSettingsAreReadInTheirOwnFormOrRefused) {
  const IdfFile file = loaded("Version, 9.3;\n"
                              "ZoneCapacitanceMultiplier:ResearchSpecial, 2.5, 1.5, 1, 1;\n"
                              "ShadowCalculation, AverageOverDaysInFrequency, 20, 15000;\n");
  const auto multipliers = file.getObjectsByType(IddObjectType::ZoneCapacitanceMultiplier_ResearchSpecial);
  ASSERT_EQ(multipliers.size(), 1u);
  EXPECT_EQ(multipliers[0].getString(ZoneCapacitanceMultiplier_ResearchSpecialFields::ZoneorZoneListName).value_or(""),
            "");
  EXPECT_EQ(multipliers[0].getDouble(ZoneCapacitanceMultiplier_ResearchSpecialFields::TemperatureCapacityMultiplier),
            2.5);
  EXPECT_EQ(multipliers[0].getDouble(ZoneCapacitanceMultiplier_ResearchSpecialFields::HumidityCapacityMultiplier), 1.5);

  EXPECT_TRUE(file.getObjectsByType(IddObjectType::ShadowCalculation).empty());
  ASSERT_EQ(file.releaseRefusals().size(), 1u) << joined(file.releaseRefusals());
  EXPECT_NE(file.releaseRefusals().front().find("ShadowCalculation"), std::string::npos);
  EXPECT_NE(file.releaseRefusals().front().find("release 9.3"), std::string::npos);

  energyplus::ReverseTranslator reverse;
  const model::Model imported = reverse.translateWorkspace(Workspace(file, StrictnessLevel::None), nullptr, true);
  const auto read = imported.getOptionalUniqueModelObject<model::ZoneCapacitanceMultiplierResearchSpecial>();
  ASSERT_TRUE(read);
  EXPECT_DOUBLE_EQ(read->temperatureCapacityMultiplier(), 2.5);
}

// Where how the fields differ is not known, the object is refused with its
// release named, and the rest of the file still reads.
TEST(EngineReleases, anObjectWhoseDifferenceIsNotKnownIsRefusedByName) {
  StringStreamLogSink sink;
  sink.setLogLevel(LogLevel::Error);
  const IdfFile file = loaded("Version, 22.1;\nZone, Zone One;\nSpace, Office, Zone One, 40, Office;\n");
  ASSERT_EQ(file.releaseRefusals().size(), 1u);
  const std::string& message = file.releaseRefusals().front();
  EXPECT_NE(message.find("Line 3: left out the Space named 'Office'"), std::string::npos) << message;
  EXPECT_NE(message.find("release 22.1"), std::string::npos) << message;
  EXPECT_NE(sink.string().find(message), std::string::npos);
  EXPECT_EQ(file.objects().size(), 2u);
  ASSERT_EQ(file.leftOutObjects().size(), 1u);
  EXPECT_EQ(file.leftOutObjects().front().type, "Space");
}

struct ReleaseNoteCase
{
  const char* name;
  std::string versionLine;
  const char* warning;  // empty: none
};

std::ostream& operator<<(std::ostream& out, const ReleaseNoteCase& c) {
  return out << c.name;
}

class ReleaseNotes : public ::testing::TestWithParam<ReleaseNoteCase>
{
};

TEST_P(ReleaseNotes, tellWhatTheFileIsReadAs) {
  const ReleaseNoteCase& c = GetParam();
  const IdfFile file = loaded(c.versionLine + "Zone, Zone One;\n");
  if (std::string(c.warning).empty()) {
    EXPECT_TRUE(file.releaseWarnings().empty()) << joined(file.releaseWarnings());
  } else {
    EXPECT_TRUE(mentions(file.releaseWarnings(), c.warning)) << joined(file.releaseWarnings());
  }
  EXPECT_EQ(file.getObjectsByType(IddObjectType::Zone).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
  EngineReleases, ReleaseNotes,
  ::testing::Values(ReleaseNoteCase{"ours", "Version, 22.2;\n", ""},
                    ReleaseNoteCase{"oursWithPatch", "Version, 22.2.0;\n", ""},
                    ReleaseNoteCase{"olderKnown", "Version, 9.0;\n", ""},
                    ReleaseNoteCase{"none", "", "The file has no Version object: it is read as release 22.2"},
                    ReleaseNoteCase{"notARelease", "Version, latest;\n", "names no release ('latest')"},
                    ReleaseNoteCase{"newer", "Version, 23.1;\n", "written for release 23.1, newer than release 22.2"},
                    ReleaseNoteCase{"olderThanKnown", "Version, 8.9;\n", "the releases from 9.0 on"}),
  [](const auto& info) { return std::string(info.param.name); });

TEST(EngineReleases, theVersionObjectGovernsTheObjectsBeforeIt) {
  const IdfFile file = loaded("InternalMass, Mass, R13, Zone One, 12.5;\nVersion, 9.4;\n");
  const auto mass = file.getObjectsByType(IddObjectType::InternalMass);
  ASSERT_EQ(mass.size(), 1u);
  EXPECT_EQ(mass[0].getDouble(InternalMassFields::SurfaceArea), 12.5);
  EXPECT_TRUE(file.releaseWarnings().empty()) << joined(file.releaseWarnings());
  // File order is kept.
  EXPECT_EQ(file.objects().front().iddObjectType(), IddObjectType::InternalMass);
}

// A value its field does not take leaves the object out, and the message
// names the object, the field and what the field takes.
TEST(EngineReleases, aRefusedValueNamesTheObjectAndTheField) {
  StringStreamLogSink sink;
  sink.setLogLevel(LogLevel::Error);
  const IdfFile file = loaded("Version, 22.2;\nZone, Fence Zone, north;\n"
                              "OtherEquipment, Kiln, None, Zone One, Always, EquipmentLevel, Node 4;\n");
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
  EXPECT_EQ(imported.getModelObjects<model::OtherEquipment>().size(), 1u);
  const std::string warnings = textOf(reverse.warnings());
  EXPECT_NE(warnings.find("OtherEquipment 'Kiln' is read without 'Fuel Type' ('Electricity')"), std::string::npos)
    << warnings;
}

}  // namespace vantora::test
