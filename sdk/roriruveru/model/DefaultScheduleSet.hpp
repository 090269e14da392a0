#ifndef RORIRUVERU_MODEL_DEFAULTSCHEDULESET_HPP
#define RORIRUVERU_MODEL_DEFAULTSCHEDULESET_HPP

// Default schedules of the loads of a building, story, space type or space.

#include <roriruveru/model/ResourceObject.hpp>
#include <roriruveru/model/generated/DefaultScheduleSetAccessors.hpp>

namespace vantora::model {

class DefaultScheduleSet : public ResourceObject
{
  VANTORA_MODEL_CONCRETE_CLASS(DefaultScheduleSet, ResourceObject, VT_DefaultScheduleSet)
  VANTORA_GENERATED_ACCESSORS(DefaultScheduleSet)

 public:
  explicit DefaultScheduleSet(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_DEFAULTSCHEDULESET_HPP
