#ifndef RORIRUVERU_MODEL_STEAMEQUIPMENT_HPP
#define RORIRUVERU_MODEL_STEAMEQUIPMENT_HPP

// Steam-heated equipment of a space or space type.
// It leaves with its space or space type and with its definition.

#include <roriruveru/model/loads/SpaceLoadInstance.hpp>
#include <roriruveru/model/generated/SteamEquipmentAccessors.hpp>

namespace vantora::model {

class SteamEquipmentDefinition;

class SteamEquipment : public SpaceLoadInstance
{
  VANTORA_MODEL_CONCRETE_CLASS(SteamEquipment, SpaceLoadInstance, VT_SteamEquipment)
  VANTORA_GENERATED_ACCESSORS(SteamEquipment)

 public:
  explicit SteamEquipment(const SteamEquipmentDefinition& definition);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_STEAMEQUIPMENT_HPP
