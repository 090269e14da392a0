#ifndef RORIRUVERU_MODEL_DEFAULTSCHEDULESET_HPP
#define RORIRUVERU_MODEL_DEFAULTSCHEDULESET_HPP

// Default schedules of the loads of a building, story, space type or space:
// ten roles, each a schedule that a load without its own schedule follows.

#include <roriruveru/model/core/ResourceObject.hpp>
#include <roriruveru/model/generated/DefaultScheduleSetAccessors.hpp>
#include <roriruveru/core/data/DefaultScheduleRole.hpp>

namespace vantora::model {

class DefaultScheduleSet : public ResourceObject
{
  VANTORA_MODEL_CONCRETE_CLASS(DefaultScheduleSet, ResourceObject, VT_DefaultScheduleSet)
  VANTORA_GENERATED_ACCESSORS(DefaultScheduleSet)

 public:
  explicit DefaultScheduleSet(const Model& model);

  // The set's schedule for the role; empty when it has none, or for a role
  // the set does not hold.
  std::optional<Schedule> getDefaultSchedule(const DefaultScheduleRole& role) const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_DEFAULTSCHEDULESET_HPP
