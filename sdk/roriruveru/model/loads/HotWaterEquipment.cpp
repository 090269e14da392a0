#include <roriruveru/model/HotWaterEquipment.hpp>

#include <roriruveru/model/HotWaterEquipmentDefinition.hpp>

namespace vantora::model {

HotWaterEquipment::HotWaterEquipment(const HotWaterEquipmentDefinition& definition)
  : SpaceLoadInstance(iddObjectType(), definition) {}

}  // namespace vantora::model
