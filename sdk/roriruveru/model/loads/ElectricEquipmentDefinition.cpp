/*
 * Creates the definition inside the given model, leaving all the work to the base constructor.
 */
#include <roriruveru/model/loads/ElectricEquipmentDefinition.hpp>

namespace vantora::model {

ElectricEquipmentDefinition::ElectricEquipmentDefinition(const Model& model)
  : SpaceLoadDefinition(iddObjectType(), model) {}

}  // namespace vantora::model
