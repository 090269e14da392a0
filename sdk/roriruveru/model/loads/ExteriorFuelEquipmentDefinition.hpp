#ifndef RORIRUVERU_MODEL_EXTERIORFUELEQUIPMENTDEFINITION_HPP
#define RORIRUVERU_MODEL_EXTERIORFUELEQUIPMENTDEFINITION_HPP

// The power of equipment outside the building that uses a fuel, which
// exterior fuel equipment objects use. Removing it removes them.

#include <roriruveru/model/loads/ExteriorLoadDefinition.hpp>
#include <roriruveru/model/generated/ExteriorFuelEquipmentDefinitionAccessors.hpp>

namespace vantora::model {

class ExteriorFuelEquipmentDefinition : public ExteriorLoadDefinition
{
  VANTORA_MODEL_CONCRETE_CLASS(ExteriorFuelEquipmentDefinition, ExteriorLoadDefinition, VT_Exterior_FuelEquipment_Definition)
  VANTORA_GENERATED_ACCESSORS(ExteriorFuelEquipmentDefinition)

 public:
  explicit ExteriorFuelEquipmentDefinition(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_EXTERIORFUELEQUIPMENTDEFINITION_HPP
