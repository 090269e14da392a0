/*
 * Defines three calendar enumerations from row lists, each list handed by name to VANTORA_ENUM.
 * The numbering bases differ: weekdays count from 0, months and weekday ordinals from 1. Code that
 * turns a number into one of these types has to use the right base.
 */
#ifndef RORIRUVERU_UTILITIES_DATA_CALENDAR_HPP
#define RORIRUVERU_UTILITIES_DATA_CALENDAR_HPP

// Calendar enumerations: weekdays, months and the n-th weekday of a month.
// Month values start at 1; 13 and 14 are valid values that name no month.

#include <roriruveru/core/Enum.hpp>

namespace vantora {

// Sunday is 0, which agrees with tm_wday of the C library. Months do not agree with tm_mon in the
// same way: January is 0 there and 1 here, so a tm_mon value needs 1 added.
#define VANTORA_DAY_OF_WEEK_ROWS(X) \
  X(Sunday, 0, "Sunday")            \
  X(Monday, 1, "Monday")            \
  X(Tuesday, 2, "Tuesday")          \
  X(Wednesday, 3, "Wednesday")      \
  X(Thursday, 4, "Thursday")        \
  X(Friday, 5, "Friday")            \
  X(Saturday, 6, "Saturday")

// The row macro is passed without parentheses, so the preprocessor leaves it unexpanded until it
// is given an X.
VANTORA_ENUM(DayOfWeek, VANTORA_DAY_OF_WEEK_ROWS)

#define VANTORA_MONTH_OF_YEAR_ROWS(X)  \
  X(Jan, 1, "January")                 \
  X(Feb, 2, "February")                \
  X(Mar, 3, "March")                   \
  X(Apr, 4, "April")                   \
  X(May, 5, "May")                     \
  X(Jun, 6, "June")                    \
  X(Jul, 7, "July")                    \
  X(Aug, 8, "August")                  \
  X(Sep, 9, "September")               \
  X(Oct, 10, "October")                \
  X(Nov, 11, "November")               \
  X(Dec, 12, "December")               \
  X(NotAMonth, 13, "Not a month")      \
  X(NumMonths, 14, "Number of months")

VANTORA_ENUM(MonthOfYear, VANTORA_MONTH_OF_YEAR_ROWS)

#define VANTORA_NTH_DAY_OF_WEEK_IN_MONTH_ROWS(X) \
  X(first, 1, "first")                           \
  X(second, 2, "second")                         \
  X(third, 3, "third")                           \
  X(fourth, 4, "fourth")                         \
  X(fifth, 5, "fifth")

VANTORA_ENUM(NthDayOfWeekInMonth, VANTORA_NTH_DAY_OF_WEEK_IN_MONTH_ROWS)

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_DATA_CALENDAR_HPP
