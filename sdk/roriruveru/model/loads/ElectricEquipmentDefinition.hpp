#ifndef RORIRUVERU_MODEL_ELECTRICEQUIPMENTDEFINITION_HPP
#define RORIRUVERU_MODEL_ELECTRICEQUIPMENTDEFINITION_HPP

// Electric equipment, given by power, per floor area or per person. Setting one
// way of giving the level names it and empties the others.

#include <roriruveru/model/loads/SpaceLoadDefinition.hpp>
#include <roriruveru/model/generated/ElectricEquipmentDefinitionAccessors.hpp>

namespace vantora::model {

class ElectricEquipmentDefinition : public SpaceLoadDefinition
{
  VANTORA_MODEL_CONCRETE_CLASS(ElectricEquipmentDefinition, SpaceLoadDefinition, VT_ElectricEquipment_Definition)
  VANTORA_GENERATED_ACCESSORS(ElectricEquipmentDefinition)

 public:
  explicit ElectricEquipmentDefinition(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_ELECTRICEQUIPMENTDEFINITION_HPP
