#ifndef RORIRUVERU_MODEL_RUNPERIODCONTROLDAYLIGHTSAVINGTIME_HPP
#define RORIRUVERU_MODEL_RUNPERIODCONTROLDAYLIGHTSAVINGTIME_HPP

// When the clocks go forward and back: each end a fixed date or the nth
// weekday of a month, resolved in the model's assumed year. One per model.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/RunPeriodControlDaylightSavingTimeAccessors.hpp>
#include <roriruveru/core/time/Date.hpp>

#include <optional>

namespace vantora::model {

class RunPeriodControlDaylightSavingTime : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(RunPeriodControlDaylightSavingTime, ModelObject, VT_RunPeriodControl_DaylightSavingTime)
  VANTORA_GENERATED_ACCESSORS(RunPeriodControlDaylightSavingTime)

 public:
  // False, with nothing changed, for a day the month lacks in the assumed year.
  bool setStartDate(MonthOfYear monthOfYear, unsigned dayOfMonth);
  bool setEndDate(MonthOfYear monthOfYear, unsigned dayOfMonth);
  // The fifth weekday stands for the month's last one. False for no month.
  bool setStartDate(NthDayOfWeekInMonth nth, DayOfWeek dayOfWeek, MonthOfYear monthOfYear);
  bool setEndDate(NthDayOfWeekInMonth nth, DayOfWeek dayOfWeek, MonthOfYear monthOfYear);

  Date startDate() const;
  Date endDate() const;
  // Set when that end is given as the nth weekday of a month.
  std::optional<NthDayOfWeekInMonth> startNthDayOfWeekInMonth() const;
  std::optional<NthDayOfWeekInMonth> endNthDayOfWeekInMonth() const;
};

// The first object of the model that is a daylight-saving period.
std::optional<RunPeriodControlDaylightSavingTime> firstDaylightSavingTime(const Model& model);

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_RUNPERIODCONTROLDAYLIGHTSAVINGTIME_HPP
