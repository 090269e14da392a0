/*
 * Creates the gas definition in the given model through its base constructor.
 */
#include <roriruveru/model/loads/GasEquipmentDefinition.hpp>

namespace vantora::model {

GasEquipmentDefinition::GasEquipmentDefinition(const Model& model) : SpaceLoadDefinition(iddObjectType(), model) {}

}  // namespace vantora::model
