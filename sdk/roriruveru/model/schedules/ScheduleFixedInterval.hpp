#ifndef RORIRUVERU_MODEL_SCHEDULEFIXEDINTERVAL_HPP
#define RORIRUVERU_MODEL_SCHEDULEFIXEDINTERVAL_HPP

// Values at a fixed interval (minutes) from a start date on.

#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/generated/ScheduleFixedIntervalAccessors.hpp>

namespace vantora::model {

class ScheduleFixedInterval : public Schedule
{
  VANTORA_MODEL_CONCRETE_CLASS(ScheduleFixedInterval, Schedule, VT_Schedule_FixedInterval)
  VANTORA_GENERATED_ACCESSORS(ScheduleFixedInterval)

 public:
  explicit ScheduleFixedInterval(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SCHEDULEFIXEDINTERVAL_HPP
