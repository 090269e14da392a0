// The model's year reaches the engine through the run period, and the
// schedules are written for that same year: every day the engine simulates
// gets the day profile the model gives it, from 1 January to a rule's first
// day. Engine input read back gives the model the year the engine would run.

#include "LogText.hpp"
#include "TranslationTestSupport.hpp"
#include "support/BuildPaths.hpp"
#include "support/EngineInputCheck.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/idf/IdfExtensibleGroup.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleRule.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/simulation/RunPeriod.hpp>
#include <roriruveru/model/site/YearDescription.hpp>
#include <roriruveru/core/time/Date.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace vantora::test {

using namespace vantora::model;

namespace {

  std::optional<IdfFile> printed(const Workspace& engine) {
    std::ostringstream text;
    engine.toIdfFile().print(text);
    std::istringstream input(text.str());
    return IdfFile::load(input, IddFileType::EnergyPlus);
  }

  std::optional<IdfFile> parsed(const std::string& text) {
    std::istringstream input(text);
    return IdfFile::load(input, IddFileType::EnergyPlus);
  }

  // The run period's day in a year.
  Date dayOf(const IdfObject& runPeriod, const std::string& monthField, const std::string& dayField, int year) {
    return Date(monthOfYear(std::stoi(fieldOf(runPeriod, monthField))),
                static_cast<unsigned>(std::stoi(fieldOf(runPeriod, dayField))), year);
  }

  // The weekday the engine gives a day of its run period's year, after the
  // engine's rule: the year the run period names, else counted from its
  // begin day, which falls on its start weekday (Sunday when it names none)
  // in a common year.
  DayOfWeek engineWeekday(const IdfObject& runPeriod, const Date& day) {
    const std::string year = fieldOf(runPeriod, "Begin Year");
    if (!year.empty()) {
      return Date(day.monthOfYear(), day.dayOfMonth(), std::stoi(year)).dayOfWeek();
    }
    const std::string named = fieldOf(runPeriod, "Day of Week for Start Day");
    const int startDay = DayOfWeek(named.empty() ? std::string("Sunday") : named).value();
    constexpr int commonYear = 2010;
    const long long begin = dayOf(runPeriod, "Begin Month", "Begin Day of Month", commonYear).dayNumber();
    const long long offset = Date(day.monthOfYear(), day.dayOfMonth(), commonYear).dayNumber() - begin;
    return DayOfWeek(static_cast<int>(((startDay + offset) % 7 + 7) % 7));
  }

  // The day profile the engine reads for a day: the week its year schedule
  // gives the date, and that week's profile of the weekday.
  std::string engineDayProfile(const Workspace& engine, const std::string& schedule, const Date& day,
                               DayOfWeek weekday) {
    const auto year = engine.getObjectByTypeAndName(IddObjectType(IddObjectType::Schedule_Year), schedule);
    if (!year) {
      return "no year schedule";
    }
    const int date = month(day.monthOfYear()) * 100 + static_cast<int>(day.dayOfMonth());
    for (const auto& group : year->extensibleGroups()) {
      const int from = group.getInt(1).value_or(0) * 100 + group.getInt(2).value_or(0);
      const int through = group.getInt(3).value_or(0) * 100 + group.getInt(4).value_or(0);
      if (from <= date && date <= through) {
        const auto week = engine.getObjectByTypeAndName(IddObjectType(IddObjectType::Schedule_Week_Daily),
                                                        group.getString(0).value_or(""));
        return week ? fieldOf(*week, weekday.valueName() + " Schedule:Day Name") : "no week schedule";
      }
    }
    return "no week";
  }

  bool mentions(const std::vector<LogMessage>& messages, const std::vector<std::string>& texts) {
    return std::any_of(messages.begin(), messages.end(), [&](const auto& m) {
      return std::all_of(texts.begin(), texts.end(),
                         [&](const auto& text) { return m.logMessage().find(text) != std::string::npos; });
    });
  }

  struct YearCase
  {
    const char* what;
    std::function<void(YearDescription&)> set;
    DayOfWeek january1;
    bool leap;
    // The engine's begin year; empty: its start weekday.
    std::optional<int> engineYear;
    // What the export says of a year the engine release cannot take as it is; empty: nothing.
    std::vector<std::string> warning;
    int beginMonth = 1;
    int beginDay = 1;
  };

  const std::vector<YearCase> yearCases = {
    {"a calendar year", [](YearDescription& year) { year.setCalendarYear(2013); }, DayOfWeek::Tuesday, false, 2013, {}},
    {"a first day of the year", [](YearDescription& year) { year.setDayofWeekforStartDay("Monday"); },
     DayOfWeek::Monday, false, std::nullopt, {}},
    {"the default first day", [](YearDescription&) {}, DayOfWeek::Thursday, false, std::nullopt, {}},
    {"a first day and a run from mid-March", [](YearDescription& year) { year.setDayofWeekforStartDay("Monday"); },
     DayOfWeek::Monday, false, std::nullopt, {}, 3, 15},
    {"a leap year by its first day",
     [](YearDescription& year) {
       year.setDayofWeekforStartDay("Sunday");
       year.setIsLeapYear(true);
     },
     DayOfWeek::Sunday, true, 2012, {"Year Description", "leap year", "written for 2012"}},
    {"the weather file's first day", [](YearDescription& year) { year.setDayofWeekforStartDay("UseWeatherFile"); },
     DayOfWeek::Thursday, false, std::nullopt, {"Year Description", "weather file", "begins on a Thursday"}},
  };

}  // namespace

TEST(YearTranslation, theEngineCountsTheWeekdaysTheSchedulesAreWrittenFor) {
  for (const YearCase& yearCase : yearCases) {
    SCOPED_TRACE(yearCase.what);
    Model model;
    auto description = model.getUniqueModelObject<YearDescription>();
    yearCase.set(description);
    auto runPeriod = model.getUniqueModelObject<RunPeriod>();
    runPeriod.setBeginMonth(yearCase.beginMonth);
    runPeriod.setBeginDayOfMonth(yearCase.beginDay);
    const int year = description.assumedYear();
    ASSERT_EQ(Date(MonthOfYear::Jan, 1, year).dayOfWeek().valueName(), yearCase.january1.valueName());

    // Occupied on Mondays and Wednesdays from 5 March (a Tuesday in 2013) to 20 November.
    ScheduleRuleset occupancy(model, 0.0);
    occupancy.setName("Occupancy");
    occupancy.defaultDaySchedule().setName("Empty Day");
    ScheduleRule rule(occupancy);
    rule.daySchedule().setName("Occupied Day");
    rule.setApplyMonday(true);
    rule.setApplyWednesday(true);
    rule.setStartDate(Date(MonthOfYear::Mar, 5, year));
    rule.setEndDate(Date(MonthOfYear::Nov, 20, year));

    energyplus::ForwardTranslator forward;
    const auto file = printed(forward.translateModel(model));
    ASSERT_TRUE(file);
    const Workspace engine(*file);
    const auto runPeriods = engine.getObjectsByType(IddObjectType(IddObjectType::RunPeriod));
    ASSERT_EQ(runPeriods.size(), 1u);
    const WorkspaceObject& engineRun = runPeriods.front();

    const Date january1(MonthOfYear::Jan, 1, year);
    EXPECT_EQ(engineWeekday(engineRun, january1).valueName(), yearCase.january1.valueName());
    const Date ruleStart = rule.startDate().value();
    EXPECT_EQ(engineWeekday(engineRun, ruleStart).valueName(), ruleStart.dayOfWeek().valueName());
    // A leap year the engine takes only by its number.
    EXPECT_EQ(fieldOf(engineRun, "Begin Year"), yearCase.engineYear ? std::to_string(*yearCase.engineYear) : "");
    EXPECT_TRUE(checkEngineInput(engine).of(EngineInputFault::RunPeriod).empty()) << checkEngineInput(engine);

    const std::vector<int> active = occupancy.getActiveRuleIndices(january1, Date(MonthOfYear::Dec, 31, year));
    std::vector<std::string> disagreements;
    for (std::size_t i = 0; i < active.size(); ++i) {
      const Date day = Date::fromDayNumber(january1.dayNumber() + static_cast<long long>(i));
      const std::string modelProfile = active[i] < 0 ? "Empty Day" : "Occupied Day";
      const std::string engineProfile = engineDayProfile(engine, "Occupancy", day, engineWeekday(engineRun, day));
      if (engineProfile != modelProfile) {
        disagreements.push_back(std::to_string(month(day.monthOfYear())) + "/" + std::to_string(day.dayOfMonth())
                                + ": the engine reads " + engineProfile + ", the model gives " + modelProfile);
      }
    }
    EXPECT_TRUE(disagreements.empty()) << disagreements.size() << " days, the first " << disagreements.front();

    if (yearCase.warning.empty()) {
      EXPECT_FALSE(mentions(forward.warnings(), {"Year Description"})) << textOf(forward.warnings());
    } else {
      EXPECT_TRUE(mentions(forward.warnings(), yearCase.warning)) << textOf(forward.warnings());
    }

    // Read back, the model has the year the engine runs: a year the run
    // period names is a calendar year.
    energyplus::ReverseTranslator reverse;
    const Model back = reverse.translateWorkspace(engine, nullptr, true);
    const auto backDescription = back.getOptionalUniqueModelObject<YearDescription>();
    ASSERT_TRUE(backDescription);
    const int backYear = backDescription->assumedYear();
    EXPECT_EQ(Date(MonthOfYear::Jan, 1, backYear).dayOfWeek().valueName(), yearCase.january1.valueName());
    EXPECT_EQ(isLeapYear(backYear), yearCase.leap);
    EXPECT_EQ(backDescription->calendarYear(), yearCase.engineYear);
    EXPECT_EQ(back.getUniqueModelObject<RunPeriod>().getBeginMonth(), yearCase.beginMonth);
  }
}

// The year of engine input: the year its run period names, else the one in
// which the run period begins on its start weekday, Sunday when it names none.
TEST(YearTranslation, engineInputGivesTheModelTheYearTheEngineRuns) {
  struct InputCase
  {
    const char* what;
    std::string runPeriod;
    std::optional<int> calendarYear;
    DayOfWeek january1;
  };
  const std::vector<InputCase> inputs = {
    {"a begin year", "RunPeriod, Run, 1, 1, 2013, 12, 31, 2013;", 2013, DayOfWeek::Tuesday},
    {"a start weekday", "RunPeriod, Run, 1, 1, , 12, 31, , Wednesday;", std::nullopt, DayOfWeek::Wednesday},
    {"neither", "RunPeriod, Run, 1, 1, , 12, 31, , ;", std::nullopt, DayOfWeek::Sunday},
    // 1 March of a common year on a Monday: 1 January was a Friday.
    {"a start weekday in March", "RunPeriod, Run, 3, 1, , 12, 31, , Monday;", std::nullopt, DayOfWeek::Friday},
  };
  for (const auto& input : inputs) {
    SCOPED_TRACE(input.what);
    const auto file = parsed("Version, 22.2;\n" + input.runPeriod + "\n");
    ASSERT_TRUE(file);
    energyplus::ReverseTranslator reverse;
    const Model model = reverse.translateWorkspace(Workspace(*file), nullptr, true);
    const auto description = model.getOptionalUniqueModelObject<YearDescription>();
    ASSERT_TRUE(description);
    EXPECT_EQ(description->calendarYear(), input.calendarYear);
    const Date january1(MonthOfYear::Jan, 1, description->assumedYear());
    EXPECT_EQ(january1.dayOfWeek().valueName(), input.january1.valueName());
    EXPECT_FALSE(description->isLeapYear());
  }

  // The engine's own example starts on a Tuesday, and does so again once
  // imported and exported.
  energyplus::ReverseTranslator reverse;
  const auto example = reverse.loadModel(path(testDataDir()) / "idf" / "5ZoneAirCooled.idf");
  ASSERT_TRUE(example);
  const auto description = example->getOptionalUniqueModelObject<YearDescription>();
  ASSERT_TRUE(description);
  EXPECT_EQ(description->dayofWeekforStartDay(), "Tuesday");
  energyplus::ForwardTranslator forward;
  const auto exported = printed(forward.translateModel(*example));
  ASSERT_TRUE(exported);
  const auto runPeriods = exported->getObjectsByType(IddObjectType(IddObjectType::RunPeriod));
  ASSERT_EQ(runPeriods.size(), 1u);
  EXPECT_EQ(fieldOf(runPeriods.front(), "Day of Week for Start Day"), "Tuesday");
  EXPECT_EQ(fieldOf(runPeriods.front(), "Begin Year"), "");
}

}  // namespace vantora::test
