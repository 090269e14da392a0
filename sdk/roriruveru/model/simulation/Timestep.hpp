#ifndef RORIRUVERU_MODEL_TIMESTEP_HPP
#define RORIRUVERU_MODEL_TIMESTEP_HPP

// How many steps the engine takes per hour. One per model.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/TimestepAccessors.hpp>

namespace vantora::model {

class Timestep : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(Timestep, ModelObject, VT_Timestep)
  VANTORA_GENERATED_ACCESSORS(Timestep)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_TIMESTEP_HPP
