/*
 * Creates rules inside a ruleset and reads their place, day profile and date range back from the
 * object's fields. A new rule is built whole by newRule, which also gives it a day of its own and
 * renumbers the ruleset's other rules. The ruleset and the day are held as pointers, so their
 * getters look up the target each time and throw when it is gone. Dates are stored as month and
 * day alone; a year is added only on reading.
 */
#include <roriruveru/model/schedules/ScheduleRule.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/Model_Impl.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/site/YearDescription.hpp>
#include <roriruveru/core/Exception.hpp>

#include <algorithm>

namespace vantora::model {

std::shared_ptr<vantora::detail::WorkspaceObject_Impl> ScheduleRule::newRule(const ScheduleRuleset& scheduleRuleset,
                                                                            const ScheduleDay* daySchedule) {
  // Tested first, because the lines below need the model the ruleset lives in.
  if (!scheduleRuleset.getImpl()->workspace()) {
    throw Exception("A removed ruleset takes no rules");
  }
  const Model model = scheduleRuleset.model();
  vantora::detail::Workspace_Impl::AdditionBatch batch(*model.getImpl<detail::Model_Impl>());
  // Read before the new rule points to the ruleset, so the list holds just the older rules, in
  // priority order.
  const auto others = scheduleRuleset.scheduleRules();
  auto rule = newObject(iddObjectType(), model);
  // The caller's day is cloned, never adopted, so later edits to it do not reach the rule.
  const ScheduleDay day = daySchedule ? daySchedule->clone(model).cast<ScheduleDay>() : ScheduleDay(model);
  const auto limits = scheduleRuleset.scheduleTypeLimits();
  // Replaces whatever limits a cloned day brought along, with an empty handle when the ruleset has
  // none.
  day.getImpl()->setPointer(ScheduleBase::scheduleTypeLimitsIndex, limits ? limits->handle() : Handle());
  {
    vantora::detail::WorkspaceObject_Impl::EditBatch edit(*rule);
    rule->setPointer(rulesetIndex, scheduleRuleset.handle());
    rule->setInt(ruleOrderIndex, 0);
    rule->setPointer(dayScheduleIndex, day.handle());
    // The four fields from startMonthIndex on are start month, start day, end month and end day: 1
    // January to 31 December.
    rule->setInt(startMonthIndex, 1);
    rule->setInt(startMonthIndex + 1, 1);
    rule->setInt(startMonthIndex + 2, 12);
    rule->setInt(startMonthIndex + 3, 31);
  }
  // The new rule comes first; the others keep their order behind it.
  for (std::size_t i = 0; i < others.size(); ++i) {
    // Numbers by position, not by adding one, which also closes gaps: rules stored as 0 and 5
    // become 1 and 2 behind the new 0.
    others[i].getImpl()->setInt(ruleOrderIndex, static_cast<int>(i + 1));
  }
  return rule;
}

ScheduleRule::ScheduleRule(const ScheduleRuleset& scheduleRuleset) : ParentObject(newRule(scheduleRuleset, nullptr)) {}

ScheduleRule::ScheduleRule(const ScheduleRuleset& scheduleRuleset, const ScheduleDay& daySchedule)
  : ParentObject(newRule(scheduleRuleset, &daySchedule)) {}

ScheduleRuleset ScheduleRule::scheduleRuleset() const {
  if (auto ruleset = getModelObjectTarget<ScheduleRuleset>(rulesetIndex)) {
    return *ruleset;
  }
  throw Exception("The rule " + nameString() + " belongs to no ruleset");
}

// Gives the position in the sorted list, not the stored order number: for rules stored as 0, 5 and
// 9 the last answers 2.
int ScheduleRule::ruleIndex() const {
  const auto ruleset = getModelObjectTarget<ScheduleRuleset>(rulesetIndex);
  if (!ruleset) {
    return -1;
  }
  const auto rules = ruleset->scheduleRules();
  const auto it = std::find(rules.begin(), rules.end(), *this);
  return it == rules.end() ? -1 : static_cast<int>(it - rules.begin());
}

ScheduleDay ScheduleRule::daySchedule() const {
  if (auto day = getModelObjectTarget<ScheduleDay>(dayScheduleIndex)) {
    return *day;
  }
  throw Exception("The rule " + nameString() + " has no day profile");
}

// Reads the month at `monthIndex` and the day in the field after it. None when either is missing,
// the month is outside 1 to 12 or the day is below 1.
std::optional<Date> ScheduleRule::dateAt(unsigned monthIndex) const {
  const auto month = getInt(monthIndex);
  const auto day = getInt(monthIndex + 1);
  if (!month || !day || *month < 1 || *month > 12 || *day < 1) {
    return std::nullopt;
  }
  const int year = detail::assumedYearOf(model());
  const MonthOfYear monthEnum(*month);
  // A day the month of the assumed year lacks (29 February) reads as its last.
  const unsigned last = numDaysInMonth(monthEnum, year);
  // Too large a day is clamped, not refused, so a stored 31 April reads as 30 April.
  return Date(monthEnum, std::min(static_cast<unsigned>(*day), last), year);
}

std::optional<Date> ScheduleRule::startDate() const {
  return dateAt(startMonthIndex);
}

std::optional<Date> ScheduleRule::endDate() const {
  return dateAt(startMonthIndex + 2);
}

bool ScheduleRule::setStartDate(const Date& date) {
  // Groups the two writes into one edit, as month and day make sense only together.
  vantora::detail::WorkspaceObject_Impl::EditBatch edit(*m_impl);
  setInt(startMonthIndex, month(date.monthOfYear()));
  setInt(startMonthIndex + 1, static_cast<int>(date.dayOfMonth()));
  return true;
}

bool ScheduleRule::setEndDate(const Date& date) {
  vantora::detail::WorkspaceObject_Impl::EditBatch edit(*m_impl);
  setInt(startMonthIndex + 2, month(date.monthOfYear()));
  setInt(startMonthIndex + 3, static_cast<int>(date.dayOfMonth()));
  return true;
}

}  // namespace vantora::model
