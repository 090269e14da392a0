#ifndef RORIRUVERU_MODEL_HOTWATEREQUIPMENTDEFINITION_HPP
#define RORIRUVERU_MODEL_HOTWATEREQUIPMENTDEFINITION_HPP

// Equipment using district hot water, given by power, per floor area or per
// person. Setting one way of giving the level empties the others.

#include <roriruveru/model/loads/SpaceLoadDefinition.hpp>
#include <roriruveru/model/generated/HotWaterEquipmentDefinitionAccessors.hpp>

namespace vantora::model {

class HotWaterEquipmentDefinition : public SpaceLoadDefinition
{
  VANTORA_MODEL_CONCRETE_CLASS(HotWaterEquipmentDefinition, SpaceLoadDefinition, VT_HotWaterEquipment_Definition)
  VANTORA_GENERATED_ACCESSORS(HotWaterEquipmentDefinition)

 public:
  explicit HotWaterEquipmentDefinition(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_HOTWATEREQUIPMENTDEFINITION_HPP
