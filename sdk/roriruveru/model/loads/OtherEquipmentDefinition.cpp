/*
 * Creates other-equipment definitions in a model, under their own IDD type.
 */
#include <roriruveru/model/loads/OtherEquipmentDefinition.hpp>

namespace vantora::model {

OtherEquipmentDefinition::OtherEquipmentDefinition(const Model& model) : SpaceLoadDefinition(iddObjectType(), model) {}

}  // namespace vantora::model
