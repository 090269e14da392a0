/*
 * Writes a month or a day only after checking it against the other stored field and the length of
 * the month in the given year.
 */
#include <roriruveru/model/core/MonthDayFields.hpp>

#include <roriruveru/core/time/Date.hpp>

namespace vantora::model::detail {

bool setMonthOfPair(IdfObject& object, unsigned monthIndex, unsigned dayIndex, int month, int year) {
  if (month < 1 || month > 12) {
    return false;
  }
  const int last = static_cast<int>(numDaysInMonth(MonthOfYear(month), year));
  // An absent day counts as 1 and is never shortened.
  const int day = object.getInt(dayIndex, true).value_or(1);
  // The day goes first, so a refused day leaves the month as it was. With day 31 stored, month 4
  // writes 30 and then the month.
  if (day > last && !object.setInt(dayIndex, last)) {
    return false;
  }
  return object.setInt(monthIndex, month);
}

bool setDayOfPair(IdfObject& object, unsigned monthIndex, unsigned dayIndex, int day, int year) {
  const int month = object.getInt(monthIndex, true).value_or(1);
  if (month < 1 || month > 12 || day < 1 || day > static_cast<int>(numDaysInMonth(MonthOfYear(month), year))) {
    return false;
  }
  return object.setInt(dayIndex, day);
}

}  // namespace vantora::model::detail
