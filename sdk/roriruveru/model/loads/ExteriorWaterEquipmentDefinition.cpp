/*
 * Creates the water definition in the given model through the shared exterior load base.
 */
#include <roriruveru/model/loads/ExteriorWaterEquipmentDefinition.hpp>

namespace vantora::model {

ExteriorWaterEquipmentDefinition::ExteriorWaterEquipmentDefinition(const Model& model) : ExteriorLoadDefinition(iddObjectType(), model) {}

}  // namespace vantora::model
