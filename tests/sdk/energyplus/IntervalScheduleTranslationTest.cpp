// Interval schedules reach the engine as compact schedules over the model's
// year: what holds before, between and after the values is spelled out day by
// day, and days with the same profile share one period.

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/schedules/ScheduleFixedInterval.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/schedules/ScheduleVariableInterval.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>
#include <roriruveru/model/idf/ValidityReport.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace vantora::test {

using namespace vantora::model;

namespace {

  using Lines = std::vector<std::string>;

  // The compact schedule's lines, or why there is none.
  Lines compactLines(const Model& model, const std::string& name, std::vector<LogMessage>* warnings = nullptr) {
    // Each call translates with a translator of its own, so the warnings handed back belong to
    // this one translation.
    energyplus::ForwardTranslator translator;
    const Workspace engine = translator.translateModel(model);
    if (warnings != nullptr) {
      *warnings = translator.warnings();
    }
    // The validity report goes into a string first, so that a failed check prints what the engine
    // input breaks and not just that it is invalid.
    std::ostringstream report;
    report << engine.validityReport(StrictnessLevel::Draft);
    EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << report.str();
    const auto compact = engine.getObjectByTypeAndName(IddObjectType::Schedule_Compact, name);
    if (!compact) {
      // A missing schedule comes back as one telling line. The caller's comparison then fails with
      // the schedule's name in its output, and nothing dereferences an empty optional.
      return {"<no compact schedule " + name + ">"};
    }
    Lines lines;
    // Each group holds one field, so "Until: 06:00" and its value "1" are two entries in the
    // result. A blank field is kept as an empty string and the positions still match.
    for (const auto& group : compact->extensibleGroups()) {
      lines.push_back(group.getString(0).value_or(""));
    }
    return lines;
  }

  // Both texts must stand in the same message: a schedule's name in one warning and the reason in
  // another do not count.
  bool mentions(const std::vector<LogMessage>& messages, const std::string& a, const std::string& b) {
    return std::any_of(messages.begin(), messages.end(), [&](const auto& m) {
      return m.logMessage().find(a) != std::string::npos && m.logMessage().find(b) != std::string::npos;
    });
  }

  // The values run back to back from midnight of the start day, each lasting the given minutes;
  // expected is the whole list of lines, compared in order.
  struct FixedCase
  {
    const char* what;
    int startMonth;
    int startDay;
    int minutes;
    std::vector<double> values;
    bool interpolate;
    Lines expected;
  };

}  // namespace

TEST(IntervalScheduleTranslation, aFixedIntervalScheduleCoversTheYearDayByDay) {
  // Four values of 360 minutes fill 1/2: 1 until 06:00, the two 2s as one stretch until 18:00, 3
  // until 24:00. With 900 minutes the first value ends at 15:00 and the second runs 9 hours to
  // midnight and 6 more into 1/2. Six values of 720 minutes make three equal days, hence one
  // period through 1/3.
  const std::vector<FixedCase> cases = {
    {"hourly values on one day, out of range before and after",
     1, 2, 360, {1, 2, 2, 3}, false,
     {"Through: 1/1", "For: AllDays", "Until: 24:00", "-1",
      "Through: 1/2", "For: AllDays", "Until: 06:00", "1", "Until: 18:00", "2", "Until: 24:00", "3",
      "Through: 12/31", "For: AllDays", "Until: 24:00", "-1"}},
    {"an interval that crosses midnight splits there",
     1, 1, 900, {1, 2}, false,
     {"Through: 1/1", "For: AllDays", "Until: 15:00", "1", "Until: 24:00", "2",
      "Through: 1/2", "For: AllDays", "Until: 06:00", "2", "Until: 24:00", "-1",
      "Through: 12/31", "For: AllDays", "Until: 24:00", "-1"}},
    {"equal days in a row share one period",
     1, 1, 720, {0, 1, 0, 1, 0, 1}, false,
     {"Through: 1/3", "For: AllDays", "Until: 12:00", "0", "Until: 24:00", "1",
      "Through: 12/31", "For: AllDays", "Until: 24:00", "-1"}},
    {"interpolated values say so in every period",
     12, 31, 1440, {4}, true,
     {"Through: 12/30", "For: AllDays", "Interpolate: Average", "Until: 24:00", "-1",
      "Through: 12/31", "For: AllDays", "Interpolate: Average", "Until: 24:00", "4"}},
    {"no values: the out-of-range value all year",
     3, 1, 60, {}, false,
     {"Through: 12/31", "For: AllDays", "Until: 24:00", "-1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Model model;
    ScheduleFixedInterval schedule(model);
    schedule.setName("Metered");
    ASSERT_TRUE(schedule.setStartMonth(c.startMonth));
    ASSERT_TRUE(schedule.setStartDay(c.startDay));
    ASSERT_TRUE(schedule.setIntervalLength(c.minutes));
    // No case uses -1 as a value, so wherever it shows in the lines it is the out-of-range value
    // filling in.
    ASSERT_TRUE(schedule.setOutofRangeValue(-1));
    ASSERT_TRUE(schedule.setInterpolatetoTimestep(c.interpolate));
    for (const double value : c.values) {
      // The value goes in as "1.000000" and is expected back as "1": the lines carry the number,
      // not the text it was given as.
      schedule.pushExtensibleGroup({std::to_string(value)});
    }
    EXPECT_EQ(compactLines(model, "Metered"), c.expected);
  }
}

TEST(IntervalScheduleTranslation, fixedValuesPastTheYearAreCutOffWithAWarning) {
  Model model;
  ScheduleFixedInterval schedule(model);
  schedule.setName("Too Long");
  schedule.setStartMonth(12);
  schedule.setStartDay(31);
  schedule.setIntervalLength(1440);
  // A 1440-minute interval from 12/31 uses up the year's last day with 5, so 6 would begin after
  // the year's end.
  schedule.pushExtensibleGroup({"5"});
  schedule.pushExtensibleGroup({"6"});
  std::vector<LogMessage> warnings;
  const Lines lines = compactLines(model, "Too Long", &warnings);
  // The next check calls back(), which needs at least one line.
  ASSERT_FALSE(lines.empty());
  // Ending on 5 shows both that 6 was dropped and that no out-of-range period follows a year
  // filled to its end.
  EXPECT_EQ(lines.back(), "5");
  EXPECT_TRUE(mentions(warnings, "Too Long", "past the end of the year"));
}

TEST(IntervalScheduleTranslation, variableValuesHoldUntilTheirOwnTimeAndBadTimesAreLeftOut) {
  Model model;
  ScheduleTypeLimits limits(model);
  limits.setName("Fraction");
  limits.setLowerLimitValue(0.0);
  limits.setUpperLimitValue(1.0);
  ScheduleVariableInterval schedule(model);
  schedule.setName("Occupied");
  schedule.setScheduleTypeLimits(limits);
  // The out-of-range value lies within the limits and differs from the values kept, 0 and 1, so it
  // can be told apart in the lines.
  schedule.setOutofRangeValue(0.5);
  // month, day, hour, minute, value
  for (const std::vector<std::string>& group : std::vector<std::vector<std::string>>{
         {"1", "2", "8", "0", "0"},
         {"1", "2", "18", "30", "1"},
         {"1", "2", "12", "0", "0.7"},  // not after the value before
         {"2", "30", "0", "0", "0.2"},  // no such day
         {"1", "3", "24", "0", "0"}}) {
    schedule.pushExtensibleGroup(group);
  }
  std::vector<LogMessage> warnings;
  const Lines lines = compactLines(model, "Occupied", &warnings);
  // The first value reaches back to the start of the year, so 1/1 reads 0 and not 0.5. On 1/2 it
  // holds until 08:00, then 1 until 18:30, and the entry for 24:00 on 1/3 covers the rest of both
  // days. Only what follows that last entry is out of range. Neither 0.7 nor 0.2 appears.
  const Lines expected = {"Through: 1/1",  "For: AllDays", "Until: 24:00", "0",
                          "Through: 1/2",  "For: AllDays", "Until: 08:00", "0", "Until: 18:30", "1", "Until: 24:00", "0",
                          "Through: 1/3",  "For: AllDays", "Until: 24:00", "0",
                          "Through: 12/31", "For: AllDays", "Until: 24:00", "0.5"};
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(mentions(warnings, "Occupied", "left out"));
}

}  // namespace vantora::test
