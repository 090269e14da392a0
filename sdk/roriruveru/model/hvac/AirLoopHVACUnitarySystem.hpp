#ifndef RORIRUVERU_MODEL_AIRLOOPHVACUNITARYSYSTEM_HPP
#define RORIRUVERU_MODEL_AIRLOOPHVACUNITARYSYSTEM_HPP

// The unitary system: a fan and up to three coils in one air-loop component.
// Every part is optional; the system owns those it has.

#include <roriruveru/model/hvac/StraightComponent.hpp>
#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/generated/AirLoopHVACUnitarySystemAccessors.hpp>

namespace vantora::model {

class AirLoopHVACUnitarySystem : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(AirLoopHVACUnitarySystem, StraightComponent,
                               VT_AirLoopHVAC_UnitarySystem)
  VANTORA_GENERATED_ACCESSORS(AirLoopHVACUnitarySystem)

 public:
  explicit AirLoopHVACUnitarySystem(const Model& model);
  VANTORA_OPTIONAL_PART(supplyFan, SupplyFan, Fan)
  VANTORA_OPTIONAL_PART(heatingCoil, HeatingCoil, HeatingCoil)
  VANTORA_OPTIONAL_PART(coolingCoil, CoolingCoil, CoolingCoil)
  VANTORA_OPTIONAL_PART(supplementalHeatingCoil, SupplementalHeatingCoil, SupplementalHeatingCoil)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_AIRLOOPHVACUNITARYSYSTEM_HPP
