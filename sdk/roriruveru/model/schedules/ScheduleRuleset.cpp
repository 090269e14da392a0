/*
 * Builds a ruleset with its default day, hands out its day profiles and works out which rule
 * governs each date. The special days share dayAt for reading, which falls back to the default
 * day, and setSpecialDay for writing, which stores a private copy. scheduleRules sets the priority
 * order, and the indices from getActiveRuleIndices refer to that order, so they hold only until
 * the rules change.
 */
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/Model_Impl.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleRule.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/core/StringHelpers.hpp>

#include <algorithm>
#include <array>
#include <climits>

namespace vantora::model {

std::shared_ptr<vantora::detail::WorkspaceObject_Impl> ScheduleRuleset::newRuleset(const Model& model, double value) {
  // Holds both additions in one batch, since the ruleset lacks its default day until the pointer
  // is set.
  vantora::detail::Workspace_Impl::AdditionBatch batch(*model.getImpl<detail::Model_Impl>());
  auto ruleset = newObject(iddObjectType(), model);
  const ScheduleDay day(model, value);
  ruleset->setPointer(defaultDayIndex, day.handle());
  return ruleset;
}

ScheduleRuleset::ScheduleRuleset(const Model& model) : Schedule(newRuleset(model, 0.0)) {}

ScheduleRuleset::ScheduleRuleset(const Model& model, double value) : Schedule(newRuleset(model, value)) {}

ScheduleDay ScheduleRuleset::dayAt(unsigned index) const {
  if (auto day = getModelObjectTarget<ScheduleDay>(index)) {
    return *day;
  }
  // Falls back once at most: the second call asks for the default day itself, and if that is
  // missing it throws instead of recursing.
  if (index != defaultDayIndex) {
    return dayAt(defaultDayIndex);
  }
  throw Exception("The ruleset " + nameString() + " has no default day profile");
}

ScheduleDay ScheduleRuleset::defaultDaySchedule() const {
  return dayAt(defaultDayIndex);
}

ScheduleDay ScheduleRuleset::summerDesignDaySchedule() const {
  return dayAt(summerDesignDayIndex);
}

ScheduleDay ScheduleRuleset::winterDesignDaySchedule() const {
  return dayAt(winterDesignDayIndex);
}

ScheduleDay ScheduleRuleset::holidaySchedule() const {
  return dayAt(holidayIndex);
}

bool ScheduleRuleset::isSummerDesignDayScheduleDefaulted() const {
  // Looks at the pointer alone; the day getter cannot tell, because it answers the default day in
  // its place.
  return !getTarget(summerDesignDayIndex);
}

bool ScheduleRuleset::isWinterDesignDayScheduleDefaulted() const {
  return !getTarget(winterDesignDayIndex);
}

bool ScheduleRuleset::isHolidayScheduleDefaulted() const {
  return !getTarget(holidayIndex);
}

bool ScheduleRuleset::setSpecialDay(unsigned index, const ScheduleDay& schedule) {
  const auto source = schedule.getImpl();
  // The null test matters by itself: a removed day and a removed ruleset would otherwise compare
  // equal.
  if (!source->workspace() || source->workspace() != m_impl->workspace()) {
    return false;
  }
  // Copied before the old profile is removed, so `schedule` may be the very profile this special
  // day has now.
  auto copy = schedule.clone().cast<ScheduleDay>();
  const auto limits = scheduleTypeLimits();
  copy.getImpl()->setPointer(scheduleTypeLimitsIndex, limits ? limits->handle() : Handle());
  // Fetched before the pointer moves; afterwards the field leads to the copy and the old profile
  // could not be found.
  auto previous = getTarget(index);
  setPointer(index, copy.handle());
  if (previous) {
    // The profile the day had belongs to no one now.
    previous->remove();
  }
  return true;
}

bool ScheduleRuleset::setSummerDesignDaySchedule(const ScheduleDay& schedule) {
  return setSpecialDay(summerDesignDayIndex, schedule);
}

bool ScheduleRuleset::setWinterDesignDaySchedule(const ScheduleDay& schedule) {
  return setSpecialDay(winterDesignDayIndex, schedule);
}

bool ScheduleRuleset::setHolidaySchedule(const ScheduleDay& schedule) {
  return setSpecialDay(holidayIndex, schedule);
}

std::vector<ScheduleRule> ScheduleRuleset::scheduleRules() const {
  auto rules = childrenOfType<ScheduleRule>();
  // Rules without an order number sort last, and rules with equal numbers keep the order in which
  // the children were listed.
  std::stable_sort(rules.begin(), rules.end(), [](const ScheduleRule& a, const ScheduleRule& b) {
    return a.getInt(ScheduleRule::ruleOrderIndex).value_or(INT_MAX)
           < b.getInt(ScheduleRule::ruleOrderIndex).value_or(INT_MAX);
  });
  return rules;
}

std::vector<int> ScheduleRuleset::getActiveRuleIndices(const Date& startDate, const Date& endDate) const {
  if (endDate < startDate) {
    return {};
  }
  // Each rule read once: its weekdays and its dates as month * 100 + day.
  struct Window
  {
    std::array<bool, 7> weekdays{};
    // A rule lacking the month or day of one end keeps this default there, so with both ends
    // missing it covers the whole year.
    int from = 101;
    int to = 1231;
  };
  std::vector<Window> windows;
  for (const auto& rule : scheduleRules()) {
    Window window;
    // Slot 0 is the field at applySundayIndex and the other days follow it. Only "Yes", in any
    // letter case, switches a day on.
    for (unsigned day = 0; day < 7; ++day) {
      window.weekdays[day] =
        istringEqual(rule.getString(ScheduleRule::applySundayIndex + day, true).value_or(std::string()), "Yes");
    }
    const auto startMonth = rule.getInt(ScheduleRule::startMonthIndex);
    const auto startDay = rule.getInt(ScheduleRule::startMonthIndex + 1);
    const auto endMonth = rule.getInt(ScheduleRule::startMonthIndex + 2);
    const auto endDay = rule.getInt(ScheduleRule::startMonthIndex + 3);
    if (startMonth && startDay) {
      // Month and day become one number that sorts as the calendar does: 5 March is 305, before
      // 1231. A rule ending on 229 still takes in 228 in a common year.
      window.from = *startMonth * 100 + *startDay;
    }
    if (endMonth && endDay) {
      window.to = *endMonth * 100 + *endDay;
    }
    windows.push_back(window);
  }

  // Both ends count, so 3 to 5 January gives three entries. The early return above keeps the
  // difference from being negative.
  const auto count = static_cast<std::size_t>(endDate.dayNumber() - startDate.dayNumber() + 1);
  std::vector<int> result(count, -1);
  // Year, month, day and weekday are stepped by hand from here, which spares building a Date for
  // each day.
  int year = startDate.year();
  int month = vantora::month(startDate.monthOfYear());
  int day = static_cast<int>(startDate.dayOfMonth());
  int weekday = static_cast<int>(startDate.dayOfWeek().value());
  int monthLength = static_cast<int>(numDaysInMonth(startDate.monthOfYear(), year));
  for (std::size_t i = 0; i < count; ++i) {
    const int monthDay = month * 100 + day;
    for (std::size_t r = 0; r < windows.size(); ++r) {
      const Window& window = windows[r];
      // A window whose start follows its end runs over the new year.
      const bool inDates = window.from <= window.to ? (window.from <= monthDay && monthDay <= window.to)
                                                    : (monthDay >= window.from || monthDay <= window.to);
      if (inDates && window.weekdays[static_cast<std::size_t>(weekday)]) {
        result[i] = static_cast<int>(r);
        // Windows stand in priority order, so the first hit is the highest rule and its position
        // is the index to report.
        break;
      }
    }
    weekday = (weekday + 1) % 7;
    if (++day > monthLength) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
      // The year must already have moved on here, as the length of February depends on it.
      monthLength = static_cast<int>(numDaysInMonth(MonthOfYear(month), year));
    }
  }
  return result;
}

}  // namespace vantora::model
