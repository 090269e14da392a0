/*
 * Builds hot water equipment from a definition; the space load base receives both the object type
 * and that definition.
 */
#include <roriruveru/model/loads/HotWaterEquipment.hpp>

#include <roriruveru/model/loads/HotWaterEquipmentDefinition.hpp>

namespace vantora::model {

HotWaterEquipment::HotWaterEquipment(const HotWaterEquipmentDefinition& definition)
  : SpaceLoadInstance(iddObjectType(), definition) {}

}  // namespace vantora::model
