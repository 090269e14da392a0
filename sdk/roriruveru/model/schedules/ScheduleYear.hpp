#ifndef RORIRUVERU_MODEL_SCHEDULEYEAR_HPP
#define RORIRUVERU_MODEL_SCHEDULEYEAR_HPP

// A year as week schedules, each from its start date until the next one's.

#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/generated/ScheduleYearAccessors.hpp>

namespace vantora::model {

class ScheduleYear : public Schedule
{
  VANTORA_MODEL_CONCRETE_CLASS(ScheduleYear, Schedule, VT_Schedule_Year)
  VANTORA_GENERATED_ACCESSORS(ScheduleYear)

 public:
  explicit ScheduleYear(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SCHEDULEYEAR_HPP
