#ifndef RORIRUVERU_MODEL_OTHEREQUIPMENTDEFINITION_HPP
#define RORIRUVERU_MODEL_OTHEREQUIPMENTDEFINITION_HPP

// Unmetered equipment, given by power, per floor area or per person; a negative
// level takes heat away. Setting one way of giving the level empties the others.

#include <roriruveru/model/loads/SpaceLoadDefinition.hpp>
#include <roriruveru/model/generated/OtherEquipmentDefinitionAccessors.hpp>

namespace vantora::model {

class OtherEquipmentDefinition : public SpaceLoadDefinition
{
  VANTORA_MODEL_CONCRETE_CLASS(OtherEquipmentDefinition, SpaceLoadDefinition, VT_OtherEquipment_Definition)
  VANTORA_GENERATED_ACCESSORS(OtherEquipmentDefinition)

 public:
  explicit OtherEquipmentDefinition(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_OTHEREQUIPMENTDEFINITION_HPP
