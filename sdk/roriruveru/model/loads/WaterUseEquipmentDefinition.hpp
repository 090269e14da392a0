#ifndef RORIRUVERU_MODEL_WATERUSEEQUIPMENTDEFINITION_HPP
#define RORIRUVERU_MODEL_WATERUSEEQUIPMENTDEFINITION_HPP

// Hot and cold water drawn by a fixture: its peak flow and target temperature.
// The water-use loop and its connections serve the equipment that uses it.

#include <roriruveru/model/loads/SpaceLoadDefinition.hpp>
#include <roriruveru/model/generated/WaterUseEquipmentDefinitionAccessors.hpp>

namespace vantora::model {

class WaterUseEquipmentDefinition : public SpaceLoadDefinition
{
  VANTORA_MODEL_CONCRETE_CLASS(WaterUseEquipmentDefinition, SpaceLoadDefinition, VT_WaterUse_Equipment_Definition)
  VANTORA_GENERATED_ACCESSORS(WaterUseEquipmentDefinition)

 public:
  explicit WaterUseEquipmentDefinition(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_WATERUSEEQUIPMENTDEFINITION_HPP
