#ifndef VANTORA_LIB_SCHEDULES_DEFAULTSCHEDULEVALUE_HPP
#define VANTORA_LIB_SCHEDULES_DEFAULTSCHEDULEVALUE_HPP

// The level a day profile made from scratch holds all day, chosen by the
// unit type of its schedule type limits.

namespace vantora {

namespace model {
  class ScheduleDay;
}

// In the SI unit of the day's type limits; 0.3 for a day without limits, for
// a unit type without an SI unit and for one the table does not know.
double defaultScheduleValue(const model::ScheduleDay& scheduleDay);

}  // namespace vantora

#endif  // VANTORA_LIB_SCHEDULES_DEFAULTSCHEDULEVALUE_HPP
