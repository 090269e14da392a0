#ifndef RORIRUVERU_MODEL_SCHEDULEBASE_HPP
#define RORIRUVERU_MODEL_SCHEDULEBASE_HPP

// Every schedule and day profile: values over time that loads and controls follow.

#include <roriruveru/model/ResourceObject.hpp>

namespace vantora::model {

class ScheduleBase : public ResourceObject
{
  VANTORA_MODEL_ABSTRACT_CLASS(ScheduleBase, ResourceObject, ScheduleBase)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SCHEDULEBASE_HPP
