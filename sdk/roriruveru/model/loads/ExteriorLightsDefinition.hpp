#ifndef RORIRUVERU_MODEL_EXTERIORLIGHTSDEFINITION_HPP
#define RORIRUVERU_MODEL_EXTERIORLIGHTSDEFINITION_HPP

// The power of exterior lights, which exterior lights objects use. Removing it removes them.

#include <roriruveru/model/loads/ExteriorLoadDefinition.hpp>
#include <roriruveru/model/generated/ExteriorLightsDefinitionAccessors.hpp>

namespace vantora::model {

class ExteriorLightsDefinition : public ExteriorLoadDefinition
{
  VANTORA_MODEL_CONCRETE_CLASS(ExteriorLightsDefinition, ExteriorLoadDefinition, VT_Exterior_Lights_Definition)
  VANTORA_GENERATED_ACCESSORS(ExteriorLightsDefinition)

 public:
  explicit ExteriorLightsDefinition(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_EXTERIORLIGHTSDEFINITION_HPP
