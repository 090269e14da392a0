/*
 * Gives the constant schedule its own concrete model type, with field access coming from generated
 * accessors and only the constructor declared by hand.
 */
#ifndef RORIRUVERU_MODEL_SCHEDULECONSTANT_HPP
#define RORIRUVERU_MODEL_SCHEDULECONSTANT_HPP

// One value the whole year.

#include <roriruveru/model/Schedule.hpp>
#include <roriruveru/model/generated/ScheduleConstantAccessors.hpp>

namespace vantora::model {

class ScheduleConstant : public Schedule
{
  VANTORA_MODEL_CONCRETE_CLASS(ScheduleConstant, Schedule, VT_Schedule_Constant)
  VANTORA_GENERATED_ACCESSORS(ScheduleConstant)

 public:
  // Explicit, so a Model never turns into a new schedule by implicit conversion.
  explicit ScheduleConstant(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SCHEDULECONSTANT_HPP
