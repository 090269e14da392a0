#ifndef RORIRUVERU_MODEL_EXTERIORWATEREQUIPMENTDEFINITION_HPP
#define RORIRUVERU_MODEL_EXTERIORWATEREQUIPMENTDEFINITION_HPP

// The water flow of uses outside the building, which exterior water
// equipment objects use. Removing it removes them.

#include <roriruveru/model/loads/ExteriorLoadDefinition.hpp>
#include <roriruveru/model/generated/ExteriorWaterEquipmentDefinitionAccessors.hpp>

namespace vantora::model {

class ExteriorWaterEquipmentDefinition : public ExteriorLoadDefinition
{
  VANTORA_MODEL_CONCRETE_CLASS(ExteriorWaterEquipmentDefinition, ExteriorLoadDefinition, VT_Exterior_WaterEquipment_Definition)
  VANTORA_GENERATED_ACCESSORS(ExteriorWaterEquipmentDefinition)

 public:
  explicit ExteriorWaterEquipmentDefinition(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_EXTERIORWATEREQUIPMENTDEFINITION_HPP
