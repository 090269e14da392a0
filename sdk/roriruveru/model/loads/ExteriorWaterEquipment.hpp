#ifndef RORIRUVERU_MODEL_EXTERIORWATEREQUIPMENT_HPP
#define RORIRUVERU_MODEL_EXTERIORWATEREQUIPMENT_HPP

// Water used outside the building, at the flow of its definition times the
// multiplier, following its schedule.
// It leaves with its definition.

#include <roriruveru/model/loads/ExteriorLoadDefinition.hpp>
#include <roriruveru/model/generated/ExteriorWaterEquipmentAccessors.hpp>

namespace vantora::model {

class ExteriorWaterEquipment : public ExteriorLoadInstance
{
  VANTORA_MODEL_CONCRETE_CLASS(ExteriorWaterEquipment, ExteriorLoadInstance, VT_Exterior_WaterEquipment)
  VANTORA_GENERATED_ACCESSORS(ExteriorWaterEquipment)

 public:
  // A new water use with `definition`, always on.
  explicit ExteriorWaterEquipment(const ExteriorWaterEquipmentDefinition& definition);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_EXTERIORWATEREQUIPMENT_HPP
