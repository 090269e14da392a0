#include <roriruveru/model/ScheduleVariableInterval.hpp>

namespace vantora::model {

ScheduleVariableInterval::ScheduleVariableInterval(const Model& model) : Schedule(iddObjectType(), model) {}

}  // namespace vantora::model
