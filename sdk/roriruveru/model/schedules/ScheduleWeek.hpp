#ifndef RORIRUVERU_MODEL_SCHEDULEWEEK_HPP
#define RORIRUVERU_MODEL_SCHEDULEWEEK_HPP

// The day profiles of one week and of its special days, for a year schedule.

#include <roriruveru/model/core/ResourceObject.hpp>
#include <roriruveru/model/generated/ScheduleWeekAccessors.hpp>

namespace vantora::model {

class ScheduleWeek : public ResourceObject
{
  VANTORA_MODEL_CONCRETE_CLASS(ScheduleWeek, ResourceObject, VT_Schedule_Week)
  VANTORA_GENERATED_ACCESSORS(ScheduleWeek)

 public:
  explicit ScheduleWeek(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SCHEDULEWEEK_HPP
