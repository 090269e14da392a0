// The two library files the application ships in its resources folder
// (written by tools/librarygen): each loads with newer versions refused, and
// holds what the Library lists offer.

#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/schedules/DefaultScheduleSet.hpp>
#include <roriruveru/model/loads/OutdoorAirDesign.hpp>
#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleRule.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/core/Path.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>
#include <roriruveru/model/vtversion/VersionUpdate.hpp>
#include "support/BuildPaths.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace vantora;
using namespace vantora::model;

namespace {

// These tests load the shipped office and HVAC library files through the version translator and
// check their contents by object type, by name and by value. Each test loads its own model, so no
// state passes from one to another. The last test works on a changed copy in memory and expects
// the load to fail. The path climbs two levels from the test data directory into the source tree,
// so the tests read the resources there rather than an installed copy.
const path libraryDir = path(vantora::test::testDataDir()) / ".." / ".." / "src" / "vantora_app" / "Resources" / "default";

std::string messagesOf(const std::vector<LogMessage>& messages) {
  std::string text;
  for (const auto& message : messages) {
    text += message.logMessage() + "\n";
  }
  return text;
}

// Uses EXPECT because ASSERT needs a function returning void. On a failed load the caller gets an
// empty model, so its own lookups fail too instead of dereferencing an empty optional.
Model loadLibrary(const std::string& name) {
  vtversion::VersionTranslator translator;
  translator.setAllowNewerVersions(false);
  const auto model = translator.loadModel(libraryDir / name);
  EXPECT_TRUE(model) << messagesOf(translator.errors());
  EXPECT_TRUE(translator.warnings().empty()) << messagesOf(translator.warnings());
  // Equality means the file was already at the current version and needed no upgrade, so the
  // libraries must be written again whenever that version moves.
  EXPECT_EQ(translator.originalVersion(), vtversion::currentVersion());
  return model ? *model : Model();
}

// A missing ruleset gives an empty vector, which also fails the caller's comparison with a
// one-value list.
std::vector<double> defaultValues(const Model& model, const std::string& name) {
  const auto ruleset = model.getModelObjectByName<ScheduleRuleset>(name);
  EXPECT_TRUE(ruleset) << name;
  return ruleset ? ruleset->defaultDaySchedule().values() : std::vector<double>();
}

}  // namespace

TEST(DefaultLibraries, theOfficeLibraryHasEntriesForEveryListOfItsKinds) {
  const Model model = loadLibrary("office_default.vtm");
  // Space types, schedule sets, construction sets, outdoor air, rulesets,
  // load definitions, infiltration, constructions and materials.
  for (const int type : {881, 877, 876, 1143, 928, 911, 912, 914, 916, 972, 903, 904, 905, 907, 883, 884, 886, 890,
                         892, 897}) {
    // The message names the type, since the bare number would not tell which list came up empty.
    EXPECT_FALSE(model.getObjectsByType(IddObjectType(type)).empty()) << IddObjectType(type).valueName();
  }
  const auto spaceTypes = model.getConcreteModelObjects<SpaceType>();
  // Stops here on a wrong count, because the loop below would pass without checking anything on an
  // empty list.
  ASSERT_EQ(spaceTypes.size(), 5u);
  for (const auto& spaceType : spaceTypes) {
    EXPECT_TRUE(spaceType.defaultScheduleSet()) << spaceType.nameString();
    EXPECT_TRUE(spaceType.defaultConstructionSet()) << spaceType.nameString();
    EXPECT_TRUE(spaceType.designSpecificationOutdoorAir()) << spaceType.nameString();
    EXPECT_EQ(spaceType.lights().size(), 1u) << spaceType.nameString();
  }
}

TEST(DefaultLibraries, theOfficeSchedulesFollowTheWeekAndReachTheLoadsThroughTheirSet) {
  const Model model = loadLibrary("office_default.vtm");
  const auto set = model.getModelObjectByName<DefaultScheduleSet>("Office Schedule Set");
  ASSERT_TRUE(set);
  // Walks the enum by integer value with both ends included, so a role added between these two
  // must also get a schedule in the set.
  for (int role = DefaultScheduleRole::HoursofOperationSchedule; role <= DefaultScheduleRole::OtherEquipmentSchedule;
       ++role) {
    EXPECT_TRUE(set->getDefaultSchedule(DefaultScheduleRole(role))) << DefaultScheduleRole(role).valueName();
  }

  const auto occupancy = model.getModelObjectByName<ScheduleRuleset>("Office Occupancy");
  ASSERT_TRUE(occupancy);
  ASSERT_TRUE(occupancy->scheduleTypeLimits());
  EXPECT_EQ(occupancy->scheduleTypeLimits()->nameString(), "Fractional");
  // 5 January 2009 is a Monday: weekdays take the first rule, Saturdays the
  // second, Sundays the default day.
  const auto indices = occupancy->getActiveRuleIndices(Date(MonthOfYear::Jan, 4, 2009), Date(MonthOfYear::Jan, 10, 2009));
  // One index per day, both end dates included: Sunday the 4th gives -1 for no rule, Monday to
  // Friday give 0, and Saturday the 10th gives 1.
  EXPECT_EQ(indices, (std::vector<int>{-1, 0, 0, 0, 0, 0, 1}));
  // The values alone could not show whether the summer design day has a schedule of its own.
  EXPECT_FALSE(occupancy->isSummerDesignDayScheduleDefaulted());
  EXPECT_EQ(occupancy->summerDesignDaySchedule().values(), std::vector<double>{1.0});

  const auto openOffice = model.getModelObjectByName<SpaceType>("Office - Open Office");
  ASSERT_TRUE(openOffice);
  // Fatal, so that index 0 below is never read from an empty vector.
  ASSERT_EQ(openOffice->people().size(), 1u);
  EXPECT_TRUE(openOffice->people()[0].isNumberofPeopleScheduleDefaulted());
  // The load holds no schedule itself, as the line above shows, yet the getter still resolves to
  // the occupancy ruleset.
  EXPECT_EQ(openOffice->people()[0].numberofPeopleSchedule(), occupancy);
  EXPECT_EQ(openOffice->lights()[0].schedule(), set->lightingSchedule());
  EXPECT_EQ(defaultValues(model, "Office Activity"), std::vector<double>{120.0});
}

TEST(DefaultLibraries, theHvacLibraryHoldsTheAlwaysOnAndSetpointSchedules) {
  const Model model = loadLibrary("hvac_library.vtm");
  EXPECT_EQ(defaultValues(model, "Always On Discrete"), std::vector<double>{1.0});
  EXPECT_EQ(defaultValues(model, "Always Off Discrete"), std::vector<double>{0.0});
  EXPECT_EQ(defaultValues(model, "Always On Continuous"), std::vector<double>{1.0});
  const auto onOff = model.getModelObjectByName<ScheduleRuleset>("Always On Discrete")->scheduleTypeLimits();
  ASSERT_TRUE(onOff);
  EXPECT_EQ(onOff->numericType(), "Discrete");
  const auto heating = model.getModelObjectByName<ScheduleRuleset>("Office Heating Setpoint");
  ASSERT_TRUE(heating);
  EXPECT_EQ(heating->scheduleTypeLimits()->unitType(), "Temperature");
  // Two rules on top of the default day, which covers the dates neither rule takes.
  EXPECT_EQ(heating->scheduleRules().size(), 2u);
}

TEST(DefaultLibraries, aLibraryOfANewerVersionIsRefused) {
  // Read as plain text so the version can be changed in memory, leaving the shipped file
  // untouched.
  std::ifstream in((libraryDir / "hvac_library.vtm").string());
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  const std::string current = vtversion::currentVersion().str();
  const auto at = text.find(current);
  // Must stop here when nothing is found, because replace throws if given npos as its position.
  ASSERT_NE(at, std::string::npos);
  // Changes only the first occurrence; the lengths may differ, as replace removes the old text's
  // full size.
  text.replace(at, current.size(), "999.0.0");
  std::istringstream newer(text);
  vtversion::VersionTranslator translator;
  translator.setAllowNewerVersions(false);
  EXPECT_FALSE(translator.loadModel(newer));
  // Checking the wording ties the refusal to the version, so a load that failed for another reason
  // would not pass.
  EXPECT_NE(messagesOf(translator.errors()).find("newer than this version"), std::string::npos);
}
