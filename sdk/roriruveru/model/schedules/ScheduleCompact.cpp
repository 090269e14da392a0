/*
 * Creates a compact schedule in the given model through its Schedule base.
 */
#include <roriruveru/model/schedules/ScheduleCompact.hpp>

namespace vantora::model {

ScheduleCompact::ScheduleCompact(const Model& model) : Schedule(iddObjectType(), model) {}

}  // namespace vantora::model
