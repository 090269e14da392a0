#include <roriruveru/model/ElectricEquipment.hpp>

#include <roriruveru/model/ElectricEquipmentDefinition.hpp>

namespace vantora::model {

ElectricEquipment::ElectricEquipment(const ElectricEquipmentDefinition& definition)
  : SpaceLoadInstance(iddObjectType(), definition) {}

}  // namespace vantora::model
