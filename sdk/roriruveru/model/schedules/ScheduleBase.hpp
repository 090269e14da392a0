#ifndef RORIRUVERU_MODEL_SCHEDULEBASE_HPP
#define RORIRUVERU_MODEL_SCHEDULEBASE_HPP

// Every schedule and day profile: values over time that loads and controls
// follow, of the kind their schedule type limits name.

#include <roriruveru/model/core/ResourceObject.hpp>

namespace vantora::model {

class ScheduleTypeLimits;

class ScheduleBase : public ResourceObject
{
  VANTORA_MODEL_ABSTRACT_CLASS(ScheduleBase, ResourceObject, ScheduleBase)

 public:
  std::optional<ScheduleTypeLimits> scheduleTypeLimits() const;
  // The schedule and its parts (a ruleset's day profiles) take the limits.
  // False, with nothing changed, for limits of another model or removed ones,
  // and for limits that do not fit a use the schedule already serves.
  bool setScheduleTypeLimits(const ScheduleTypeLimits& scheduleTypeLimits);

  // Every kind of schedule keeps its limits in this field.
  static constexpr unsigned scheduleTypeLimitsIndex = 2;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SCHEDULEBASE_HPP
