/*
 * Builds gas equipment by passing its object type and definition to the space load base.
 */
#include <roriruveru/model/loads/GasEquipment.hpp>

#include <roriruveru/model/loads/GasEquipmentDefinition.hpp>

namespace vantora::model {

GasEquipment::GasEquipment(const GasEquipmentDefinition& definition) : SpaceLoadInstance(iddObjectType(), definition) {}

}  // namespace vantora::model
