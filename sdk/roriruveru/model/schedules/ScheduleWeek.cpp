/*
 * Creates a week in the given model through ResourceObject, assigning no day profiles.
 */
#include <roriruveru/model/schedules/ScheduleWeek.hpp>

namespace vantora::model {

ScheduleWeek::ScheduleWeek(const Model& model) : ResourceObject(iddObjectType(), model) {}

}  // namespace vantora::model
