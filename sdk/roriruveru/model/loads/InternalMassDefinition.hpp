#ifndef RORIRUVERU_MODEL_INTERNALMASSDEFINITION_HPP
#define RORIRUVERU_MODEL_INTERNALMASSDEFINITION_HPP

// Internal mass of spaces (furniture, inner walls), given by surface area, per
// floor area or per person, made of a construction.

#include <roriruveru/model/loads/SpaceLoadDefinition.hpp>
#include <roriruveru/model/generated/InternalMassDefinitionAccessors.hpp>

namespace vantora::model {

class InternalMassDefinition : public SpaceLoadDefinition
{
  VANTORA_MODEL_CONCRETE_CLASS(InternalMassDefinition, SpaceLoadDefinition, VT_InternalMass_Definition)
  VANTORA_GENERATED_ACCESSORS(InternalMassDefinition)

 public:
  explicit InternalMassDefinition(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_INTERNALMASSDEFINITION_HPP
