#ifndef RORIRUVERU_MODEL_RUNPERIOD_HPP
#define RORIRUVERU_MODEL_RUNPERIOD_HPP

// The days of the assumed year the simulation runs, and which of the weather
// file's indicators it uses. One per model.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/RunPeriodAccessors.hpp>

namespace vantora::model {

class RunPeriod : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(RunPeriod, ModelObject, VT_RunPeriod)
  VANTORA_GENERATED_ACCESSORS(RunPeriod)

 public:
  int getBeginMonth() const;
  int getBeginDayOfMonth() const;
  int getEndMonth() const;
  int getEndDayOfMonth() const;
  // Set the month before the day: a month shortens a day it lacks. Days that
  // the assumed year's month lacks are refused.
  bool setBeginMonth(int month);
  bool setBeginDayOfMonth(int day);
  bool setEndMonth(int month);
  bool setEndDayOfMonth(int day);

  bool getUseWeatherFileHolidays() const;
  bool getUseWeatherFileDaylightSavings() const;
  bool getApplyWeekendHolidayRule() const;
  bool getUseWeatherFileRainInd() const;
  bool getUseWeatherFileSnowInd() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_RUNPERIOD_HPP
