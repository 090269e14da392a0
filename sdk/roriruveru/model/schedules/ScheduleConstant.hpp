#ifndef RORIRUVERU_MODEL_SCHEDULECONSTANT_HPP
#define RORIRUVERU_MODEL_SCHEDULECONSTANT_HPP

// One value the whole year.

#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/generated/ScheduleConstantAccessors.hpp>

namespace vantora::model {

class ScheduleConstant : public Schedule
{
  VANTORA_MODEL_CONCRETE_CLASS(ScheduleConstant, Schedule, VT_Schedule_Constant)
  VANTORA_GENERATED_ACCESSORS(ScheduleConstant)

 public:
  explicit ScheduleConstant(const Model& model);
};

namespace detail {

  // The model's shared schedules of 1 all year, made when missing: new
  // exterior loads start with the continuous one, new loops with the discrete.
  ScheduleConstant alwaysOnSchedule(const Model& model);
  ScheduleConstant alwaysOnDiscreteSchedule(const Model& model);

}  // namespace detail

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SCHEDULECONSTANT_HPP
