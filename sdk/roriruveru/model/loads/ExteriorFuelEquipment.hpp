#ifndef RORIRUVERU_MODEL_EXTERIORFUELEQUIPMENT_HPP
#define RORIRUVERU_MODEL_EXTERIORFUELEQUIPMENT_HPP

// Equipment outside the building that uses a fuel, at the power of its
// definition times the multiplier, following its schedule.
// It leaves with its definition.

#include <roriruveru/model/loads/ExteriorLoadDefinition.hpp>
#include <roriruveru/model/generated/ExteriorFuelEquipmentAccessors.hpp>

namespace vantora::model {

class ExteriorFuelEquipment : public ExteriorLoadInstance
{
  VANTORA_MODEL_CONCRETE_CLASS(ExteriorFuelEquipment, ExteriorLoadInstance, VT_Exterior_FuelEquipment)
  VANTORA_GENERATED_ACCESSORS(ExteriorFuelEquipment)

 public:
  // A new electric equipment using `definition`, always on.
  explicit ExteriorFuelEquipment(const ExteriorFuelEquipmentDefinition& definition);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_EXTERIORFUELEQUIPMENT_HPP
