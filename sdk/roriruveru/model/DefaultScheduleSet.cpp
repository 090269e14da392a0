/*
 * Construction hands the schedule set's dictionary type to the base constructor.
 */
#include <roriruveru/model/DefaultScheduleSet.hpp>

namespace vantora::model {

DefaultScheduleSet::DefaultScheduleSet(const Model& model) : ResourceObject(iddObjectType(), model) {}

}  // namespace vantora::model
