#ifndef RORIRUVERU_MODEL_SCHEDULERULESET_HPP
#define RORIRUVERU_MODEL_SCHEDULERULESET_HPP

// A year schedule: on each day the highest-priority rule that applies gives
// the day profile, else the default day does. The summer and winter design
// days and holidays have profiles of their own once set. The ruleset owns its
// day profiles and rules: clone and remove take them along, and its limits
// apply to all of them.

#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/generated/ScheduleRulesetAccessors.hpp>
#include <roriruveru/core/time/Date.hpp>

#include <vector>

namespace vantora::model {

class ScheduleDay;
class ScheduleRule;

class ScheduleRuleset : public Schedule
{
  VANTORA_MODEL_CONCRETE_CLASS(ScheduleRuleset, Schedule, VT_Schedule_Ruleset)
  VANTORA_GENERATED_ACCESSORS(ScheduleRuleset)

 public:
  // With a default day holding 0 all day; the ruleset is heard of before its day.
  explicit ScheduleRuleset(const Model& model);
  // With a default day holding `value` all day.
  ScheduleRuleset(const Model& model, double value);

  ScheduleDay defaultDaySchedule() const;
  // A special day's own profile, or the default day while it has none.
  ScheduleDay summerDesignDaySchedule() const;
  ScheduleDay winterDesignDaySchedule() const;
  ScheduleDay holidaySchedule() const;
  bool isSummerDesignDayScheduleDefaulted() const;
  bool isWinterDesignDayScheduleDefaulted() const;
  bool isHolidayScheduleDefaulted() const;
  // The special day becomes a copy of `schedule` under the ruleset's limits;
  // the profile it had leaves. False for a day of another model or a removed one.
  bool setSummerDesignDaySchedule(const ScheduleDay& schedule);
  bool setWinterDesignDaySchedule(const ScheduleDay& schedule);
  bool setHolidaySchedule(const ScheduleDay& schedule);

  // Highest priority first.
  std::vector<ScheduleRule> scheduleRules() const;

  // One entry per day from `startDate` to `endDate` (none when the end comes
  // first): the index in scheduleRules() of the highest-priority rule whose
  // dates hold the day and whose weekday applies, or -1.
  std::vector<int> getActiveRuleIndices(const Date& startDate, const Date& endDate) const;

  static constexpr unsigned defaultDayIndex = 3;
  static constexpr unsigned summerDesignDayIndex = 4;
  static constexpr unsigned winterDesignDayIndex = 5;
  static constexpr unsigned holidayIndex = 6;

 private:
  static std::shared_ptr<vantora::detail::WorkspaceObject_Impl> newRuleset(const Model& model, double value);
  ScheduleDay dayAt(unsigned index) const;
  bool setSpecialDay(unsigned index, const ScheduleDay& schedule);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SCHEDULERULESET_HPP
