/*
 * Creates the hot water definition in the given model through the space load definition base.
 */
#include <roriruveru/model/loads/HotWaterEquipmentDefinition.hpp>

namespace vantora::model {

HotWaterEquipmentDefinition::HotWaterEquipmentDefinition(const Model& model)
  : SpaceLoadDefinition(iddObjectType(), model) {}

}  // namespace vantora::model
