/*
 * Declares three air loop components that differ in their IDD type and in the parts they must
 * have. The accessor and part macros supply most of each class, leaving only the constructor to be
 * written by hand. As straight components they have one air path, and their neighbours on it are
 * found through the inherited inlet and outlet lookups.
 */
#ifndef RORIRUVERU_MODEL_UNITARYHVAC_HPP
#define RORIRUVERU_MODEL_UNITARYHVAC_HPP

// The packaged unitary systems of an air loop's supply side besides the
// unitary system: cooling-only, multi-speed heat pump and changeover-bypass.
// Each owns its fan and coils; its constructor makes those it always has.

#include <roriruveru/model/hvac/StraightComponent.hpp>
#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/generated/AirLoopHVACUnitaryCoolOnlyAccessors.hpp>
#include <roriruveru/model/generated/AirLoopHVACUnitaryHeatPumpAirToAirMultiSpeedAccessors.hpp>
#include <roriruveru/model/generated/AirLoopHVACUnitaryHeatCoolVAVChangeoverBypassAccessors.hpp>

namespace vantora::model {

// Heating is optional here, unlike in the two types below, so code handling all three must allow
// for a unit with no heating coil.
class AirLoopHVACUnitaryCoolOnly : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(AirLoopHVACUnitaryCoolOnly, StraightComponent,
                               VT_AirLoopHVAC_UnitaryCoolOnly)
  VANTORA_GENERATED_ACCESSORS(AirLoopHVACUnitaryCoolOnly)

 public:
  // Explicit, because constructing one adds a unit to the model, which must not happen through a
  // silent conversion from Model.
  explicit AirLoopHVACUnitaryCoolOnly(const Model& model);
  VANTORA_REQUIRED_PART(supplyFan, SupplyFan, Fan)
  VANTORA_REQUIRED_PART(coolingCoil, CoolingCoil, CoolingCoil)
  VANTORA_OPTIONAL_PART(heatingCoil, HeatingCoil, HeatingCoil)
};

// Requires four parts: a supplemental heating coil comes on top of the main one, under a part name
// of its own, so the two stay distinct.
class AirLoopHVACUnitaryHeatPumpAirToAirMultiSpeed : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(AirLoopHVACUnitaryHeatPumpAirToAirMultiSpeed, StraightComponent,
                               VT_AirLoopHVAC_UnitaryHeatPump_AirToAir_MultiSpeed)
  VANTORA_GENERATED_ACCESSORS(AirLoopHVACUnitaryHeatPumpAirToAirMultiSpeed)

 public:
  explicit AirLoopHVACUnitaryHeatPumpAirToAirMultiSpeed(const Model& model);
  VANTORA_REQUIRED_PART(supplyFan, SupplyFan, Fan)
  VANTORA_REQUIRED_PART(coolingCoil, CoolingCoil, CoolingCoil)
  VANTORA_REQUIRED_PART(heatingCoil, HeatingCoil, HeatingCoil)
  VANTORA_REQUIRED_PART(supplementalHeatingCoil, SupplementalHeatingCoil, SupplementalHeatingCoil)
};

// Requires both a cooling and a heating coil, but has no supplemental one.
class AirLoopHVACUnitaryHeatCoolVAVChangeoverBypass : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(AirLoopHVACUnitaryHeatCoolVAVChangeoverBypass, StraightComponent,
                               VT_AirLoopHVAC_UnitaryHeatCool_VAVChangeoverBypass)
  VANTORA_GENERATED_ACCESSORS(AirLoopHVACUnitaryHeatCoolVAVChangeoverBypass)

 public:
  explicit AirLoopHVACUnitaryHeatCoolVAVChangeoverBypass(const Model& model);
  VANTORA_REQUIRED_PART(supplyFan, SupplyFan, Fan)
  VANTORA_REQUIRED_PART(coolingCoil, CoolingCoil, CoolingCoil)
  VANTORA_REQUIRED_PART(heatingCoil, HeatingCoil, HeatingCoil)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_UNITARYHVAC_HPP
