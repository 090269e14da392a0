/*
 * Builds electric equipment by passing its own object type and its definition to the shared space
 * load base.
 */
#include <roriruveru/model/loads/ElectricEquipment.hpp>

#include <roriruveru/model/loads/ElectricEquipmentDefinition.hpp>

namespace vantora::model {

ElectricEquipment::ElectricEquipment(const ElectricEquipmentDefinition& definition)
  : SpaceLoadInstance(iddObjectType(), definition) {}

}  // namespace vantora::model
