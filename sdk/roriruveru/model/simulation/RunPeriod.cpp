/*
 * Reads and sets the first and last day of the run, and reads its weather file switches. Each date
 * is a month field and a day field that the setters treat as a pair, checked against the year the
 * model assumes, so the same day can be accepted in one model and refused in another.
 */
#include <roriruveru/model/simulation/RunPeriod.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/MonthDayFields.hpp>
#include <roriruveru/model/site/YearDescription.hpp>
#include <roriruveru/model/idd/VT_RunPeriod_FieldEnums.hpp>

namespace vantora::model {

namespace {
  using F = VT_RunPeriodFields;
}

int RunPeriod::getBeginMonth() const {
  // With neither a stored value nor a default, the begin date falls back to 1 January and the end
  // date to 31 December, a full year.
  return getInt(F::BeginMonth, true).value_or(1);
}

int RunPeriod::getBeginDayOfMonth() const {
  return getInt(F::BeginDayofMonth, true).value_or(1);
}

int RunPeriod::getEndMonth() const {
  return getInt(F::EndMonth, true).value_or(12);
}

int RunPeriod::getEndDayOfMonth() const {
  return getInt(F::EndDayofMonth, true).value_or(31);
}

bool RunPeriod::setBeginMonth(int month) {
  // With the day at 31, setting month 2 brings it down to 28, or to 29 when the assumed year is a
  // leap year.
  return detail::setMonthOfPair(*this, F::BeginMonth, F::BeginDayofMonth, month, detail::assumedYearOf(model()));
}

bool RunPeriod::setBeginDayOfMonth(int day) {
  return detail::setDayOfPair(*this, F::BeginMonth, F::BeginDayofMonth, day, detail::assumedYearOf(model()));
}

bool RunPeriod::setEndMonth(int month) {
  return detail::setMonthOfPair(*this, F::EndMonth, F::EndDayofMonth, month, detail::assumedYearOf(model()));
}

bool RunPeriod::setEndDayOfMonth(int day) {
  return detail::setDayOfPair(*this, F::EndMonth, F::EndDayofMonth, day, detail::assumedYearOf(model()));
}

bool RunPeriod::getUseWeatherFileHolidays() const {
  return yesNo(F::UseWeatherFileHolidaysandSpecialDays);
}

bool RunPeriod::getUseWeatherFileDaylightSavings() const {
  return yesNo(F::UseWeatherFileDaylightSavingPeriod);
}

bool RunPeriod::getApplyWeekendHolidayRule() const {
  return yesNo(F::ApplyWeekendHolidayRule);
}

bool RunPeriod::getUseWeatherFileRainInd() const {
  return yesNo(F::UseWeatherFileRainIndicators);
}

bool RunPeriod::getUseWeatherFileSnowInd() const {
  return yesNo(F::UseWeatherFileSnowIndicators);
}

}  // namespace vantora::model
