/*
 * Checks how schedule objects in a model behave: day profiles, rulesets with their rules, date
 * handling, cloning, removal and shared type limits. Each test builds its own in-memory Model,
 * changes it through the public classes, then reads it back, so no state passes between tests. Day
 * contents are compared as whole profiles through profileOf, and notifications are observed by
 * connecting to the model's signals before the action under test. Tables of cases drive the parts
 * with many edge conditions, namely adding values, setting values and picking active rules. A
 * recurring theme is ownership: a ruleset copies the days it is given, so handle equality and
 * profile equality are checked separately.
 */
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/schedules/ScheduleCompact.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleFixedInterval.hpp>
#include <roriruveru/model/schedules/ScheduleRule.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/schedules/ScheduleVariableInterval.hpp>
#include <roriruveru/model/schedules/ScheduleWeek.hpp>
#include <roriruveru/model/schedules/ScheduleYear.hpp>
#include <roriruveru/model/site/YearDescription.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include "sdk/model/ModelTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

using namespace vantora;
using namespace vantora::model;

namespace {

using Profile = std::vector<std::pair<Time, double>>;

// Pairs each end time with its value so that one comparison covers a whole day. A value holds up
// to its time, so {8:00, 0.5}, {24:00, 0.0} means 0.5 until eight and 0.0 after. The loop stops at
// the shorter list, so a length mismatch is reported by the expectation and not by reading past an
// end.
Profile profileOf(const ScheduleDay& day) {
  Profile result;
  const auto times = day.times();
  const auto values = day.values();
  EXPECT_EQ(times.size(), values.size());
  for (std::size_t i = 0; i < times.size() && i < values.size(); ++i) {
    result.emplace_back(times[i], values[i]);
  }
  return result;
}

Time at(int hours, int minutes = 0) {
  return Time(0, hours, minutes, 0);
}

// The end of the day, 24:00, written as one whole day. It differs from Time(), which is 0:00 and
// is refused as an end time.
const Time midnight(1, 0, 0, 0);

// Records the model's added notifications by type, in order.
struct AddedTypes
{
  // Connects on construction, so only objects added afterwards are recorded. Tests create it after
  // their setup and just before the step they watch. The id is assigned in the body, when the
  // lists the handler writes to already exist.
  explicit AddedTypes(const Model& model) : impl(model.getImpl()) {
    id = impl->addWorkspaceObjectPtr.connect(
      [this](std::shared_ptr<vantora::detail::WorkspaceObject_Impl> object, IddObjectType type, UUID) {
        types.push_back(type);
        // Whoever hears of an object finds it complete.
        if (type == IddObjectType(IddObjectType::VT_Schedule_Ruleset)) {
          // Looks the default day up from inside the notification, which is the moment a listener
          // would do so. One failed lookup keeps the flag false from then on.
          complete = complete && object->getTarget(ScheduleRuleset::defaultDayIndex) != nullptr;
        }
      });
  }
  // The handler holds this object's address, so it has to be disconnected before the object goes.
  // For the same reason copying is deleted: a copy would share the id, and the first destructor to
  // run would cut off the other.
  ~AddedTypes() { impl->addWorkspaceObjectPtr.disconnect(id); }
  AddedTypes(const AddedTypes&) = delete;
  AddedTypes& operator=(const AddedTypes&) = delete;

  // Shared ownership keeps the signal alive until the destructor has disconnected from it.
  std::shared_ptr<vantora::detail::Workspace_Impl> impl;
  Nano::ConnectionId id = 0;
  std::vector<IddObjectType> types;
  // Stays true when no ruleset was heard, so it means something only together with a check of the
  // recorded types.
  bool complete = true;
};

}  // namespace

// ------------------------------------------------------------ day profiles

TEST(ScheduleDay, aNewOrClearedDayHoldsOneValueUntilMidnight) {
  Model model;
  ScheduleDay day(model);
  EXPECT_EQ(profileOf(day), (Profile{{midnight, 0.0}}));
  EXPECT_EQ(profileOf(ScheduleDay(model, 0.75)), (Profile{{midnight, 0.75}}));

  // Gives the day a second interval first, so that clearing has something to undo. Clearing leaves
  // one 0.0 interval up to midnight and not an empty day.
  ASSERT_TRUE(day.addValue(at(8), 0.2));
  day.clearValues();
  EXPECT_EQ(profileOf(day), (Profile{{midnight, 0.0}}));
}

// One call of addValue on a prepared day. For a refused call the expected profile is left empty
// and is not read, since the day is then compared with its own earlier state.
struct AddValueCase
{
  const char* what;
  Profile before;  // added in this order
  Time time;
  double value;
  bool accepted;
  Profile after;
};

class ScheduleDayAddValue : public ::testing::TestWithParam<AddValueCase>
{};

TEST_P(ScheduleDayAddValue, splitsReplacesOrRefuses) {
  const auto& c = GetParam();
  Model model;
  ScheduleDay day(model);
  for (const auto& [time, value] : c.before) {
    ASSERT_TRUE(day.addValue(time, value));
  }
  // Taken from the day itself and not from the case's list, because the day also holds a midnight
  // entry that the list may not mention.
  const Profile before = profileOf(day);
  // An accepted value must announce exactly one change, even where it splits an interval, and a
  // refused one must stay silent. Listeners can then treat a notification as proof that the day
  // differs.
  const int changes = test::changesDuring(day, [&] { EXPECT_EQ(day.addValue(c.time, c.value), c.accepted); });
  EXPECT_EQ(profileOf(day), c.accepted ? c.after : before);
  EXPECT_EQ(changes, c.accepted ? 1 : 0);
}

// In the first case a new day is {24:00, 0.0}; adding 0.5 at 8:00 gives {8:00, 0.5}, {24:00, 0.0},
// so the new value takes the part before its time and the old one keeps the rest. Accepted times
// lie after 0:00 and up to 24:00 inclusive. The second-long cases sit on those edges: 21601
// seconds is 6:00:01 and must not be rounded to the minute, while 24:00:01 is already too late.
INSTANTIATE_TEST_SUITE_P(
  Cases, ScheduleDayAddValue,
  ::testing::Values(
    AddValueCase{"a time inside the day splits its interval", {}, at(8), 0.5, true, {{at(8), 0.5}, {midnight, 0.0}}},
    AddValueCase{"midnight replaces the last value", {{at(8), 0.5}}, midnight, 1.0, true, {{at(8), 0.5}, {midnight, 1.0}}},
    AddValueCase{"an existing time has its value replaced",
                 {{at(8), 0.5}, {at(17), 1.0}}, at(8), 0.25, true, {{at(8), 0.25}, {at(17), 1.0}, {midnight, 0.0}}},
    AddValueCase{"times may come in any order",
                 {{at(17), 1.0}}, at(8), 0.5, true, {{at(8), 0.5}, {at(17), 1.0}, {midnight, 0.0}}},
    AddValueCase{"seconds are kept", {}, Time(0, 0, 0, 21601), 2.0, true, {{Time(0, 0, 0, 21601), 2.0}, {midnight, 0.0}}},
    AddValueCase{"values outside any limits are kept", {}, at(6), 1e6, true, {{at(6), 1e6}, {midnight, 0.0}}},
    AddValueCase{"a time at 0:00 is refused", {{at(8), 0.5}}, Time(), 1.0, false, {}},
    AddValueCase{"a time before 0:00 is refused", {}, Time(0, 0, 0, -1), 1.0, false, {}},
    AddValueCase{"a time after 24:00 is refused", {}, Time(1, 0, 0, 1), 1.0, false, {}},
    AddValueCase{"a value that is not a number is refused", {}, at(8), std::nan(""), false, {}},
    AddValueCase{"an infinite value is refused", {}, at(8), std::numeric_limits<double>::infinity(), false, {}}),
  [](const auto& info) { return test::caseName(info.param.what); });

// Clearing drops the 3.0 and leaves a single midnight entry. Both adds are then refused, one
// inside the day and one at midnight itself, and neither may take that last entry away.
TEST(ScheduleDay, aWriteBackOfRefusedValuesLeavesAValidDay) {
  Model model;
  ScheduleDay day(model, 3.0);
  // The day editor writes a profile back as clear, then add, add, ...
  day.clearValues();
  EXPECT_FALSE(day.addValue(at(6), std::nan("")));
  EXPECT_FALSE(day.addValue(midnight, std::numeric_limits<double>::infinity()));
  ASSERT_FALSE(day.times().empty());
  EXPECT_EQ(day.times().back(), midnight);
}

struct SetValuesCase
{
  const char* what;
  std::vector<Time> times;
  std::vector<double> values;
  bool accepted;
};

class ScheduleDaySetValues : public ::testing::TestWithParam<SetValuesCase>
{};

// The day starts with two intervals, 0.5 until 8:00 and 0.0 until midnight, so a refused call that
// had already cleared or half written it would show up in the comparison. An accepted call counts
// as one change however many entries it brings.
TEST_P(ScheduleDaySetValues, replacesTheWholeDayInOneChangeOrNothing) {
  const auto& c = GetParam();
  Model model;
  ScheduleDay day(model);
  ASSERT_TRUE(day.addValue(at(8), 0.5));
  const Profile before = profileOf(day);
  const int changes = test::changesDuring(day, [&] { EXPECT_EQ(day.setValues(c.times, c.values), c.accepted); });
  if (c.accepted) {
    EXPECT_EQ(day.times(), c.times);
    EXPECT_EQ(day.values(), c.values);
  } else {
    EXPECT_EQ(profileOf(day), before);
  }
  EXPECT_EQ(changes, c.accepted ? 1 : 0);
}

// The refused cases spell out the rule for a full profile: at least one entry, as many values as
// times, times strictly rising from after 0:00, the last exactly at 24:00, and finite values.
// Unlike addValue, setValues does not sort or merge, so a repeated or misplaced time is refused.
INSTANTIATE_TEST_SUITE_P(
  Cases, ScheduleDaySetValues,
  ::testing::Values(
    SetValuesCase{"a whole day", {at(6), Time(0, 0, 0, 21601), midnight}, {1.0, -4.5, 1e6}, true},
    SetValuesCase{"one value all day", {midnight}, {0.25}, true},
    SetValuesCase{"nothing", {}, {}, false},
    SetValuesCase{"lists of different lengths", {at(6), midnight}, {1.0}, false},
    SetValuesCase{"short of midnight", {at(6), at(18)}, {1.0, 2.0}, false},
    SetValuesCase{"a time twice", {at(6), at(6), midnight}, {1.0, 2.0, 3.0}, false},
    SetValuesCase{"times out of order", {at(9), at(6), midnight}, {1.0, 2.0, 3.0}, false},
    SetValuesCase{"a time at 0:00", {Time(), midnight}, {1.0, 2.0}, false},
    SetValuesCase{"a value that is not a number", {at(6), midnight}, {std::nan(""), 2.0}, false},
    SetValuesCase{"an infinite value", {at(6), midnight}, {1.0, std::numeric_limits<double>::infinity()}, false}),
  [](const auto& info) { return test::caseName(info.param.what); });

TEST(ScheduleDay, normaliseSortsKeepsTheFirstOfEqualTimesAndHoldsTheLastValue) {
  using Entries = std::vector<std::pair<long long, double>>;
  // Times are seconds of the day. The entry at 0, the one at 90000 (past 86400) and the one
  // without a number are dropped. Sorting leaves 1800 with 2.0 and 3600 with 1.0, since the
  // earlier of the two 3600 entries wins over 9.0. The last remaining value, 1.0, is then held
  // until 86400. The 6.0 at 90000 is not pulled back to midnight.
  Entries entries{{3600, 1.0}, {1800, 2.0}, {3600, 9.0}, {0, 5.0}, {90000, 6.0}, {7200, std::nan("")}};
  EXPECT_TRUE(ScheduleDay::normalise(entries));
  EXPECT_EQ(entries, (Entries{{1800, 2.0}, {3600, 1.0}, {86400, 1.0}}));
  // The return value tells whether anything changed, so a second pass over a normalised list gives
  // false and leaves it alone.
  EXPECT_FALSE(ScheduleDay::normalise(entries));
  // With no value to hold until midnight, an empty list gets 0.0, the same profile as a new day.
  Entries empty;
  EXPECT_TRUE(ScheduleDay::normalise(empty));
  EXPECT_EQ(empty, (Entries{{86400, 0.0}}));
}

// ----------------------------------------------------------------- rulesets

TEST(ScheduleRuleset, isHeardOfBeforeItsDayAndComplete) {
  Model model;
  const AddedTypes added(model);
  ScheduleRuleset ruleset(model, 1.0);
  // The ruleset is announced before its default day, yet the day can already be reached through it
  // at that moment. Both objects therefore have to exist and be linked before the first
  // notification goes out.
  EXPECT_EQ(added.types, (std::vector<IddObjectType>{IddObjectType::VT_Schedule_Ruleset, IddObjectType::VT_Schedule_Day}));
  EXPECT_TRUE(added.complete);
  EXPECT_EQ(profileOf(ruleset.defaultDaySchedule()), (Profile{{midnight, 1.0}}));
  EXPECT_TRUE(ruleset.scheduleRules().empty());
}

TEST(ScheduleRuleset, specialDaysAnswerTheDefaultDayUntilSetAndThenACopy) {
  Model model;
  ScheduleRuleset ruleset(model);
  const ScheduleDay defaultDay = ruleset.defaultDaySchedule();

  using Getter = ScheduleDay (ScheduleRuleset::*)() const;
  using IsDefaulted = bool (ScheduleRuleset::*)() const;
  using Setter = bool (ScheduleRuleset::*)(const ScheduleDay&);
  // Member pointers let the three kinds of special day run through the same checks, each with its
  // getter, defaulted query and setter.
  const std::vector<std::tuple<Getter, IsDefaulted, Setter>> specialDays = {
    {&ScheduleRuleset::summerDesignDaySchedule, &ScheduleRuleset::isSummerDesignDayScheduleDefaulted,
     &ScheduleRuleset::setSummerDesignDaySchedule},
    {&ScheduleRuleset::winterDesignDaySchedule, &ScheduleRuleset::isWinterDesignDayScheduleDefaulted,
     &ScheduleRuleset::setWinterDesignDaySchedule},
    {&ScheduleRuleset::holidaySchedule, &ScheduleRuleset::isHolidayScheduleDefaulted,
     &ScheduleRuleset::setHolidaySchedule},
  };
  for (const auto& [get, isDefaulted, set] : specialDays) {
    EXPECT_TRUE((ruleset.*isDefaulted)());
    // While unset, the getter hands out the default day itself and not a copy, so a change made
    // through it would alter the default day.
    EXPECT_EQ((ruleset.*get)(), defaultDay);

    ScheduleDay given(model, 0.4);
    ASSERT_TRUE((ruleset.*set)(given));
    EXPECT_FALSE((ruleset.*isDefaulted)());
    const ScheduleDay own = (ruleset.*get)();
    // Different objects with equal contents: this is what shows that the setter copied the day.
    EXPECT_NE(own, given);
    EXPECT_EQ(profileOf(own), profileOf(given));
    // The copy is the ruleset's: changing the given day changes nothing.
    given.addValue(at(12), 9.0);
    EXPECT_EQ(profileOf(own), (Profile{{midnight, 0.4}}));

    // Setting again replaces the ruleset's copy, which leaves the model.
    ASSERT_TRUE((ruleset.*set)(ScheduleDay(model, 0.8)));
    // The handle taken before the second set now refers to a removed object. Code that keeps such
    // a handle across a setter call has to fetch it again.
    EXPECT_FALSE(own.initialized());
    EXPECT_EQ(profileOf((ruleset.*get)()), (Profile{{midnight, 0.8}}));
  }
  Model other;
  // Two refusals by the setter: a day from another model, and a day that has already been removed
  // from this one.
  EXPECT_FALSE(ruleset.setHolidaySchedule(ScheduleDay(other)));
  ScheduleDay removed(model);
  removed.remove();
  EXPECT_FALSE(ruleset.setHolidaySchedule(removed));
}

// Each new rule enters at index 0 and pushes the earlier ones down, so creation order first,
// second, third reads back as third 0, second 1, first 2. Taking out the second moves the first
// from 2 to 1, which keeps the indices without gaps.
TEST(ScheduleRuleset, aNewRuleTakesPriorityZeroAndTheOthersMoveDown) {
  Model model;
  ScheduleRuleset ruleset(model);
  ScheduleRule first(ruleset);
  ScheduleRule second(ruleset);
  ScheduleRule third(ruleset);
  EXPECT_EQ(ruleset.scheduleRules(), (std::vector<ScheduleRule>{third, second, first}));
  EXPECT_EQ(third.ruleIndex(), 0);
  EXPECT_EQ(second.ruleIndex(), 1);
  EXPECT_EQ(first.ruleIndex(), 2);
  EXPECT_EQ(first.scheduleRuleset(), ruleset);

  // Removing one closes the gap.
  second.remove();
  EXPECT_EQ(ruleset.scheduleRules(), (std::vector<ScheduleRule>{third, first}));
  EXPECT_EQ(first.ruleIndex(), 1);
}

TEST(ScheduleRule, startsForTheWholeYearOnNoWeekdayWithADayOfItsOwn) {
  Model model;
  ScheduleRuleset ruleset(model);
  // Created after the ruleset, so the record holds the rule and its day and nothing from the
  // ruleset's own creation.
  const AddedTypes added(model);
  ScheduleRule rule(ruleset);
  EXPECT_EQ(added.types, (std::vector<IddObjectType>{IddObjectType::VT_Schedule_Rule, IddObjectType::VT_Schedule_Day}));
  EXPECT_EQ(rule.startDate(), Date(MonthOfYear::Jan, 1, 2009));
  EXPECT_EQ(rule.endDate(), Date(MonthOfYear::Dec, 31, 2009));
  EXPECT_FALSE(rule.applySunday() || rule.applyMonday() || rule.applyTuesday() || rule.applyWednesday()
               || rule.applyThursday() || rule.applyFriday() || rule.applySaturday());
  EXPECT_EQ(profileOf(rule.daySchedule()), (Profile{{midnight, 0.0}}));
  EXPECT_NE(rule.daySchedule(), ruleset.defaultDaySchedule());

  // A rule made from a given day takes a copy, as the special day setters do, and the given day
  // stays in the model.
  ScheduleDay template_(model, 0.6);
  ScheduleRule copied(ruleset, template_);
  EXPECT_NE(copied.daySchedule(), template_);
  EXPECT_EQ(profileOf(copied.daySchedule()), (Profile{{midnight, 0.6}}));
  EXPECT_TRUE(template_.initialized());

  ScheduleRuleset removed(model);
  removed.remove();
  // Braces make this an expression that builds a rule. With parentheses the statement would
  // declare a new variable called removed, and nothing would be thrown by this ruleset.
  EXPECT_THROW(ScheduleRule{removed}, Exception);
}

// A rule keeps month and day only; the year comes from the model each time the date is read. That
// is why 29 February reads as the 28th under 2009 and as the 29th again once the calendar year is
// 2024: the shortening happens on reading and the stored day is untouched. The 1999 given for the
// end date is likewise replaced by 2024.
TEST(ScheduleRule, datesFollowTheAssumedYearAndKeepMonthAndDay) {
  Model model;
  ScheduleRuleset ruleset(model);
  ScheduleRule rule(ruleset);
  EXPECT_EQ(test::changesDuring(rule, [&] { rule.setStartDate(Date(MonthOfYear::Feb, 29, 2024)); }), 1);
  // The model's year is 2009, which has no 29 February.
  EXPECT_EQ(rule.startDate(), Date(MonthOfYear::Feb, 28, 2009));
  auto year = model.getUniqueModelObject<YearDescription>();
  ASSERT_TRUE(year.setCalendarYear(2024));
  EXPECT_EQ(rule.startDate(), Date(MonthOfYear::Feb, 29, 2024));
  rule.setEndDate(Date(MonthOfYear::Mar, 3, 1999));
  EXPECT_EQ(rule.endDate(), Date(MonthOfYear::Mar, 3, 2024));

  // With its month gone the date can't be built, so the getter gives an empty optional and not a
  // default date.
  rule.resetField(ScheduleRule::startMonthIndex);
  EXPECT_FALSE(rule.startDate());
}

// Goes from the weakest description to the strongest. With nothing set the year is 2009; a Monday
// start gives 2018, a common year that begins on a Monday. Adding the leap year flag is checked by
// its properties, not by a fixed number. An explicit calendar year beats both: 1999 is no leap
// year and does not begin on a Monday.
TEST(YearDescription, assumesTheYearItsStartDayAndLeapYearDescribe) {
  Model model;
  auto year = model.getUniqueModelObject<YearDescription>();
  EXPECT_EQ(year.assumedYear(), 2009);
  ASSERT_TRUE(year.setDayofWeekforStartDay("Monday"));
  EXPECT_EQ(year.assumedYear(), 2018);
  ASSERT_TRUE(year.setIsLeapYear(true));
  EXPECT_EQ(Date(MonthOfYear::Jan, 1, year.assumedYear()).dayOfWeek(), DayOfWeek(DayOfWeek::Monday));
  EXPECT_TRUE(isLeapYear(year.assumedYear()));
  ASSERT_TRUE(year.setCalendarYear(1999));
  EXPECT_EQ(year.assumedYear(), 1999);
}

// --------------------------------------------------------- active rules

namespace {

// Month and day without a year, because a rule doesn't keep one.
struct RuleDates
{
  std::vector<int> weekdays;  // 0 Sunday ... 6 Saturday
  std::pair<MonthOfYear, unsigned> from;
  std::pair<MonthOfYear, unsigned> to;
};

// Expected holds one entry for each day from first to last: the index of the rule that applies, or
// -1 where the default day does. With the weekday rule, 3 to 10 January 2009 runs Saturday to
// Saturday, so it gives two times -1, five times 0 and a final -1. With a Saturday rule above an
// everyday rule, Friday to Sunday gives 1, 0, 1.
struct ActiveRulesCase
{
  const char* what;
  std::vector<RuleDates> rules;  // highest priority first
  Date first;
  Date last;
  std::vector<int> expected;
};

class ActiveRuleIndices : public ::testing::TestWithParam<ActiveRulesCase>
{};

const std::vector<int> weekdays{1, 2, 3, 4, 5};
const std::vector<int> everyDay{0, 1, 2, 3, 4, 5, 6};
const std::pair<MonthOfYear, unsigned> jan1{MonthOfYear::Jan, 1};
const std::pair<MonthOfYear, unsigned> dec31{MonthOfYear::Dec, 31};

}  // namespace

// Selection has to go by month and day in the year of the queried date. The model still assumes
// 2009 here, where a 29 February start reads as the 28th, yet 28 February 2024 must give -1 and
// the 29th must give 0. The same holds for a rule from 30 December to 2 January, which covers days
// in both 2009 and 2010.
TEST_P(ActiveRuleIndices, pickTheHighestPriorityRuleThatHoldsTheDay) {
  const auto& c = GetParam();
  Model model;
  ScheduleRuleset ruleset(model);
  // Made lowest priority first, since each new rule goes to the top.
  for (auto it = c.rules.rbegin(); it != c.rules.rend(); ++it) {
    // The handle ends with each pass, but the rule it made stays in the model under the ruleset.
    ScheduleRule rule(ruleset);
    for (const int day : it->weekdays) {
      // Reaches the weekday by its offset from Sunday, which relies on the seven apply fields
      // lying side by side in the order Sunday to Saturday.
      rule.setString(ScheduleRule::applySundayIndex + static_cast<unsigned>(day), "Yes");
    }
    // A leap year is used so that a case may name 29 February; the year itself is not kept by the
    // rule.
    rule.setStartDate(Date(it->from.first, it->from.second, 2024));
    rule.setEndDate(Date(it->to.first, it->to.second, 2024));
  }
  EXPECT_EQ(ruleset.getActiveRuleIndices(c.first, c.last), c.expected);
}

// 4 January 2009 is a Sunday.
INSTANTIATE_TEST_SUITE_P(
  Cases, ActiveRuleIndices,
  ::testing::Values(
    ActiveRulesCase{"no rules", {}, Date(MonthOfYear::Jan, 4, 2009), Date(MonthOfYear::Jan, 6, 2009), {-1, -1, -1}},
    ActiveRulesCase{"weekdays only",
                    {{weekdays, jan1, dec31}},
                    Date(MonthOfYear::Jan, 3, 2009),
                    Date(MonthOfYear::Jan, 10, 2009),
                    {-1, -1, 0, 0, 0, 0, 0, -1}},
    ActiveRulesCase{"the higher priority wins where both hold",
                    {{{6}, jan1, dec31}, {everyDay, jan1, dec31}},
                    Date(MonthOfYear::Jan, 9, 2009),
                    Date(MonthOfYear::Jan, 11, 2009),
                    {1, 0, 1}},
    ActiveRulesCase{"dates bound a rule, both ends included",
                    {{everyDay, {MonthOfYear::Jan, 5}, {MonthOfYear::Jan, 6}}},
                    Date(MonthOfYear::Jan, 4, 2009),
                    Date(MonthOfYear::Jan, 7, 2009),
                    {-1, 0, 0, -1}},
    ActiveRulesCase{"a start after the end wraps over the new year",
                    {{everyDay, {MonthOfYear::Dec, 30}, {MonthOfYear::Jan, 2}}},
                    Date(MonthOfYear::Dec, 29, 2009),
                    Date(MonthOfYear::Jan, 3, 2010),
                    {-1, 0, 0, 0, 0, -1}},
    ActiveRulesCase{"the end before the start gives nothing", {{everyDay, jan1, dec31}},
                    Date(MonthOfYear::Jan, 5, 2009), Date(MonthOfYear::Jan, 4, 2009), {}},
    ActiveRulesCase{"a leap day is a day like any other",
                    {{everyDay, {MonthOfYear::Feb, 29}, {MonthOfYear::Mar, 1}}},
                    Date(MonthOfYear::Feb, 28, 2024),
                    Date(MonthOfYear::Mar, 2, 2024),
                    {-1, 0, 0, -1}}),
  [](const auto& info) { return test::caseName(info.param.what); });

// The rule's dates are left as created, which is the whole year. 2009 has 365 days, that is 52
// weeks and one extra Thursday, so weekends make up 52 * 2 = 104 days.
TEST(ActiveRuleIndices, coverAWholeYearDayByDay) {
  Model model;
  ScheduleRuleset ruleset(model);
  ScheduleRule weekend(ruleset);
  weekend.setApplySaturdayNoFail(true);
  weekend.setApplySundayNoFail(true);
  const auto indices =
    ruleset.getActiveRuleIndices(Date(MonthOfYear::Jan, 1, 2009), Date(MonthOfYear::Dec, 31, 2009));
  ASSERT_EQ(indices.size(), 365u);
  EXPECT_EQ(std::count(indices.begin(), indices.end(), 0), 104);
  // 1 January 2009 is a Thursday, 3 January a Saturday.
  EXPECT_EQ(indices[0], -1);
  EXPECT_EQ(indices[2], 0);
}

// ------------------------------------------------------------- ownership

TEST(ScheduleRuleset, cloneTakesItsDaysAndRulesAlongAndIsHeardOfFirst) {
  Model model;
  ScheduleRuleset ruleset(model, 0.1);
  ruleset.setName("Office Occupancy");
  ruleset.setSummerDesignDaySchedule(ScheduleDay(model, 1.0));
  ScheduleRule weekdays(ruleset, ScheduleDay(model, 0.9));
  weekdays.setApplyMondayNoFail(true);

  // Connected once the original is complete, so the counts below cover the copies only.
  const AddedTypes added(model);
  const auto copy = ruleset.clone().cast<ScheduleRuleset>();
  ASSERT_FALSE(added.types.empty());
  EXPECT_EQ(added.types.front(), IddObjectType(IddObjectType::VT_Schedule_Ruleset));
  EXPECT_EQ(std::count(added.types.begin(), added.types.end(), IddObjectType(IddObjectType::VT_Schedule_Rule)), 1);
  // The three are the default day, the summer design day and the rule's day. The loose days passed
  // to the setter and the rule's constructor were copied at that time and don't belong to the
  // ruleset, so they aren't cloned.
  EXPECT_EQ(std::count(added.types.begin(), added.types.end(), IddObjectType(IddObjectType::VT_Schedule_Day)), 3);
  EXPECT_TRUE(added.complete);

  EXPECT_NE(copy.defaultDaySchedule(), ruleset.defaultDaySchedule());
  EXPECT_EQ(profileOf(copy.summerDesignDaySchedule()), (Profile{{midnight, 1.0}}));
  ASSERT_EQ(copy.scheduleRules().size(), 1u);
  const ScheduleRule copiedRule = copy.scheduleRules().front();
  EXPECT_NE(copiedRule, weekdays);
  EXPECT_TRUE(copiedRule.applyMonday());
  EXPECT_NE(copiedRule.daySchedule(), weekdays.daySchedule());
  EXPECT_EQ(profileOf(copiedRule.daySchedule()), (Profile{{midnight, 0.9}}));
  // The copied rule must not end up in the original's list as well.
  EXPECT_EQ(ruleset.scheduleRules(), std::vector<ScheduleRule>{weekdays});

  // Into another model, the limits come along.
  ScheduleTypeLimits limits(model);
  ASSERT_TRUE(ruleset.setScheduleTypeLimits(limits));
  Model other;
  // Objects in one model can't point into another, so the clone gets its limits as an object of
  // the other model, not the original one.
  const auto foreign = ruleset.clone(other).cast<ScheduleRuleset>();
  EXPECT_EQ(other.getConcreteModelObjects<ScheduleRule>().size(), 1u);
  EXPECT_EQ(other.getConcreteModelObjects<ScheduleDay>().size(), 3u);
  ASSERT_TRUE(foreign.scheduleTypeLimits());
  EXPECT_EQ(foreign.scheduleTypeLimits()->model(), other);
}

TEST(ScheduleRuleset, removeTakesItsDaysAndRulesAlong) {
  Model model;
  ScheduleRuleset ruleset(model);
  ScheduleDay given(model);
  ruleset.setHolidaySchedule(given);
  // Removes the loose day first. The ruleset's holiday copy is unaffected, and the final check can
  // then expect the free day to be the last one in the model.
  given.remove();
  ScheduleRule rule(ruleset);
  ScheduleDay free(model);
  const auto removed = ruleset.remove();
  // The five are the ruleset, its default day, its holiday day, the rule and the rule's day.
  EXPECT_EQ(removed.size(), 5u);
  EXPECT_FALSE(rule.initialized());
  EXPECT_EQ(model.getConcreteModelObjects<ScheduleDay>(), std::vector<ScheduleDay>{free});
}

TEST(ScheduleRuleset, itsRulesAreHeardLeavingWhileTheyStillReadTheirRuleset) {
  Model model;
  ScheduleRuleset ruleset(model);
  ruleset.setName("Office");
  ScheduleRule first(ruleset);
  ScheduleRule second(ruleset);
  std::vector<std::string> heard;
  for (ScheduleRule* rule : {&first, &second}) {
    // The pointer is captured by value and refers to the local rule variables, which outlive the
    // removal. The handler runs while the rule is still linked, so it can read both its ruleset's
    // name and its index.
    rule->getImpl()->onRemoveFromWorkspace.connect([&heard, rule](const Handle& handle) {
      // The handle is still good: the rule reads its place and its ruleset.
      EXPECT_EQ(handle, rule->handle());
      EXPECT_FALSE(rule->handle().isNull());
      heard.push_back(rule->scheduleRuleset().nameString() + " " + std::to_string(rule->ruleIndex()));
    });
  }
  const auto id = model.getImpl()->removeWorkspaceObjectPtr.connect(
    [&heard](std::shared_ptr<vantora::detail::WorkspaceObject_Impl> object, IddObjectType type, UUID handle) {
      if (type == IddObjectType(IddObjectType::VT_Schedule_Ruleset)) {
        EXPECT_EQ(object->handle(), handle);
        heard.push_back("ruleset");
      }
    });
  ruleset.remove();
  // The handler writes to a local list that is destroyed before the model, so it is disconnected
  // while both exist.
  model.getImpl()->removeWorkspaceObjectPtr.disconnect(id);
  ASSERT_EQ(heard.size(), 3u);
  // Looks for the entries without fixing their order. Both 0 and 1 must appear, so the indices may
  // not close up while the whole ruleset is leaving, unlike when one rule is removed alone.
  EXPECT_NE(std::find(heard.begin(), heard.end(), "Office 0"), heard.end());
  EXPECT_NE(std::find(heard.begin(), heard.end(), "Office 1"), heard.end());
  // Handles become null only after the removal is over, which is what the handlers above depend
  // on.
  EXPECT_TRUE(first.handle().isNull());
}

TEST(ScheduleRuleset, aRuleLeavesWithItsDayAndTheDefaultDayCannotLeaveAlone) {
  Model model;
  ScheduleRuleset ruleset(model);
  ScheduleRule rule(ruleset);
  const ScheduleDay ruleDay = rule.daySchedule();
  // Goes through a second handle to the same day. A rule can't do without its day, so removing the
  // day takes the rule out too.
  ScheduleDay(ruleDay).remove();
  EXPECT_FALSE(rule.initialized());
  EXPECT_TRUE(ruleset.scheduleRules().empty());

  ScheduleDay defaultDay = ruleset.defaultDaySchedule();
  // An empty result signals that nothing was removed. The default day is what the special days
  // fall back to, so the ruleset keeps it.
  EXPECT_TRUE(defaultDay.remove().empty());
  EXPECT_TRUE(defaultDay.initialized());
  EXPECT_EQ(ruleset.defaultDaySchedule(), defaultDay);

  // A special day may leave; the ruleset falls back to its default day.
  ruleset.setWinterDesignDaySchedule(ScheduleDay(model, 2.0));
  ruleset.winterDesignDaySchedule().remove();
  EXPECT_TRUE(ruleset.isWinterDesignDayScheduleDefaulted());
}

TEST(ScheduleRuleset, ownedDaysCountAsUsedAndHaveTheirOwnerAsParent) {
  Model model;
  ScheduleRuleset ruleset(model);
  ScheduleRule rule(ruleset);
  ScheduleDay free(model);
  EXPECT_EQ(ruleset.defaultDaySchedule().parent(), ruleset);
  EXPECT_EQ(rule.daySchedule().parent(), rule);
  EXPECT_EQ(rule.parent(), ruleset);
  // Purging takes out days that nothing uses. Being owned by a ruleset or a rule has to count as
  // use, otherwise this call would break both.
  model.purgeUnusedResourceObjects(IddObjectType::VT_Schedule_Day);
  EXPECT_FALSE(free.initialized());
  EXPECT_TRUE(ruleset.defaultDaySchedule().initialized());
  EXPECT_TRUE(rule.daySchedule().initialized());
}

TEST(ScheduleRuleset, limitsSetOnTheRulesetApplyToAllItsDays) {
  Model model;
  ScheduleRuleset ruleset(model);
  ScheduleRule rule(ruleset);
  ruleset.setSummerDesignDaySchedule(ScheduleDay(model));
  ScheduleTypeLimits limits(model);
  ASSERT_TRUE(ruleset.setScheduleTypeLimits(limits));
  // Covers the three ways a day can belong to a ruleset: as its default day, as a special day and
  // through a rule.
  for (const ScheduleDay& day : {ruleset.defaultDaySchedule(), ruleset.summerDesignDaySchedule(), rule.daySchedule()}) {
    EXPECT_EQ(day.scheduleTypeLimits(), limits);
  }
  // Days that join later take them too.
  ScheduleRule later(ruleset);
  EXPECT_EQ(later.daySchedule().scheduleTypeLimits(), limits);
  // The given day has no limits of its own; the ruleset's copy takes them when it is made.
  ruleset.setHolidaySchedule(ScheduleDay(model));
  EXPECT_EQ(ruleset.holidaySchedule().scheduleTypeLimits(), limits);

  Model other;
  EXPECT_FALSE(ruleset.setScheduleTypeLimits(ScheduleTypeLimits(other)));
}

// ------------------------------------------------------------ thin kinds

TEST(ScheduleKinds, areSchedulesWithTheirSchemasAccessors) {
  Model model;
  ScheduleConstant constant(model);
  EXPECT_EQ(constant.value(), 0.0);
  ASSERT_TRUE(constant.setValue(0.5));
  EXPECT_EQ(constant.value(), 0.5);

  ScheduleFixedInterval fixed(model);
  EXPECT_EQ(fixed.intervalLength(), 60);
  EXPECT_FALSE(fixed.setIntervalLength(0));
  EXPECT_FALSE(fixed.interpolatetoTimestep());

  ScheduleWeek week(model);
  ScheduleDay day(model);
  ASSERT_TRUE(week.setMondayScheduleDay(day));
  // A week refers to the very day it was given, in contrast to a ruleset, which stores a copy.
  EXPECT_EQ(week.mondayScheduleDay(), day);

  ScheduleYear year(model);
  // The week is passed as the text of its handle, since extensible groups take strings.
  EXPECT_FALSE(year.pushExtensibleGroup({toString(week.handle()), "1", "1"}).empty());

  ScheduleCompact compact(model);
  EXPECT_FALSE(compact.pushExtensibleGroup({"Through: 12/31"}).empty());
  ScheduleVariableInterval variable(model);

  for (const Schedule& schedule : std::vector<Schedule>{constant, fixed, year, compact, variable}) {
    ScheduleTypeLimits limits(model);
    // The loop variable is const, so the setter is called on a copied handle. Both refer to the
    // same object, which is why the limits can be read back through the original.
    EXPECT_TRUE(Schedule(schedule).setScheduleTypeLimits(limits));
    EXPECT_EQ(schedule.scheduleTypeLimits(), limits);
  }
  // The day and the week made above are not counted: they are not of type Schedule.
  EXPECT_EQ(model.getModelObjects<Schedule>().size(), 5u);
}

// Code that works on any schedule kind reads the limits through one shared index. A kind whose
// schema had another field at that position would be read wrongly without any error, so the
// field's name is checked for each of them.
TEST(ScheduleKinds, everyKindKeepsItsLimitsInTheSameField) {
  const auto kinds = ScheduleBase::concreteIddObjectTypes();
  EXPECT_EQ(kinds.size(), 7u);
  for (const auto& type : kinds) {
    const auto iddObject = IddFactory::instance().getObject(type);
    ASSERT_TRUE(iddObject);
    const auto field = iddObject->getField(ScheduleBase::scheduleTypeLimitsIndex);
    ASSERT_TRUE(field) << type.valueName();
    EXPECT_EQ(field->name(), "Schedule Type Limits Name") << type.valueName();
  }
}
