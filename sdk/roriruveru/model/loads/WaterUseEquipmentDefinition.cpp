/*
 * Creates water use equipment definitions in a model, under their own IDD type.
 */
#include <roriruveru/model/loads/WaterUseEquipmentDefinition.hpp>

namespace vantora::model {

WaterUseEquipmentDefinition::WaterUseEquipmentDefinition(const Model& model)
  : SpaceLoadDefinition(iddObjectType(), model) {}

}  // namespace vantora::model
