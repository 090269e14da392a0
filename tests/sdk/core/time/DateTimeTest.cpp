/*
 * Checks spans of time and calendar dates against values worked out beforehand. Tables drive the
 * span, valid-date, refused-date and weekday-search tests; the plain tests cover comparison,
 * subtraction and month numbers. The two types meet where one date minus another gives a span of
 * whole days. Dates are also taken to their day number and back, so both ways of naming a day must
 * agree.
 */
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/core/time/Date.hpp>
#include <roriruveru/core/time/Time.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

using namespace vantora;

namespace {

struct TimeCase
{
  Time time;
  long long totalSeconds;
  int days, hours, minutes, seconds;
  const char* text;
};

class TimeNormalisation : public ::testing::TestWithParam<TimeCase>
{};

TEST_P(TimeNormalisation, partsCarryOver) {
  const auto& c = GetParam();
  EXPECT_EQ(c.time.totalSeconds(), c.totalSeconds);
  EXPECT_EQ(c.time.days(), c.days);
  EXPECT_EQ(c.time.hours(), c.hours);
  EXPECT_EQ(c.time.minutes(), c.minutes);
  EXPECT_EQ(c.time.seconds(), c.seconds);
  EXPECT_DOUBLE_EQ(c.time.totalDays(), static_cast<double>(c.totalSeconds) / 86400.0);
  EXPECT_EQ(c.time.toString(), c.text);
}

// Time(0, 25, 61, 61) is 90000 + 3660 + 61 = 93721 seconds: one day of 86400 leaves 7321, which is
// 2:02:01, and the text counts the day as hours, 26:02:01. Seconds are left out of the text when
// they are 0. The span of -90 seconds carries the sign in each part, -1 minute and -30 seconds,
// but only once in the text.
INSTANTIATE_TEST_SUITE_P(Time, TimeNormalisation,
                         ::testing::Values(TimeCase{Time(0, 0, 0, 86400), 86400, 1, 0, 0, 0, "24:00"},
                                           TimeCase{Time(1, 0, 0, 0), 86400, 1, 0, 0, 0, "24:00"},
                                           TimeCase{Time(0, 25, 61, 61), 93721, 1, 2, 2, 1, "26:02:01"},
                                           TimeCase{Time(0, 6, 0, 0), 21600, 0, 6, 0, 0, "06:00"},
                                           TimeCase{Time(0, 0, 0, -90), -90, 0, 0, -1, -30, "-00:01:30"},
                                           TimeCase{Time(2, -1, 0, 0), 169200, 1, 23, 0, 0, "47:00"},
                                           TimeCase{Time(), 0, 0, 0, 0, 0, "00:00"}));

TEST(Time, comparesAsSpans) {
  // Different arguments, the same 86400 seconds: compared part by part as given, they would
  // differ.
  EXPECT_EQ(Time(0, 0, 0, 86400), Time(1, 0, 0, 0));
  EXPECT_LT(Time(0, 23, 59, 59), Time(1, 0, 0, 0));
  EXPECT_GT(Time(0, 0, 1, 0), Time(0, 0, 0, 59));
}

struct DateCase
{
  MonthOfYear month;
  unsigned day;
  int year;
  DayOfWeek weekday;
  unsigned dayOfYear;
};

class ExistingDates : public ::testing::TestWithParam<DateCase>
{};

TEST_P(ExistingDates, knowTheirPlaceInTheCalendar) {
  const auto& c = GetParam();
  const Date date(c.month, c.day, c.year);
  EXPECT_EQ(date.year(), c.year);
  EXPECT_EQ(date.monthOfYear(), c.month);
  EXPECT_EQ(date.dayOfMonth(), c.day);
  EXPECT_EQ(date.dayOfWeek(), c.weekday);
  EXPECT_EQ(date.dayOfYear(), c.dayOfYear);
  EXPECT_EQ(Date::fromDayNumber(date.dayNumber()), date);
}

// The century rule is covered from both sides: 2000 has a 29 February, while in 1900 the first of
// March is day 31 + 28 + 1 = 60. In the leap year 2024, 29 February is day 60 and the year ends on
// day 366.
INSTANTIATE_TEST_SUITE_P(Date, ExistingDates,
                         ::testing::Values(DateCase{MonthOfYear::Jan, 1, 2009, DayOfWeek::Thursday, 1},
                                           DateCase{MonthOfYear::Dec, 31, 2009, DayOfWeek::Thursday, 365},
                                           DateCase{MonthOfYear::Feb, 29, 2024, DayOfWeek::Thursday, 60},
                                           DateCase{MonthOfYear::Dec, 31, 2024, DayOfWeek::Tuesday, 366},
                                           DateCase{MonthOfYear::Feb, 29, 2000, DayOfWeek::Tuesday, 60},
                                           DateCase{MonthOfYear::Jan, 1, 1970, DayOfWeek::Thursday, 1},
                                           DateCase{MonthOfYear::Dec, 31, 1969, DayOfWeek::Wednesday, 365},
                                           DateCase{MonthOfYear::Mar, 1, 1900, DayOfWeek::Thursday, 60}));

struct MissingDate
{
  MonthOfYear month;
  unsigned day;
  int year;
  const char* named;
};

class MissingDates : public ::testing::TestWithParam<MissingDate>
{};

TEST_P(MissingDates, throwNamingTheDate) {
  const auto& c = GetParam();
  try {
    Date(c.month, c.day, c.year);
    FAIL() << "made " << c.named;
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
  }
}

// NotAMonth appears in the message as month 13; day 0 and year 0 are refused as well.
INSTANTIATE_TEST_SUITE_P(Date, MissingDates,
                         ::testing::Values(MissingDate{MonthOfYear::Apr, 31, 2009, "2009-04-31"},
                                           MissingDate{MonthOfYear::Feb, 29, 2009, "2009-02-29"},
                                           MissingDate{MonthOfYear::Feb, 29, 1900, "1900-02-29"},
                                           MissingDate{MonthOfYear::Jan, 0, 2009, "2009-01-00"},
                                           MissingDate{MonthOfYear::NotAMonth, 1, 2009, "2009-13-01"},
                                           MissingDate{MonthOfYear::Jan, 1, 0, "0000-01-01"}));

TEST(Date, differenceIsWholeDays) {
  const Date newYear(MonthOfYear::Jan, 1, 2009);
  const Date nextYear(MonthOfYear::Jan, 1, 2010);
  EXPECT_EQ(nextYear - newYear, Time(365, 0, 0, 0));
  EXPECT_EQ(newYear - nextYear, Time(-365, 0, 0, 0));
  // 28 February to 1 March is 2 days because 2024 has a 29th between them.
  EXPECT_EQ(Date(MonthOfYear::Mar, 1, 2024) - Date(MonthOfYear::Feb, 28, 2024), Time(2, 0, 0, 0));
}

TEST(Date, comparesChronologically) {
  EXPECT_LT(Date(MonthOfYear::Dec, 31, 2008), Date(MonthOfYear::Jan, 1, 2009));
  EXPECT_LT(Date(MonthOfYear::Jan, 31, 2009), Date(MonthOfYear::Feb, 1, 2009));
  EXPECT_EQ(Date(MonthOfYear::Jul, 4, 2009), Date(MonthOfYear::Jul, 4, 2009));
}

// The enumeration runs past December: 13 and 14 convert too, though Date refuses NotAMonth. Just
// outside the range, at 0 and 15, and for -1, the exact message is checked.
TEST(Date, monthNumbersRoundTripAndRefuseOutsideTheEnumeration) {
  for (int m = 1; m <= 14; ++m) {
    EXPECT_EQ(month(monthOfYear(m)), m);
  }
  EXPECT_EQ(monthOfYear(4), MonthOfYear(MonthOfYear::Apr));
  for (const int m : {0, 15, -1}) {
    try {
      monthOfYear(m);
      FAIL() << m;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "Unknown Vantora Enum Value = " + std::to_string(m) + " for Enum MonthOfYear");
    }
  }
}

// The year a day falls on a weekday in: the first from the given year on,
// leap or common as asked; none for a day such a year lacks.
TEST(Date, firstYearWithFindsTheYearADayFallsOnAWeekdayIn) {
  struct Case
  {
    MonthOfYear month;
    unsigned day;
    DayOfWeek weekday;
    bool leap;
    std::optional<int> year;
  };
  // From 2009 on, 1 January falls on Thursday, Friday, Saturday, Sunday, and then on Tuesday in
  // 2013, since the leap year 2012 pushes it on by two days. From one of these leap years to the
  // next the weekday moves five days on, so 1 March goes from Thursday in 2012 through Tuesday,
  // Sunday, Friday and Wednesday, and reaches Monday in 2032.
  const Case cases[] = {
    {MonthOfYear::Jan, 1, DayOfWeek::Thursday, false, 2009},
    {MonthOfYear::Jan, 1, DayOfWeek::Sunday, true, 2012},
    {MonthOfYear::Jan, 1, DayOfWeek::Tuesday, false, 2013},
    // 1 March on a Monday: 2010; the first leap year with it, 2032.
    {MonthOfYear::Mar, 1, DayOfWeek::Monday, false, 2010},
    {MonthOfYear::Mar, 1, DayOfWeek::Monday, true, 2032},
    {MonthOfYear::Feb, 29, DayOfWeek::Wednesday, true, 2012},
    {MonthOfYear::Feb, 29, DayOfWeek::Wednesday, false, std::nullopt},
    {MonthOfYear::Apr, 31, DayOfWeek::Monday, false, std::nullopt},
    {MonthOfYear::Jan, 0, DayOfWeek::Monday, false, std::nullopt},
    {MonthOfYear::NotAMonth, 1, DayOfWeek::Monday, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(month(c.month)) + "/" + std::to_string(c.day) + " " + c.weekday.valueName());
    const auto year = firstYearWith(c.month, c.day, c.weekday, c.leap, 2009);
    EXPECT_EQ(year, c.year);
    // A year that was found is checked again through Date, so the search and the calendar must
    // agree.
    if (year) {
      EXPECT_EQ(Date(c.month, c.day, *year).dayOfWeek(), c.weekday);
    }
  }
}

}  // namespace
