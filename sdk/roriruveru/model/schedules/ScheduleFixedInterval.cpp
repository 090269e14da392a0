/*
 * Creates the schedule object in the model through the Schedule base.
 */
#include <roriruveru/model/schedules/ScheduleFixedInterval.hpp>

namespace vantora::model {

ScheduleFixedInterval::ScheduleFixedInterval(const Model& model) : Schedule(iddObjectType(), model) {}

}  // namespace vantora::model
