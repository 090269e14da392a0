#include <roriruveru/model/GasEquipment.hpp>

#include <roriruveru/model/GasEquipmentDefinition.hpp>

namespace vantora::model {

GasEquipment::GasEquipment(const GasEquipmentDefinition& definition) : SpaceLoadInstance(iddObjectType(), definition) {}

}  // namespace vantora::model
