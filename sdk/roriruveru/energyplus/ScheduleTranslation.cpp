// Schedules the engine has no type for. A ruleset becomes a year of week
// schedules: every calendar week of the model's year gets the day profiles its
// rules give it, and equal weeks share one week schedule. The day profiles
// themselves are written by their own row. Interval schedules become compact
// schedules that run through the model's year, so that the engine needs no
// file beside its input.

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/ForwardContext.hpp>
#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/energyplus/ReverseContext.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleRule.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/schedules/ScheduleWeek.hpp>
#include <roriruveru/model/schedules/ScheduleYear.hpp>
#include <roriruveru/model/site/YearDescription.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>
#include <roriruveru/core/time/Date.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

namespace vantora::energyplus {

namespace {

  // The schedule types written and read here are all asked for their limits by this one field
  // name.
  constexpr const char* limitsField = "Schedule Type Limits Name";

  // One period of a year schedule. Both dates belong to the period, so the next entry starts on
  // the day after `end`.
  struct YearEntry
  {
    std::string week;
    Date start;
    Date end;
  };

  // Builds the engine's year schedule for both the ruleset and the year translation. The entries
  // are written as given, unchecked, so the caller must pass them in date order, without gaps or
  // overlaps, and with week names the engine input uses. The caller also adds the result to the
  // context.
  IdfObject yearSchedule(ForwardContext& context, const model::ModelObject& schedule,
                         const std::vector<YearEntry>& entries) {
    IdfObject year(IddObjectType::Schedule_Year);
    year.setName(context.engineName(schedule));
    if (const auto limits = schedule.getTarget(schedule.iddObject().getFieldIndex(limitsField).value_or(0))) {
      setField(year, limitsField, context.engineName(*limits));
    }
    std::vector<std::vector<std::string>> groups;
    for (const auto& entry : entries) {
      // The order is week name, start month, start day, end month, end day: a week "A" from 1 to 7
      // January becomes A, 1, 1, 1, 7.
      groups.push_back({entry.week, std::to_string(month(entry.start.monthOfYear())),
                        std::to_string(entry.start.dayOfMonth()), std::to_string(month(entry.end.monthOfYear())),
                        std::to_string(entry.end.dayOfMonth())});
    }
    year.setExtensibleGroups(groups);
    return year;
  }

}  // namespace

// Cuts the year into calendar weeks ending on Saturday, finds or makes a week schedule for each,
// and joins neighbouring weeks that share one into a single period of the year schedule.
void forwardScheduleRuleset(ForwardContext& context, const model::ModelObject& object, const TranslationRow& /*row*/) {
  const auto ruleset = object.cast<model::ScheduleRuleset>();
  const int yearNumber = model::detail::assumedYearOf(context.model());
  const Date first(MonthOfYear::Jan, 1, yearNumber);
  const Date last(MonthOfYear::Dec, 31, yearNumber);
  // Holds one entry per day from 1 January, read below by the day's distance from `firstDay`; a
  // negative entry means that no rule applies.
  const std::vector<int> active = ruleset.getActiveRuleIndices(first, last);

  // Kept in the order of the ruleset's rules, because the active rule indices pick names out of
  // this list.
  std::vector<std::string> ruleDays;
  for (const auto& rule : ruleset.scheduleRules()) {
    ruleDays.push_back(context.engineName(rule.daySchedule()));
  }
  const std::string defaultDay = context.engineName(ruleset.defaultDaySchedule());
  const std::string holiday = context.engineName(ruleset.holidaySchedule());
  const std::string summer = context.engineName(ruleset.summerDesignDaySchedule());
  const std::string winter = context.engineName(ruleset.winterDesignDaySchedule());

  // Weeks that give each weekday the same profile share one week schedule.
  // Each week is first told by the rule of each weekday (-1: the default
  // day), which is cheap to compare; only a new pattern of rules is named.
  std::map<std::array<std::string, 7>, std::string> weeks;
  // Two patterns can differ in their rules and still name the same day profiles, for instance when
  // two rules use one profile. Such patterns get separate entries here but meet again in `weeks`,
  // so only one week schedule is written.
  std::map<std::array<int, 7>, std::string> weekOfRules;
  std::vector<YearEntry> entries;
  const long long firstDay = first.dayNumber();
  const long long end = last.dayNumber();
  const int saturday = DayOfWeek(DayOfWeek::Saturday).value();
  // The weekday is counted along with the day, so no date has to be built for each day of the
  // year.
  int weekday = first.dayOfWeek().value();
  long long day = firstDay;
  while (day <= end) {
    const long long weekStart = day;
    std::array<int, 7> rules;
    // The first and last week of the year may be partial. Weekdays outside the year stay at -1 and
    // get the default day: in a year starting on a Wednesday, Sunday to Tuesday of the first week
    // do.
    rules.fill(-1);
    for (; day <= end; ++day) {
      const int today = weekday;
      weekday = (weekday + 1) % 7;
      const int index = active[static_cast<std::size_t>(day - firstDay)];
      rules[static_cast<std::size_t>(today)] = index < 0 ? -1 : index;
      if (today == saturday) {
        // The break skips the loop's own increment. With this step `day` is one past the week's
        // last day on either way out of the loop, which the next week's start and `day - 1` below
        // depend on.
        ++day;
        break;
      }
    }
    auto known = weekOfRules.find(rules);
    if (known == weekOfRules.end()) {
      std::array<std::string, 7> days;
      for (std::size_t i = 0; i < days.size(); ++i) {
        days[i] = rules[i] < 0 ? defaultDay : ruleDays[static_cast<std::size_t>(rules[i])];
      }
      // The entry goes in before its name is made, so `weeks.size()` already counts it and the
      // first week is numbered 1.
      auto [it, isNew] = weeks.try_emplace(days, std::string());
      if (isNew) {
        it->second = context.uniqueName(IddObjectType::Schedule_Week_Daily,
                                        context.engineName(ruleset) + " Week " + std::to_string(weeks.size()));
        IdfObject week(IddObjectType::Schedule_Week_Daily);
        week.setName(it->second);
        // Field 0 is the name. Fields 1 to 7 take the weekdays in the order of the array, which
        // must therefore be the engine's order, Sunday first.
        unsigned field = 1;
        for (const auto& name : days) {
          week.setString(field++, name);
        }
        // Fields 8 to 12: holidays, the summer and winter design days, and the engine's two custom
        // day types, which a ruleset has no profile for and which get the default day.
        for (const auto& name : {holiday, summer, winter, defaultDay, defaultDay}) {
          week.setString(field++, name);
        }
        context.add(week);
      }
      known = weekOfRules.emplace(rules, it->second).first;
    }
    const std::string& weekName = known->second;
    const Date weekEnd = Date::fromDayNumber(day - 1);
    // If 8 to 14 January and 15 to 21 January use the same week schedule, the first entry is
    // lengthened to 21 January and no second one is made.
    if (!entries.empty() && entries.back().week == weekName) {
      entries.back().end = weekEnd;
    } else {
      entries.push_back({weekName, Date::fromDayNumber(weekStart), weekEnd});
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
    // A date the year lacks, such as 29 February in a year of 365 days, throws. Catching it inside
    // the loop costs only that week, not the whole schedule.
    try {
      if (week && startMonth && startDay) {
        starts.emplace_back(context.engineName(*week), Date(monthOfYear(*startMonth), static_cast<unsigned>(*startDay),
                                                            yearNumber));
      }
    } catch (const std::exception&) {
      context.warn(describe(object) + " has a week starting on a day its year does not have; the week is left out");
    }
  }
  // Each period's end is derived from the start that follows it, so the starts must be in date
  // order whatever order the model lists them in.
  std::sort(starts.begin(), starts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  if (starts.empty()) {
    context.leaveOut(object, "it has no week schedules");
    return;
  }
  const Date last(MonthOfYear::Dec, 31, yearNumber);
  std::vector<YearEntry> entries;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    // The first week is stretched back to 1 January so that the year has no gap at its beginning.
    // Starts on 1 February and 1 July give 1 January to 30 June and 1 July to 31 December.
    const Date start = i == 0 ? Date(MonthOfYear::Jan, 1, yearNumber) : starts[i].second;
    const Date end = i + 1 < starts.size() ? Date::fromDayNumber(starts[i + 1].second.dayNumber() - 1) : last;
    // A week followed by another with the same start would end the day before it begins. With
    // starts on 1 January, 1 March and 1 March, the second is dropped here.
    if (end < start) {
      continue;
    }
    entries.push_back({starts[i].first, start, end});
  }
  context.add(yearSchedule(context, object, entries));
}

namespace {

  constexpr long long minutesPerDay = 1440;

  // A value that holds until a minute of the year, counted from 1 January 00:00.
  struct Segment
  {
    // The value holds up to this minute, beginning where the segment before ends, or at 0 for the
    // first. In a day's profile the count is from that day's midnight.
    long long until;
    double value;
  };

  std::optional<double> numberField(const IdfObject& object, const std::string& name) {
    const auto index = object.iddObject().getFieldIndex(name);
    return index ? object.getDouble(*index, true) : std::nullopt;
  }

  // The first minute of the day, or empty for a day the year does not have.
  std::optional<long long> minuteOfYear(int month, int day, int year) {
    try {
      const Date date(monthOfYear(month), static_cast<unsigned>(std::max(day, 0)), year);
      // Days of the year count from 1, minutes from 0: 1 February is day 32 and gives 31 * 1440 =
      // 44640.
      return static_cast<long long>(date.dayOfYear() - 1) * minutesPerDay;
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

  // Minute 510 becomes "08:30". The hour is not wrapped, so the end of a day, minute 1440, becomes
  // "24:00" and not "00:00".
  std::string clockText(long long minuteOfDay) {
    char text[8];
    std::snprintf(text, sizeof(text), "%02lld:%02lld", minuteOfDay / 60, minuteOfDay % 60);
    return text;
  }

  // Appends a value holding until `until`; a value equal to the one before
  // lengthens it instead. Values past the year's end are cut off.
  void append(std::vector<Segment>& segments, long long until, double value, long long yearEnd) {
    until = std::min(until, yearEnd);
    // Drops whatever would not move the end forward, which keeps the ends strictly rising. It also
    // lets callers append without checks: an out-of-range stretch before a start at minute 0 adds
    // nothing, nor does filling up a year already full.
    if (until <= 0 || (!segments.empty() && until <= segments.back().until)) {
      return;
    }
    if (!segments.empty() && segments.back().value == value) {
      segments.back().until = until;
    } else {
      segments.push_back({until, value});
    }
  }

  // The compact schedule's lines for segments that cover the year: days with
  // the same profile in a row share one "Through" period.
  std::vector<std::vector<std::string>> compactLines(const std::vector<Segment>& segments, int year, bool interpolate) {
    using Profile = std::vector<Segment>;  // until as minute of the day
    std::vector<std::vector<std::string>> lines;
    // Writes one period that ends on `lastDay`, counted from 0 for 1 January. The lines give no
    // start: a period begins where the one before ended, so the calls must come in date order.
    const auto flush = [&](const Profile& profile, long long lastDay) {
      const Date date = Date::fromDayNumber(Date(MonthOfYear::Jan, 1, year).dayNumber() + lastDay);
      lines.push_back(
        {"Through: " + std::to_string(month(date.monthOfYear())) + "/" + std::to_string(date.dayOfMonth())});
      lines.push_back({"For: AllDays"});
      if (interpolate) {
        lines.push_back({"Interpolate: Average"});
      }
      for (const auto& [until, value] : profile) {
        lines.push_back({"Until: " + clockText(until)});
        lines.push_back({vantora::detail::formatDouble(value)});
      }
    };
    const long long days = isLeapYear(year) ? 366 : 365;
    Profile previous;
    std::size_t next = 0;
    for (long long day = 0; day < days; ++day) {
      const long long dayStart = day * minutesPerDay;
      const long long dayEnd = dayStart + minutesPerDay;
      // `next` only moves forward, so the segments are walked once for the whole year. A segment
      // ending exactly at this midnight belongs to the day before.
      while (next < segments.size() && segments[next].until <= dayStart) {
        ++next;
      }
      Profile profile;
      // A separate index is used because the segment that reaches the day's end may also hold on
      // later days, and `next` must still point to it then.
      for (std::size_t k = next; k < segments.size(); ++k) {
        // On 2 January, which starts at minute 1440, a segment until 1920 gives 480, or "08:00";
        // one running past the day is cut to 1440, or "24:00".
        profile.push_back({std::min(segments[k].until, dayEnd) - dayStart, segments[k].value});
        if (segments[k].until >= dayEnd) {
          break;
        }
      }
      const bool same =
        std::equal(profile.begin(), profile.end(), previous.begin(), previous.end(),
                   [](const Segment& a, const Segment& b) { return a.until == b.until && a.value == b.value; });
      // A period is written only once a differing day shows that it has ended. On the first day
      // there is no profile before it to write.
      if (day > 0 && !same) {
        flush(previous, day - 1);
      }
      previous = std::move(profile);
    }
    // No later day closes the last period, so it is written here and runs through 31 December.
    flush(previous, days - 1);
    return lines;
  }

  // The segments must reach the end of the year, since each day's last "Until" comes from a
  // segment that covers the day's end. Both interval translations see to this with a closing
  // append.
  void addCompact(ForwardContext& context, const model::ModelObject& schedule, const std::vector<Segment>& segments,
                  int year) {
    IdfObject compact(IddObjectType::Schedule_Compact);
    compact.setName(context.engineName(schedule));
    if (const auto limits = schedule.getTarget(schedule.iddObject().getFieldIndex(limitsField).value_or(0))) {
      setField(compact, limitsField, context.engineName(*limits));
    }
    const bool interpolate = istringEqual(getField(schedule, "Interpolate to Timestep").value_or(""), "Yes");
    compact.setExtensibleGroups(compactLines(segments, year, interpolate));
    context.add(compact);
  }

  long long yearEndOf(int year) {
    return (isLeapYear(year) ? 366 : 365) * minutesPerDay;
  }

}  // namespace

// Value i holds over the i-th interval after the start date's midnight; the
// out-of-range value holds before and after.
void forwardScheduleFixedInterval(ForwardContext& context, const model::ModelObject& object,
                                  const TranslationRow& /*row*/) {
  const int year = model::detail::assumedYearOf(context.model());
  const long long yearEnd = yearEndOf(year);
  const double outOfRange = numberField(object, "Out of Range Value").value_or(0.0);
  const auto start =
    minuteOfYear(getIntField(object, "Start Month").value_or(1), getIntField(object, "Start Day").value_or(1), year);
  if (!start) {
    context.leaveOut(object, "its start date is not a day of the year " + std::to_string(year));
    return;
  }
  const long long length = getIntField(object, "Interval Length").value_or(60);
  if (length < 1) {
    context.leaveOut(object, "its interval length is not a positive number of minutes");
    return;
  }
  std::vector<Segment> segments;
  // With a start on 1 January the minute is 0 and no segment is made.
  append(segments, *start, outOfRange, yearEnd);
  long long until = *start;
  const auto groups = object.extensibleGroups();
  for (const auto& group : groups) {
    // Counted on even past the year's end, where `append` cuts off, so that the check after the
    // loop can tell that values were lost. With a start at 0 and intervals of 60, the third value
    // holds from 120 until 180.
    until += length;
    // A group without a number still takes up its interval, with the out-of-range value, so the
    // values after it keep their times.
    append(segments, until, group.getDouble(0).value_or(outOfRange), yearEnd);
  }
  if (until > yearEnd) {
    context.warn(describe(object) + " has values past the end of the year; the engine gets the year's only");
  }
  append(segments, yearEnd, outOfRange, yearEnd);
  addCompact(context, object, segments, year);
}

// Each value holds until its own date and time, the first from the start of
// the year; the out-of-range value holds after the last.
void forwardScheduleVariableInterval(ForwardContext& context, const model::ModelObject& object,
                                     const TranslationRow& /*row*/) {
  const int year = model::detail::assumedYearOf(context.model());
  const long long yearEnd = yearEndOf(year);
  const double outOfRange = numberField(object, "Out of Range Value").value_or(0.0);
  std::vector<Segment> segments;
  bool skipped = false;
  for (const auto& group : object.extensibleGroups()) {
    const auto day = minuteOfYear(group.getInt(0).value_or(0), group.getInt(1).value_or(0), year);
    const long long hour = group.getInt(2).value_or(0);
    const long long minute = group.getInt(3).value_or(0);
    // 2 January 08:30 gives 1440 + 510 = 1950. Hour 24 with minute 0 is accepted below and means
    // the midnight that ends the day.
    const long long until = day ? *day + hour * 60 + minute : -1;
    const auto value = group.getDouble(4);
    // `append` would pass over a time that does not advance, or cut one beyond the year, without a
    // word. Testing here first lets the modeller be warned, once for the whole schedule.
    if (!day || hour < 0 || minute < 0 || minute > 59 || hour * 60 + minute > minutesPerDay || !value
        || until > yearEnd || (!segments.empty() && until <= segments.back().until) || until <= 0) {
      skipped = true;
      continue;
    }
    append(segments, until, *value, yearEnd);
  }
  if (skipped) {
    context.warn(describe(object)
                 + " has values whose time is not in the year or not after the value before; they are left out");
  }
  append(segments, yearEnd, outOfRange, yearEnd);
  addCompact(context, object, segments, year);
}

// Keeps the week, start month and start day of each period and drops the end date, which the model
// has no place for; `forwardScheduleYear` derives the ends again from the next start.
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
  // This object is built by hand and not by `copied`, which records what an input was read into,
  // so it has to be recorded here.
  context.readInto(object, year);
  context.add(year);
}

void reverseScheduleDay(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  IdfObject day = context.copied(object, row, row.modelType);
  // The engine allows "Until: 8:00" where the model keeps "08:00".
  for (unsigned g = 0; g < day.numExtensibleGroups(); ++g) {
    auto group = day.getExtensibleGroup(g);
    std::string time = group.getString(0).value_or("");
    // The first colon is the one after "Until", so "Until: 08:00" is cut to " 08:00" and then
    // loses its blank. A plain "08:00" does not begin with the word and stays as it is.
    if (const auto colon = time.find(':'); istringEqual(time.substr(0, 5), "Until") && colon != std::string::npos) {
      time = time.substr(colon + 1);
      time.erase(0, time.find_first_not_of(' '));
      group.setString(0, time);
    }
  }
  context.add(day);
}

}  // namespace vantora::energyplus
