#include <roriruveru/model/ExteriorWaterEquipmentDefinition.hpp>

namespace vantora::model {

ExteriorWaterEquipmentDefinition::ExteriorWaterEquipmentDefinition(const Model& model) : ExteriorLoadDefinition(iddObjectType(), model) {}

}  // namespace vantora::model
