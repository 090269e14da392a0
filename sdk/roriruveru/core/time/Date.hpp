#ifndef RORIRUVERU_UTILITIES_TIME_DATE_HPP
#define RORIRUVERU_UTILITIES_TIME_DATE_HPP

// A day of the Gregorian calendar. Only days that exist can be made: a
// rule's start date, a day of the year overview.

#include <roriruveru/core/data/Calendar.hpp>
#include <roriruveru/core/time/Time.hpp>

#include <compare>
#include <optional>

namespace vantora {

class Date
{
 public:
  // Throws vantora::Exception naming the date when it does not exist
  // (31 April, 29 February of a common year, a month 13 or a year before 1).
  Date(MonthOfYear monthOfYear, unsigned dayOfMonth, int year);

  int year() const { return m_year; }
  MonthOfYear monthOfYear() const { return MonthOfYear(m_month); }
  unsigned dayOfMonth() const { return m_day; }
  DayOfWeek dayOfWeek() const;
  // 1 for 1 January.
  unsigned dayOfYear() const;

  // Days since 1 January 1970, negative before; what date arithmetic uses.
  long long dayNumber() const;
  static Date fromDayNumber(long long dayNumber);

  friend bool operator==(const Date&, const Date&) = default;
  friend auto operator<=>(const Date&, const Date&) = default;

 private:
  Date(int year, unsigned month, unsigned day, bool /*checked*/) : m_year(year), m_month(month), m_day(day) {}

  // Declared in this order so that the defaulted comparison is chronological.
  int m_year;
  unsigned m_month;
  unsigned m_day;
};

// The span from `b` to `a` in whole days; negative when `a` comes first.
Time operator-(const Date& a, const Date& b);

bool isLeapYear(int year);
unsigned numDaysInMonth(MonthOfYear monthOfYear, int year);
// The first year from `from` on, a leap year or a common one as `leap` asks,
// in which the day falls on `weekday`; empty for a day no such year has.
std::optional<int> firstYearWith(MonthOfYear monthOfYear, unsigned dayOfMonth, DayOfWeek weekday, bool leap, int from);

// 1 to 14 as a MonthOfYear (13 and 14 name no month); any other number throws
// the enumeration's std::runtime_error.
MonthOfYear monthOfYear(int month);
// The month's number, 1 for January.
int month(MonthOfYear monthOfYear);

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_TIME_DATE_HPP
