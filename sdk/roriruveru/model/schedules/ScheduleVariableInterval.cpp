/*
 * Creates a variable-interval schedule in the given model through Schedule, setting no intervals
 * itself.
 */
#include <roriruveru/model/schedules/ScheduleVariableInterval.hpp>

namespace vantora::model {

ScheduleVariableInterval::ScheduleVariableInterval(const Model& model) : Schedule(iddObjectType(), model) {}

}  // namespace vantora::model
