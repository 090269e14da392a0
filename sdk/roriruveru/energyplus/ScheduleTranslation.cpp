// Schedules the engine has no type for. A ruleset becomes a year of week
// schedules: every calendar week of the model's year gets the day profiles its
// rules give it, and equal weeks share one week schedule. The day profiles
// themselves are written by their own row.

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/TranslationContext.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/model/ScheduleDay.hpp>
#include <roriruveru/model/ScheduleRule.hpp>
#include <roriruveru/model/ScheduleRuleset.hpp>
#include <roriruveru/model/ScheduleTypeLimits.hpp>
#include <roriruveru/model/ScheduleWeek.hpp>
#include <roriruveru/model/ScheduleYear.hpp>
#include <roriruveru/model/YearDescription.hpp>
#include <roriruveru/utilities/core/StringHelpers.hpp>
#include <roriruveru/utilities/idd/IddObject.hpp>
#include <roriruveru/utilities/idf/WorkspaceObject.hpp>
#include <roriruveru/utilities/time/Date.hpp>

#include <array>
#include <map>

namespace vantora::energyplus {

namespace {

  constexpr const char* limitsField = "Schedule Type Limits Name";

  struct YearEntry
  {
    std::string week;
    Date start;
    Date end;
  };

  IdfObject yearSchedule(ForwardContext& context, const model::ModelObject& schedule,
                         const std::vector<YearEntry>& entries) {
    IdfObject year(IddObjectType::Schedule_Year);
    year.setName(context.engineName(schedule));
    if (const auto limits = schedule.getTarget(schedule.iddObject().getFieldIndex(limitsField).value_or(0))) {
      setField(year, limitsField, context.engineName(*limits));
    }
    std::vector<std::vector<std::string>> groups;
    for (const auto& entry : entries) {
      groups.push_back({entry.week, std::to_string(month(entry.start.monthOfYear())),
                        std::to_string(entry.start.dayOfMonth()), std::to_string(month(entry.end.monthOfYear())),
                        std::to_string(entry.end.dayOfMonth())});
    }
    year.setExtensibleGroups(groups);
    return year;
  }

}  // namespace

void forwardScheduleRuleset(ForwardContext& context, const model::ModelObject& object, const TranslationRow& /*row*/) {
  const auto ruleset = object.cast<model::ScheduleRuleset>();
  const int yearNumber = model::detail::assumedYearOf(context.model());
  const Date first(MonthOfYear::Jan, 1, yearNumber);
  const Date last(MonthOfYear::Dec, 31, yearNumber);
  const std::vector<int> active = ruleset.getActiveRuleIndices(first, last);

  std::vector<std::string> ruleDays;
  for (const auto& rule : ruleset.scheduleRules()) {
    ruleDays.push_back(context.engineName(rule.daySchedule()));
  }
  const std::string defaultDay = context.engineName(ruleset.defaultDaySchedule());
  const std::string holiday = context.engineName(ruleset.holidaySchedule());
  const std::string summer = context.engineName(ruleset.summerDesignDaySchedule());
  const std::string winter = context.engineName(ruleset.winterDesignDaySchedule());

  std::map<std::array<std::string, 7>, std::string> weeks;
  std::vector<YearEntry> entries;
  long long day = first.dayNumber();
  const long long end = last.dayNumber();
  while (day <= end) {
    const Date weekStart = Date::fromDayNumber(day);
    std::array<std::string, 7> days;
    days.fill(defaultDay);
    for (; day <= end; ++day) {
      const Date date = Date::fromDayNumber(day);
      const int index = active[static_cast<std::size_t>(day - first.dayNumber())];
      days[static_cast<std::size_t>(date.dayOfWeek().value())] =
        index < 0 ? defaultDay : ruleDays[static_cast<std::size_t>(index)];
      if (date.dayOfWeek() == DayOfWeek::Saturday) {
        ++day;
        break;
      }
    }
    const Date weekEnd = Date::fromDayNumber(day - 1);
    auto [it, isNew] = weeks.try_emplace(days, std::string());
    if (isNew) {
      it->second = context.uniqueName(IddObjectType::Schedule_Week_Daily,
                                      context.engineName(ruleset) + " Week " + std::to_string(weeks.size()));
      IdfObject week(IddObjectType::Schedule_Week_Daily);
      week.setName(it->second);
      unsigned field = 1;
      for (const auto& name : days) {
        week.setString(field++, name);
      }
      for (const auto& name : {holiday, summer, winter, defaultDay, defaultDay}) {
        week.setString(field++, name);
      }
      context.add(week);
    }
    if (!entries.empty() && entries.back().week == it->second) {
      entries.back().end = weekEnd;
    } else {
      entries.push_back({it->second, weekStart, weekEnd});
    }
  }
  context.add(yearSchedule(context, ruleset, entries));
}

// The model's year schedule names where each week schedule starts; the
// engine's names where it starts and ends.
void forwardScheduleYear(ForwardContext& context, const model::ModelObject& object, const TranslationRow& /*row*/) {
  const int yearNumber = model::detail::assumedYearOf(context.model());
  std::vector<std::pair<std::string, Date>> starts;
  for (const auto& group : object.extensibleGroups()) {
    const auto week = group.getTarget(0);
    const auto startMonth = group.getInt(1);
    const auto startDay = group.getInt(2);
    try {
      if (week && startMonth && startDay) {
        starts.emplace_back(context.engineName(*week), Date(monthOfYear(*startMonth), static_cast<unsigned>(*startDay),
                                                            yearNumber));
      }
    } catch (const std::exception&) {
      context.warn(describe(object) + " has a week starting on a day its year does not have; the week is left out");
    }
  }
  std::sort(starts.begin(), starts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  if (starts.empty()) {
    context.leaveOut(object, "it has no week schedules");
    return;
  }
  const Date last(MonthOfYear::Dec, 31, yearNumber);
  std::vector<YearEntry> entries;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const Date start = i == 0 ? Date(MonthOfYear::Jan, 1, yearNumber) : starts[i].second;
    const Date end = i + 1 < starts.size() ? Date::fromDayNumber(starts[i + 1].second.dayNumber() - 1) : last;
    if (end < start) {
      continue;
    }
    entries.push_back({starts[i].first, start, end});
  }
  context.add(yearSchedule(context, object, entries));
}

void reverseScheduleYear(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  IdfObject year(row.modelType);
  year.setName(object.nameString());
  if (const auto limits = getField(object, limitsField); limits && !limits->empty()) {
    setField(year, limitsField, *limits);
  }
  std::vector<std::vector<std::string>> groups;
  for (const auto& group : object.extensibleGroups()) {
    groups.push_back({group.getString(0).value_or(""), group.getString(1).value_or(""), group.getString(2).value_or("")});
  }
  year.setExtensibleGroups(groups);
  context.add(year);
}

void reverseScheduleDay(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  IdfObject day = context.copied(object, row, row.modelType);
  // The engine allows "Until: 8:00" where the model keeps "08:00".
  for (unsigned g = 0; g < day.numExtensibleGroups(); ++g) {
    auto group = day.getExtensibleGroup(g);
    std::string time = group.getString(0).value_or("");
    if (const auto colon = time.find(':'); istringEqual(time.substr(0, 5), "Until") && colon != std::string::npos) {
      time = time.substr(colon + 1);
      time.erase(0, time.find_first_not_of(' '));
      group.setString(0, time);
    }
  }
  context.add(day);
}

}  // namespace vantora::energyplus
