#ifndef RORIRUVERU_MODEL_LUMINAIREDEFINITION_HPP
#define RORIRUVERU_MODEL_LUMINAIREDEFINITION_HPP

// A light fixture of a known power, which luminaires of spaces use.

#include <roriruveru/model/loads/SpaceLoadDefinition.hpp>
#include <roriruveru/model/generated/LuminaireDefinitionAccessors.hpp>

namespace vantora::model {

class LuminaireDefinition : public SpaceLoadDefinition
{
  VANTORA_MODEL_CONCRETE_CLASS(LuminaireDefinition, SpaceLoadDefinition, VT_Luminaire_Definition)
  VANTORA_GENERATED_ACCESSORS(LuminaireDefinition)

 public:
  explicit LuminaireDefinition(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_LUMINAIREDEFINITION_HPP
