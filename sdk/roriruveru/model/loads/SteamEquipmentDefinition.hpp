#ifndef RORIRUVERU_MODEL_STEAMEQUIPMENTDEFINITION_HPP
#define RORIRUVERU_MODEL_STEAMEQUIPMENTDEFINITION_HPP

// Steam-heated equipment, given by power, per floor area or per person.
// Setting one way of giving the level empties the others.

#include <roriruveru/model/loads/SpaceLoadDefinition.hpp>
#include <roriruveru/model/generated/SteamEquipmentDefinitionAccessors.hpp>

namespace vantora::model {

class SteamEquipmentDefinition : public SpaceLoadDefinition
{
  VANTORA_MODEL_CONCRETE_CLASS(SteamEquipmentDefinition, SpaceLoadDefinition, VT_SteamEquipment_Definition)
  VANTORA_GENERATED_ACCESSORS(SteamEquipmentDefinition)

 public:
  explicit SteamEquipmentDefinition(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_STEAMEQUIPMENTDEFINITION_HPP
