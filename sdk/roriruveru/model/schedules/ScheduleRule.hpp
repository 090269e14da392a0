#ifndef RORIRUVERU_MODEL_SCHEDULERULE_HPP
#define RORIRUVERU_MODEL_SCHEDULERULE_HPP

// A rule of a ruleset: its own day profile applies on the chosen weekdays
// between a start and an end date (month and day, in the model's assumed
// year; a start after the end wraps over the new year). Rules are ordered by
// priority, 0 the highest. A rule belongs to its ruleset and owns its day.

#include <roriruveru/model/core/ParentObject.hpp>
#include <roriruveru/model/generated/ScheduleRuleAccessors.hpp>
#include <roriruveru/core/time/Date.hpp>

namespace vantora::model {

class ScheduleDay;
class ScheduleRuleset;

class ScheduleRule : public ParentObject
{
  VANTORA_MODEL_CONCRETE_CLASS(ScheduleRule, ParentObject, VT_Schedule_Rule)
  VANTORA_GENERATED_ACCESSORS(ScheduleRule)

 public:
  // A rule of priority 0 (the ruleset's other rules move one down) for the
  // whole year and no weekday, with a day of its own holding 0 under the
  // ruleset's limits. Throws vantora::Exception for a removed ruleset.
  explicit ScheduleRule(const ScheduleRuleset& scheduleRuleset);
  // The same with a copy of `daySchedule` as its day.
  ScheduleRule(const ScheduleRuleset& scheduleRuleset, const ScheduleDay& daySchedule);

  // Throws vantora::Exception for a rule that has left its ruleset.
  ScheduleRuleset scheduleRuleset() const;
  // The rule's place in its ruleset's scheduleRules(), 0 first; -1 for a
  // rule without a ruleset.
  int ruleIndex() const;
  ScheduleDay daySchedule() const;

  // In the model's assumed year; 29 February reads as the 28th in a common year.
  std::optional<Date> startDate() const;
  std::optional<Date> endDate() const;
  // Only month and day are kept. Always true.
  bool setStartDate(const Date& date);
  bool setEndDate(const Date& date);

  static constexpr unsigned rulesetIndex = 2;
  static constexpr unsigned ruleOrderIndex = 3;
  static constexpr unsigned dayScheduleIndex = 4;
  static constexpr unsigned applySundayIndex = 5;
  static constexpr unsigned startMonthIndex = 12;

 private:
  static std::shared_ptr<vantora::detail::WorkspaceObject_Impl> newRule(const ScheduleRuleset& scheduleRuleset,
                                                                        const ScheduleDay* daySchedule);
  std::optional<Date> dateAt(unsigned monthIndex) const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SCHEDULERULE_HPP
