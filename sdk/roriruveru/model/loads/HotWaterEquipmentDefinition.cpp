#include <roriruveru/model/HotWaterEquipmentDefinition.hpp>

namespace vantora::model {

HotWaterEquipmentDefinition::HotWaterEquipmentDefinition(const Model& model)
  : SpaceLoadDefinition(iddObjectType(), model) {}

}  // namespace vantora::model
