#include <roriruveru/model/ScheduleYear.hpp>

namespace vantora::model {

ScheduleYear::ScheduleYear(const Model& model) : Schedule(iddObjectType(), model) {}

}  // namespace vantora::model
