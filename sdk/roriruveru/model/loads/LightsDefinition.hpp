#ifndef RORIRUVERU_MODEL_LIGHTSDEFINITION_HPP
#define RORIRUVERU_MODEL_LIGHTSDEFINITION_HPP

// Electric lighting, given by power, per floor area or per person. Setting one
// way of giving the level names it and empties the others.

#include <roriruveru/model/loads/SpaceLoadDefinition.hpp>
#include <roriruveru/model/generated/LightsDefinitionAccessors.hpp>

namespace vantora::model {

class LightsDefinition : public SpaceLoadDefinition
{
  VANTORA_MODEL_CONCRETE_CLASS(LightsDefinition, SpaceLoadDefinition, VT_Lights_Definition)
  VANTORA_GENERATED_ACCESSORS(LightsDefinition)

 public:
  explicit LightsDefinition(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_LIGHTSDEFINITION_HPP
