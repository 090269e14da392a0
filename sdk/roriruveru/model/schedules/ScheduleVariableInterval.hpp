#ifndef RORIRUVERU_MODEL_SCHEDULEVARIABLEINTERVAL_HPP
#define RORIRUVERU_MODEL_SCHEDULEVARIABLEINTERVAL_HPP

// Values each holding until its own month, day, hour and minute.

#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/generated/ScheduleVariableIntervalAccessors.hpp>

namespace vantora::model {

class ScheduleVariableInterval : public Schedule
{
  VANTORA_MODEL_CONCRETE_CLASS(ScheduleVariableInterval, Schedule, VT_Schedule_VariableInterval)
  VANTORA_GENERATED_ACCESSORS(ScheduleVariableInterval)

 public:
  explicit ScheduleVariableInterval(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SCHEDULEVARIABLEINTERVAL_HPP
