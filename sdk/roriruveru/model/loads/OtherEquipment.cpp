#include <roriruveru/model/OtherEquipment.hpp>

#include <roriruveru/model/OtherEquipmentDefinition.hpp>

namespace vantora::model {

OtherEquipment::OtherEquipment(const OtherEquipmentDefinition& definition)
  : SpaceLoadInstance(iddObjectType(), definition) {}

}  // namespace vantora::model
