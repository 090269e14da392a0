/*
 * Creates other-equipment loads from a definition, which also decides the model they join.
 */
#include <roriruveru/model/loads/OtherEquipment.hpp>

#include <roriruveru/model/loads/OtherEquipmentDefinition.hpp>

namespace vantora::model {

OtherEquipment::OtherEquipment(const OtherEquipmentDefinition& definition)
  : SpaceLoadInstance(iddObjectType(), definition) {}

}  // namespace vantora::model
