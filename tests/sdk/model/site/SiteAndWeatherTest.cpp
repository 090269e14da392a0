/*
 * Checks the site, weather file, year, run period, daylight saving and design day objects of a
 * model, along with copying and sorting objects across a whole model. The year description is the
 * shared state behind much of it: run period and daylight saving dates are judged against its
 * assumed year, so tests set the year before the dates that depend on it. Weather tests write a
 * small EPW file to a scratch folder, read it back and hand it to the model. As a rule a refused
 * write returns false and the earlier value is read again to show that it stayed.
 */
#include <roriruveru/model/site/DesignDay.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/simulation/RunPeriod.hpp>
#include <roriruveru/model/site/RunPeriodControlDaylightSavingTime.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/site/Site.hpp>
#include <roriruveru/model/core/Version.hpp>
#include <roriruveru/model/site/WeatherFile.hpp>
#include <roriruveru/model/site/YearDescription.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/workflow/filetypes/EpwFile.hpp>
#include <roriruveru/model/idd/DesignDayField.hpp>

#include "sdk/workflow/filetypes/EpwFixture.hpp"

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::model;
using vantora::test::day;
using vantora::test::EpwContent;
using vantora::test::ScratchFolder;

namespace {

TEST(Site, uniqueObjectsComeWithTheSchemaDefaultsAndRefuseASecond) {
  Model model;
  auto site = model.getUniqueModelObject<Site>();
  EXPECT_DOUBLE_EQ(site.latitude(), 0.0);
  EXPECT_TRUE(site.setLatitude(39.74));
  EXPECT_FALSE(site.setLatitude(91.0));
  EXPECT_FALSE(site.setLongitude(-181.0));
  EXPECT_FALSE(site.setTimeZone(15.0));
  EXPECT_TRUE(site.setElevation(1650.0));
  // The latitude of 91 was refused, so the earlier 39.74 is still there.
  EXPECT_DOUBLE_EQ(site.latitude(), 39.74);
  EXPECT_EQ(model.getUniqueModelObject<Site>(), site);
  // Neither a clone nor a second construction gives another.
  EXPECT_THROW(site.clone(), Exception);
  EXPECT_EQ(model.getConcreteModelObjects<Site>().size(), 1U);
  // Asking for the site does not bring a weather file into being; both ways of looking one up
  // report none.
  EXPECT_FALSE(model.weatherFile());
  EXPECT_FALSE(firstWeatherFile(model));
}

// Gives each test its own folder and model, as GoogleTest builds a new fixture object per test.
class WeatherFileTest : public testing::Test
{
 protected:
  // Writes the content to disk and returns its path, ready for the EpwFile constructor. Without a
  // second argument the default content is used, which describes Boulder; a test that needs
  // another place changes a copy of it first.
  boost::filesystem::path writeEpw(const std::string& name, const EpwContent& content = EpwContent()) {
    return m_folder.write(name, test::joined(test::epwLines(content)));
  }

  ScratchFolder m_folder;
  Model m_model;
};

TEST_F(WeatherFileTest, setWeatherFileCopiesTheLocationAndPathInOneStep) {
  const EpwFile epw(writeEpw("boulder.epw"));
  const auto file = WeatherFile::setWeatherFile(m_model, epw);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->city(), "Boulder");
  EXPECT_DOUBLE_EQ(file->latitude(), 40.02);
  EXPECT_DOUBLE_EQ(file->longitude(), -105.25);
  EXPECT_DOUBLE_EQ(file->timeZone(), -7.0);
  EXPECT_DOUBLE_EQ(file->elevation(), 1634.0);
  EXPECT_EQ(file->checksum(), epw.checksum());
  ASSERT_TRUE(file->path());
  // The path is stored as the reader gave it; shortening it is a separate step, done by
  // makeUrlRelative.
  EXPECT_EQ(*file->path(), epw.path());
  EXPECT_EQ(m_model.weatherFile(), file);
  EXPECT_EQ(firstWeatherFile(m_model), file);

  // A second file updates the same object.
  EpwContent other;
  other.city = "Golden";
  const auto again = WeatherFile::setWeatherFile(m_model, EpwFile(writeEpw("golden.epw", other)));
  ASSERT_TRUE(again);
  // The model keeps one weather file object. The second call returns that same object, and the
  // older handle reads "Golden" because it refers to the object and not to a snapshot of it.
  EXPECT_EQ(*again, *file);
  EXPECT_EQ(file->city(), "Golden");
  EXPECT_EQ(m_model.getConcreteModelObjects<WeatherFile>().size(), 1U);
}

TEST_F(WeatherFileTest, makeUrlRelativeOnlyForAFileInsideTheFolder) {
  auto file = WeatherFile::setWeatherFile(m_model, EpwFile(writeEpw("boulder.epw")));
  ASSERT_TRUE(file);
  // The file does not lie under this folder, so the call returns false and the full path is kept.
  // With the real parent folder the path shrinks to the bare file name.
  EXPECT_FALSE(file->makeUrlRelative(m_folder.path() / "elsewhere"));
  EXPECT_EQ(*file->path(), m_folder.path() / "boulder.epw");
  EXPECT_TRUE(file->makeUrlRelative(m_folder.path()));
  EXPECT_EQ(*file->path(), boost::filesystem::path("boulder.epw"));
}

TEST_F(WeatherFileTest, aFileThatCannotBeReadChangesNothing) {
  const auto bad = m_folder.write("bad.epw", "LOCATION,x\n");
  // Counted before the attempt, so that an object added and then left behind by a failed import
  // would show up as a difference.
  const auto before = m_model.numObjects();
  EXPECT_THROW(WeatherFile::setWeatherFile(m_model, EpwFile(bad)), Exception);
  EXPECT_EQ(m_model.numObjects(), before);
  EXPECT_FALSE(m_model.weatherFile());
}

// Three sources feed the assumed year: a calendar year is returned as it is, a start weekday gives
// a year whose January 1 falls on that weekday, and with neither the result is 2009.
TEST(YearDescription, offersUseWeatherFileLastAndAssumesAYear) {
  const std::vector<std::string> expected = {"Sunday",   "Monday", "Tuesday",  "Wednesday",
                                             "Thursday", "Friday", "Saturday", "UseWeatherFile"};
  EXPECT_EQ(YearDescription::validDayofWeekforStartDayValues(), expected);
  Model model;
  EXPECT_FALSE(model.yearDescription());
  auto year = model.getUniqueModelObject<YearDescription>();
  EXPECT_EQ(model.yearDescription(), year);
  EXPECT_EQ(year.assumedYear(), 2009);
  EXPECT_TRUE(year.setDayofWeekforStartDay("Sunday"));
  // Checks the weekday and not a particular year, since many years begin on a Sunday.
  EXPECT_EQ(Date(MonthOfYear::Jan, 1, year.assumedYear()).dayOfWeek(), DayOfWeek(DayOfWeek::Sunday));
  // This entry names no weekday, so the year falls back to 2009 instead of keeping the Sunday
  // choice.
  EXPECT_TRUE(year.setDayofWeekforStartDay("UseWeatherFile"));
  EXPECT_EQ(year.assumedYear(), 2009);
  EXPECT_TRUE(year.setCalendarYear(2016));
  EXPECT_EQ(year.assumedYear(), 2016);
  EXPECT_FALSE(year.setCalendarYear(0));
  EXPECT_FALSE(year.setCalendarYear(10000));
  year.resetCalendarYear();
  EXPECT_FALSE(year.calendarYear());
}

TEST(RunPeriod, aNewMonthShortensADayItLacksAndDaysThatMakeNoDateAreRefused) {
  Model model;
  auto period = model.getUniqueModelObject<RunPeriod>();
  EXPECT_EQ(period.getBeginMonth(), 1);
  EXPECT_EQ(period.getEndDayOfMonth(), 31);
  // The end was December 31. February lacks that day, so the month is accepted and the day
  // shortened to 28; refusing the month would force callers to change the day first.
  EXPECT_TRUE(period.setEndMonth(2));
  EXPECT_EQ(period.getEndDayOfMonth(), 28);
  EXPECT_FALSE(period.setEndDayOfMonth(29));  // 2009, the default year, is common
  // The year is looked up when the day is set, so an existing run period accepts February 29 as
  // soon as the model's year is a leap year.
  model.getUniqueModelObject<YearDescription>().setCalendarYear(2012);
  EXPECT_TRUE(period.setEndDayOfMonth(29));
  EXPECT_FALSE(period.setBeginMonth(13));
  EXPECT_FALSE(period.setBeginMonth(0));
  EXPECT_FALSE(period.setBeginDayOfMonth(32));
  // The refused months 13 and 0 left January in place.
  EXPECT_EQ(period.getBeginMonth(), 1);
  EXPECT_TRUE(period.getUseWeatherFileHolidays());
  EXPECT_TRUE(period.setUseWeatherFileHolidays(false));
  EXPECT_FALSE(period.getUseWeatherFileHolidays());
  EXPECT_FALSE(period.getApplyWeekendHolidayRule());
  EXPECT_TRUE(period.getUseWeatherFileDaylightSavings());
  EXPECT_TRUE(period.getUseWeatherFileRainInd());
  EXPECT_TRUE(period.getUseWeatherFileSnowInd());
}

// A rule such as "second Sunday of March" together with a year and the date it must resolve to.
struct DstCase
{
  // Runs from 1 to 5, where 5 stands for the last such weekday and not strictly the fifth.
  int nth;
  DayOfWeek weekday;
  int month;
  int year;
  Date expected;
};

class DaylightSavingRule : public testing::TestWithParam<DstCase>
{};

// The year has to be set first, because startDate turns the rule into a date using it. The rule
// itself is kept as given: for the last Sunday of February 2021 the date is the 28th, the fourth
// Sunday, yet the stored number still reads 5.
TEST_P(DaylightSavingRule, resolvesInTheAssumedYear) {
  const auto& c = GetParam();
  Model model;
  model.getUniqueModelObject<YearDescription>().setCalendarYear(c.year);
  auto dst = model.getUniqueModelObject<RunPeriodControlDaylightSavingTime>();
  ASSERT_TRUE(dst.setStartDate(NthDayOfWeekInMonth(c.nth), c.weekday, MonthOfYear(c.month)));
  EXPECT_EQ(dst.startDate(), c.expected);
  ASSERT_TRUE(dst.startNthDayOfWeekInMonth());
  EXPECT_EQ(dst.startNthDayOfWeekInMonth()->value(), c.nth);
}

INSTANTIATE_TEST_SUITE_P(Rules, DaylightSavingRule,
                         testing::Values(DstCase{2, DayOfWeek::Sunday, 3, 2021, day(3, 14, 2021)},
                                         DstCase{1, DayOfWeek::Sunday, 11, 2021, day(11, 7, 2021)},
                                         // Fifth is the last: a month with four Sundays still has one.
                                         DstCase{5, DayOfWeek::Sunday, 2, 2021, day(2, 28, 2021)},
                                         DstCase{5, DayOfWeek::Sunday, 10, 2021, day(10, 31, 2021)},
                                         DstCase{5, DayOfWeek::Monday, 2, 2021, day(2, 22, 2021)}));

TEST(RunPeriodControlDaylightSavingTime, datesAndDefaultsAndRefusals) {
  Model model;
  model.getUniqueModelObject<YearDescription>().setCalendarYear(2021);
  EXPECT_FALSE(firstDaylightSavingTime(model));
  auto dst = model.getUniqueModelObject<RunPeriodControlDaylightSavingTime>();
  EXPECT_EQ(firstDaylightSavingTime(model), dst);
  // A new object already has a rule at both ends; in 2021 they resolve to the second Sunday of
  // March and the first Sunday of November.
  EXPECT_EQ(dst.startDate(), day(3, 14, 2021));
  EXPECT_EQ(dst.endDate(), day(11, 7, 2021));
  EXPECT_TRUE(dst.setEndDate(MonthOfYear::Oct, 31));
  EXPECT_EQ(dst.endDate(), day(10, 31, 2021));
  // A fixed date replaces the weekday rule, so there is no longer a number to report.
  EXPECT_FALSE(dst.endNthDayOfWeekInMonth());
  // February 29 is missing in 2021 and April 31 in each year. Both are refused, and October 31 is
  // still the end afterwards.
  EXPECT_FALSE(dst.setEndDate(MonthOfYear::Feb, 29));
  EXPECT_FALSE(dst.setEndDate(MonthOfYear::Apr, 31));
  EXPECT_FALSE(dst.setStartDate(NthDayOfWeekInMonth::first, DayOfWeek::Sunday, MonthOfYear::NotAMonth));
  EXPECT_EQ(dst.endDate(), day(10, 31, 2021));
}

// A design day has a month and a day but no year, so February may have 29 days here while the run
// period goes by the model's year.
TEST(DesignDay, accessorsFollowTheSchemaAndDatesMustExist) {
  Model model;
  DesignDay dd(model);
  EXPECT_EQ(dd.month(), 1);
  EXPECT_EQ(dd.dayOfMonth(), 21);
  EXPECT_TRUE(dd.setMonth(2));
  EXPECT_TRUE(dd.setDayOfMonth(29));
  EXPECT_FALSE(dd.setDayOfMonth(30));
  EXPECT_TRUE(dd.setMonth(4));
  EXPECT_EQ(dd.dayOfMonth(), 29);
  EXPECT_TRUE(dd.setDayOfMonth(30));
  // The day was 30, which February never has, so it is shortened to 29. The move to April before
  // this left 29 alone, because April has that day.
  EXPECT_TRUE(dd.setMonth(2));
  EXPECT_EQ(dd.dayOfMonth(), 29);
  EXPECT_EQ(dd.dayType(), "WinterDesignDay");
  EXPECT_FALSE(dd.setDayType("Payday"));
  EXPECT_FALSE(dd.dailyWetBulbTemperatureRange());
  EXPECT_TRUE(dd.setDailyWetBulbTemperatureRange(5.0));
  EXPECT_FALSE(dd.setBarometricPressure(10.0));
  EXPECT_TRUE(dd.setHumidityIndicatingConditionsAtMaximumDryBulb(12.0));
  EXPECT_TRUE(dd.setRainIndicator(true));
  EXPECT_TRUE(dd.rainIndicator());
  EXPECT_EQ(DesignDay::validSolarModelIndicatorValues().front(), "ASHRAEClearSky");

  ScheduleDay profile(model);
  EXPECT_TRUE(dd.setBeamSolarDaySchedule(profile));
  EXPECT_EQ(dd.beamSolarDaySchedule(), profile);
  dd.resetBeamSolarDaySchedule();
  EXPECT_FALSE(dd.beamSolarDaySchedule());
  // One day schedule may serve several roles at once; the setters take the same profile again.
  EXPECT_TRUE(dd.setHumidityConditionDaySchedule(profile));
  EXPECT_TRUE(dd.setDryBulbTemperatureRangeModifierDaySchedule(profile));
  EXPECT_TRUE(dd.setDiffuseSolarDaySchedule(profile));

  DesignDay second(model);
  // The design days come back in the order in which they were made.
  EXPECT_EQ(allDesignDays(model), (std::vector<DesignDay>{dd, second}));
  EXPECT_EQ(allSizingPeriods(model).size(), 2U);
}

// Copies a complete model into another that already has its own unique objects. The target's
// version and site win over the imported ones, while the design day and its schedule arrive as new
// objects.
TEST(DesignDay, aWholeTranslatedModelInsertsItsDesignDaysAndKeepsTheTargetsOneObjects) {
  Model imported;
  DesignDay heating(imported);
  heating.setName("Boulder Ann Htg 99.6% Condns DB");
  ScheduleDay profile(imported);
  EXPECT_TRUE(heating.setBeamSolarDaySchedule(profile));
  imported.getUniqueModelObject<Site>().setLatitude(40.0);

  Model target;
  auto site = target.getUniqueModelObject<Site>();
  const auto version = target.getUniqueModelObject<Version>();
  const auto copies = target.insertObjects(imported.objects());
  // Everything but the version object and the site, which the target keeps.
  EXPECT_EQ(copies.size(), imported.objects().size() - 2);
  EXPECT_EQ(target.getConcreteModelObjects<Version>(), std::vector<Version>{version});
  EXPECT_EQ(target.getConcreteModelObjects<Site>(), std::vector<Site>{site});
  // The imported latitude of 40 must not leak into the site that was kept.
  EXPECT_DOUBLE_EQ(site.latitude(), 0.0);
  const auto days = allDesignDays(target);
  ASSERT_EQ(days.size(), 1U);
  EXPECT_EQ(days.front().nameString(), heating.nameString());
  ASSERT_TRUE(days.front().beamSolarDaySchedule());
  // The link must lead to the schedule copied into the target. One that still pointed at the
  // imported model's schedule would tie the two models together.
  EXPECT_TRUE(days.front().beamSolarDaySchedule()->model() == target);
}

// Pins positions at the start, inside and at the end of the list. Inserting or dropping a field
// shifts the numbers after it, and code that goes by position would then read the wrong field.
TEST(DesignDay, theEnergyPlusFieldListRunsFromNameToTheResetMode) {
  EXPECT_EQ(static_cast<int>(DesignDayField::Name), 0);
  EXPECT_EQ(static_cast<int>(DesignDayField::DayofMonth), 2);
  EXPECT_EQ(static_cast<int>(DesignDayField::ASHRAEClearSkyOpticalDepthforBeamIrradiancetaub), 23);
  EXPECT_EQ(static_cast<int>(DesignDayField::BeginEnvironmentResetMode), 27);
}

TEST(Workspace, sortedObjectsRunByTypeThenName) {
  Model model;
  // Made in reverse name order, so a list that merely kept the order of creation would fail the
  // check on the first element.
  DesignDay b(model);
  b.setName("b day");
  DesignDay a(model);
  a.setName("A day");
  model.getUniqueModelObject<Site>();
  const auto sorted = allSizingPeriods(model, true);
  ASSERT_EQ(sorted.size(), 2U);
  EXPECT_EQ(sorted[0], a);
  EXPECT_EQ(model.allObjects().size(), model.objects().size());
  const auto all = model.objects(true);
  // Starts at 1 to compare each object with the one before it. Equal types are allowed, since the
  // two design days share one; the order by name is covered by the sizing periods above.
  for (std::size_t i = 1; i < all.size(); ++i) {
    EXPECT_LE(all[i - 1].iddObjectType().value(), all[i].iddObjectType().value());
  }
}

}  // namespace
