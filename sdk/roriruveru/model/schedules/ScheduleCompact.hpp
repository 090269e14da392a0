#ifndef RORIRUVERU_MODEL_SCHEDULECOMPACT_HPP
#define RORIRUVERU_MODEL_SCHEDULECOMPACT_HPP

// A year written in the compact text form (Through:, For:, Until: lines),
// one line a field; the generic inspector edits it.

#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/generated/ScheduleCompactAccessors.hpp>

namespace vantora::model {

class ScheduleCompact : public Schedule
{
  VANTORA_MODEL_CONCRETE_CLASS(ScheduleCompact, Schedule, VT_Schedule_Compact)
  VANTORA_GENERATED_ACCESSORS(ScheduleCompact)

 public:
  explicit ScheduleCompact(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SCHEDULECOMPACT_HPP
