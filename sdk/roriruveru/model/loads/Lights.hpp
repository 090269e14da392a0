#ifndef RORIRUVERU_MODEL_LIGHTS_HPP
#define RORIRUVERU_MODEL_LIGHTS_HPP

// The electric lights of a space or space type, powered by their definition.
// It leaves with its space or space type and with its definition.

#include <roriruveru/model/loads/SpaceLoadInstance.hpp>
#include <roriruveru/model/generated/LightsAccessors.hpp>

namespace vantora::model {

class LightsDefinition;

class Lights : public SpaceLoadInstance
{
  VANTORA_MODEL_CONCRETE_CLASS(Lights, SpaceLoadInstance, VT_Lights)
  VANTORA_GENERATED_ACCESSORS(Lights)

 public:
  explicit Lights(const LightsDefinition& definition);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_LIGHTS_HPP
