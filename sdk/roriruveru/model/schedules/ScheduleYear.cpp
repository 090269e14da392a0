/*
 * Creates a year schedule in the given model through Schedule, adding no weeks.
 */
#include <roriruveru/model/schedules/ScheduleYear.hpp>

namespace vantora::model {

ScheduleYear::ScheduleYear(const Model& model) : Schedule(iddObjectType(), model) {}

}  // namespace vantora::model
