/*
 * Creates steam equipment loads from a definition, which also decides the model they join.
 */
#include <roriruveru/model/loads/SteamEquipment.hpp>

#include <roriruveru/model/loads/SteamEquipmentDefinition.hpp>

namespace vantora::model {

SteamEquipment::SteamEquipment(const SteamEquipmentDefinition& definition)
  : SpaceLoadInstance(iddObjectType(), definition) {}

}  // namespace vantora::model
