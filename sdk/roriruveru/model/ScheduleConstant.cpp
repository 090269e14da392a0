/*
 * Construction only: the new schedule takes this class's IDD type and joins the given model.
 */
#include <roriruveru/model/ScheduleConstant.hpp>

namespace vantora::model {

ScheduleConstant::ScheduleConstant(const Model& model) : Schedule(iddObjectType(), model) {}

}  // namespace vantora::model
