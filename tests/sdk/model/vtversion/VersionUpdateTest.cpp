/*
 * Checks updateToCurrentVersion on lists of records built by hand, without parsing a file. The
 * function changes the records in place and puts its reasons for refusing in an UpdateReport, so
 * each test builds a list, runs the update and compares types and fields by index. One further
 * test ties the SDK version, the update steps and the schema together.
 */
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/vtversion/VersionUpdate.hpp>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::vtversion;

namespace {

// Returns a new list on each call, so a test can update one copy and compare it with an untouched
// one. The handles are mere labels, and the last number of each record is its line.
std::vector<VtmObject> oldObjects(const std::string& version) {
  return {
    {"VT:Version", {"{v}", version, "rc2"}, 1},
    {"VT:Building:Story", {"{s}", "Story 1"}, 5},
    {"VT:InternalMass:Definition", {"{m}", "Mass", "", "surfacearea/spacefloorarea", "", "2.5"}, 9},
    {"VT:InternalMass:Definition", {"{n}", "Other", "", "SurfaceArea/Person"}, 17},
    {"VT:Space", {"{p}", "Space 1"}, 20},
  };
}

}  // namespace

TEST(VersionUpdate, carriesVersion140ForwardStepByStep) {
  // A patch release of 1.4 and a pre-release of 1.5.0 both still need the step from 1.4.0.
  for (const std::string version : {"1.4.0", "1.4.3", "1.5.0-rc1"}) {
    auto objects = oldObjects(version);
    UpdateReport report;
    ASSERT_TRUE(updateToCurrentVersion(objects, VersionString(version), report)) << version;
    EXPECT_TRUE(report.errors.empty());
    EXPECT_EQ(currentVersion().str(), objects[0].fields[1]);
    EXPECT_EQ("", objects[0].fields[2]) << "the old pre-release is dropped";
    EXPECT_EQ("VT:BuildingStory", objects[1].type);
    // The old value is in lower case in the record, so it must be matched without regard to case.
    EXPECT_EQ("SurfaceArea/Area", objects[2].fields[3]);
    EXPECT_EQ("2.5", objects[2].fields[5]);
    EXPECT_EQ("SurfaceArea/Person", objects[3].fields[3]);
    EXPECT_EQ(oldObjects(version)[4].fields, objects[4].fields);
    EXPECT_EQ(5u, objects[1].line) << "lines stay, for the messages of later checks";
  }
}

TEST(VersionUpdate, currentFilesOnlyGetTheirVersionRewritten) {
  auto objects = oldObjects(currentVersion().str());
  UpdateReport report;
  ASSERT_TRUE(updateToCurrentVersion(objects, currentVersion(), report));
  // The outdated type name serves as a marker that any step would have renamed.
  EXPECT_EQ("VT:Building:Story", objects[1].type) << "no step runs for a current file";
}

TEST(VersionUpdate, refusesFilesOlderThanTheFirstStep) {
  auto objects = oldObjects("1.3.9");
  UpdateReport report;
  EXPECT_FALSE(updateToCurrentVersion(objects, VersionString("1.3.9"), report));
  ASSERT_EQ(1u, report.errors.size());
  EXPECT_NE(std::string::npos, report.errors[0].find("1.3.9 is older than 1.4.0"));
}

// The three versions have to be raised together; raising one alone fails here.
TEST(VersionUpdate, theSchemaAndTheStepsAgreeWithTheSdkVersion) {
  EXPECT_EQ(sdkVersion(), currentVersion());
  const auto versionField = IddFactory::instance().getObject(IddObjectType::VT_Version)->getField(1);
  ASSERT_TRUE(versionField);
  ASSERT_TRUE(versionField->defaultValue());
  EXPECT_EQ(sdkVersion(), VersionString(*versionField->defaultValue())) << "a new model is written in this version";
}

TEST(VersionUpdate, movesGroupsBehindTheFixedFieldsTheirTypesGained) {
  std::vector<VtmObject> objects = {
    {"VT:Version", {"{v}", "1.5.0"}, 1},
    // Two inlets; the three fields the terminal gained go before them.
    {"VT:AirTerminal:DualDuct:VAV:OutdoorAir", {"{t}", "Terminal", "{a}", "{o}", "{i1}", "{i2}"}, 2},
    // Without groups nothing moves: what the record lacks reads as defaults.
    {"VT:AirTerminal:DualDuct:VAV", {"{u}", "Plain", "{a}", "{o}"}, 3},
    {"VT:AirTerminal:DualDuct:ConstantVolume", {"{c}", "Short"}, 4},
    // Each whole entry grows by two schedules; a cut last entry stays cut.
    {"VT:ZoneHVAC:EquipmentList", {"{l}", "List", "{z}", "{e1}", "1", "2", "{e2}", "2"}, 5},
    {"VT:Space", {"{p}", "Space 1", "{z}", "", "{e1}"}, 6},
  };
  UpdateReport report;
  ASSERT_TRUE(updateToCurrentVersion(objects, VersionString("1.5.0"), report));
  // Three empty fields go in at index 4, which moves the inlets from 4 and 5 to 7 and 8.
  EXPECT_EQ(std::vector<std::string>({"{t}", "Terminal", "{a}", "{o}", "", "", "", "{i1}", "{i2}"}), objects[1].fields);
  EXPECT_EQ(std::vector<std::string>({"{u}", "Plain", "{a}", "{o}"}), objects[2].fields);
  EXPECT_EQ(std::vector<std::string>({"{c}", "Short"}), objects[3].fields);
  // One empty field goes in at index 3, before the groups. The first entry has all three of its
  // values and gains two empty ones; the second has only two and stays as it is.
  EXPECT_EQ(std::vector<std::string>({"{l}", "List", "{z}", "", "{e1}", "1", "2", "", "", "{e2}", "2"}),
            objects[4].fields);
  EXPECT_EQ(std::vector<std::string>({"{p}", "Space 1", "{z}", "", "{e1}"}), objects[5].fields);

  // A file of this version already has the new layout.
  std::vector<VtmObject> current = {objects[0], objects[1]};
  // These records are already updated, so a second run must not insert the three fields again.
  const auto before = current[1].fields;
  ASSERT_TRUE(updateToCurrentVersion(current, currentVersion(), report));
  EXPECT_EQ(before, current[1].fields);
}
