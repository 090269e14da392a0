#ifndef RORIRUVERU_MODEL_SCHEDULE_HPP
#define RORIRUVERU_MODEL_SCHEDULE_HPP

// A schedule that a load or control can name (rulesets, constants, compact,
// interval and year schedules; not day or week profiles).

#include <roriruveru/model/schedules/ScheduleBase.hpp>

namespace vantora::model {

class Schedule : public ScheduleBase
{
  VANTORA_MODEL_ABSTRACT_CLASS(Schedule, ScheduleBase, Schedule)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SCHEDULE_HPP
