#include <roriruveru/model/SteamEquipment.hpp>

#include <roriruveru/model/SteamEquipmentDefinition.hpp>

namespace vantora::model {

SteamEquipment::SteamEquipment(const SteamEquipmentDefinition& definition)
  : SpaceLoadInstance(iddObjectType(), definition) {}

}  // namespace vantora::model
