/*
 * Creates the definition in the given model through the shared exterior load base.
 */
#include <roriruveru/model/loads/ExteriorFuelEquipmentDefinition.hpp>

namespace vantora::model {

ExteriorFuelEquipmentDefinition::ExteriorFuelEquipmentDefinition(const Model& model) : ExteriorLoadDefinition(iddObjectType(), model) {}

}  // namespace vantora::model
