/*
 * Checks what VersionTranslator makes of schedule text. A model built in memory is written with
 * toVtmText and read back, and hand-written records with broken references or disordered times are
 * read to see what gets repaired. The helpers supply a version record and predictable handles, and
 * join the translator's warnings into one string. The translator has to stay alive after the load,
 * since its warnings are read from it afterwards.
 */
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleRule.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>
#include <roriruveru/model/vtversion/VersionUpdate.hpp>

#include <gtest/gtest.h>

#include <sstream>

using namespace vantora;
using namespace vantora::model;

namespace {

// The version record has the same handle as handle(1), so a body must number its own objects
// differently; the tests here start at 10.
std::string fileText(const std::string& body) {
  return "VT:Version,{00000000-0000-4000-8000-000000000001}," + vtversion::currentVersion().str() + ";\n" + body;
}

// The number is padded to twelve digits, so handle(10) ends in 000000000010. The text is 38
// characters long and fits the buffer with its terminator.
std::string handle(int n) {
  char text[48];
  std::snprintf(text, sizeof(text), "{00000000-0000-4000-8000-%012d}", n);
  return text;
}

std::string warningsOf(const vtversion::VersionTranslator& translator) {
  std::string text;
  for (const auto& message : translator.warnings()) {
    text += message.logMessage() + "\n";
  }
  return text;
}

}  // namespace

TEST(ScheduleFiles, aRulesetRoundTripsWithItsRulesDaysAndDates) {
  Model model;
  ScheduleRuleset ruleset(model, 0.25);
  ruleset.setName("Occupancy");
  ScheduleTypeLimits limits(model);
  ruleset.setScheduleTypeLimits(limits);
  ScheduleRule first(ruleset);
  first.setName("First");
  first.setStartDate(Date(MonthOfYear::Mar, 15, 2009));
  first.setApplyMondayNoFail(true);
  first.daySchedule().addValue(Time(0, 7, 30, 15), 0.8);
  ScheduleRule second(ruleset);
  second.setName("Second");
  ruleset.setHolidaySchedule(ScheduleDay(model, 0.1));

  std::istringstream text(toVtmText(model));
  vtversion::VersionTranslator translator;
  const auto loaded = translator.loadModel(text);
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(translator.warnings().empty()) << warningsOf(translator);
  const auto again = loaded->getModelObjectByName<ScheduleRuleset>("Occupancy");
  ASSERT_TRUE(again);
  ASSERT_EQ(again->scheduleRules().size(), 2u);
  // A rule made later goes ahead of the earlier ones, so Second has index 0 and First, though
  // created before it, has index 1.
  EXPECT_EQ(again->scheduleRules()[0].nameString(), "Second");
  const ScheduleRule reread = again->scheduleRules()[1];
  EXPECT_EQ(reread.ruleIndex(), 1);
  EXPECT_EQ(reread.startDate(), Date(MonthOfYear::Mar, 15, 2009));
  EXPECT_TRUE(reread.applyMonday());
  // The profile was given one value, 0.8 until 07:30:15. The rest of the day, up to 24:00 written
  // as Time(1, 0, 0, 0), holds 0.0.
  EXPECT_EQ(reread.daySchedule().times(), (std::vector<Time>{Time(0, 7, 30, 15), Time(1, 0, 0, 0)}));
  EXPECT_EQ(reread.daySchedule().values(), (std::vector<double>{0.8, 0.0}));
  EXPECT_EQ(again->defaultDaySchedule().values(), std::vector<double>{0.25});
  EXPECT_FALSE(again->isHolidayScheduleDefaulted());
  EXPECT_EQ(again->scheduleTypeLimits()->handle(), limits.handle());
  // Comparing the whole text also covers handles and fields that have no check of their own above.
  EXPECT_EQ(toVtmText(*loaded), toVtmText(model));
}

TEST(ScheduleFiles, aRuleWithoutItsRulesetIsLeftOutAndADisorderlyDayPutRightWithWarnings) {
  // No record has handle 99, which makes the rule an orphan. Day 13 is referenced by that rule
  // alone, and day 14 is well formed, so it must pass without a warning.
  const std::string body =
    "VT:Schedule:Ruleset," + handle(10) + ",Occupancy,," + handle(11) + ";\n"
    "VT:Schedule:Day," + handle(11) + ",Muddled,,,12:00,1,6:00,2,12:00,3,18:00,4,25:00,5;\n"
    "VT:Schedule:Day," + handle(13) + ",Rule Day,,,24:00,1;\n"
    "VT:Schedule:Rule," + handle(12) + ",Orphan," + handle(99) + ",0," + handle(13) + ";\n"
    "VT:Schedule:Day," + handle(14) + ",Tidy,,,08:00,0.5,24:00,0;\n";
  std::istringstream text(fileText(body));
  vtversion::VersionTranslator translator;
  translator.setAllowNewerVersions(false);
  const auto model = translator.loadModel(text);
  ASSERT_TRUE(model);
  const std::string warnings = warningsOf(translator);
  EXPECT_NE(warnings.find("'Orphan' belongs to no ruleset"), std::string::npos) << warnings;
  EXPECT_NE(warnings.find("'Muddled' had times out of order"), std::string::npos) << warnings;
  EXPECT_EQ(warnings.find("'Tidy'"), std::string::npos) << warnings;

  EXPECT_TRUE(model->getConcreteModelObjects<ScheduleRule>().empty());
  // The orphan's day profile goes with it, although its own record was sound.
  EXPECT_FALSE(model->getModelObjectByName<ScheduleDay>("Rule Day"));
  const auto ruleset = model->getModelObjectByName<ScheduleRuleset>("Occupancy");
  ASSERT_TRUE(ruleset);
  // The entries are sorted by time. Of the two at 12:00 the first, with value 1, is kept, the one
  // at 25:00 is dropped, and the value 4 from 18:00 is carried on to close the day at 24:00.
  const ScheduleDay muddled = ruleset->defaultDaySchedule();
  EXPECT_EQ(muddled.times(), (std::vector<Time>{Time(0, 6, 0, 0), Time(0, 12, 0, 0), Time(0, 18, 0, 0),
                                                Time(1, 0, 0, 0)}));
  EXPECT_EQ(muddled.values(), (std::vector<double>{2, 1, 4, 4}));
  // The file's groups are rewritten, so a save holds the tidy profile.
  EXPECT_EQ(muddled.numExtensibleGroups(), 4u);
}

TEST(ScheduleFiles, aRulesetWithoutItsDefaultDayGetsOne) {
  // Handle 77 names no record, so the reference to the default day cannot be resolved.
  std::istringstream text(fileText("VT:Schedule:Ruleset," + handle(10) + ",Occupancy,," + handle(77) + ";\n"));
  vtversion::VersionTranslator translator;
  const auto model = translator.loadModel(text);
  ASSERT_TRUE(model);
  EXPECT_NE(warningsOf(translator).find("'Occupancy' has no default day"), std::string::npos)
    << warningsOf(translator);
  const auto ruleset = model->getModelObjectByName<ScheduleRuleset>("Occupancy");
  ASSERT_TRUE(ruleset);
  // The replacement day holds the single value 0 for the whole day.
  EXPECT_EQ(ruleset->defaultDaySchedule().values(), std::vector<double>{0.0});
}
