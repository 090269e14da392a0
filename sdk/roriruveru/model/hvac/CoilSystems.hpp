/*
 * Models a cooling coil wrapped by a heat exchanger as one component that holds both. The water
 * and DX systems have the same shape, and their constructors fill in the required parts, so a
 * caller can read coolingCoil and heatExchanger straight after construction. The heat exchanger
 * class can also be made alone, without a system around it.
 */
#ifndef RORIRUVERU_MODEL_COILSYSTEMS_HPP
#define RORIRUVERU_MODEL_COILSYSTEMS_HPP

// Heat-exchanger-assisted cooling coil systems, which own their cooling coil
// and air-to-air heat exchanger, and that heat exchanger on its own.

#include <roriruveru/model/hvac/AirToAirComponent.hpp>
#include <roriruveru/model/hvac/HVACComponent.hpp>
#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/generated/CoilSystemCoolingWaterHeatExchangerAssistedAccessors.hpp>
#include <roriruveru/model/generated/CoilSystemCoolingDXHeatExchangerAssistedAccessors.hpp>
#include <roriruveru/model/generated/HeatExchangerAirToAirSensibleAndLatentAccessors.hpp>

namespace vantora::model {

class CoilSystemCoolingWaterHeatExchangerAssisted : public HVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilSystemCoolingWaterHeatExchangerAssisted, HVACComponent,
                               VT_CoilSystem_Cooling_Water_HeatExchangerAssisted)
  VANTORA_GENERATED_ACCESSORS(CoilSystemCoolingWaterHeatExchangerAssisted)

 public:
  explicit CoilSystemCoolingWaterHeatExchangerAssisted(const Model& model);
  // Both parts are required, not optional: the constructor makes whichever is missing, and any new
  // required part has to be covered by that step too.
  VANTORA_REQUIRED_PART(coolingCoil, CoolingCoil, CoolingCoil)
  VANTORA_REQUIRED_PART(heatExchanger, HeatExchanger, HeatExchanger)
};

// Unrelated by type to the water system despite the matching parts, so code serving both must
// handle each.
class CoilSystemCoolingDXHeatExchangerAssisted : public HVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilSystemCoolingDXHeatExchangerAssisted, HVACComponent,
                               VT_CoilSystem_Cooling_DX_HeatExchangerAssisted)
  VANTORA_GENERATED_ACCESSORS(CoilSystemCoolingDXHeatExchangerAssisted)

 public:
  explicit CoilSystemCoolingDXHeatExchangerAssisted(const Model& model);
  VANTORA_REQUIRED_PART(coolingCoil, CoolingCoil, CoolingCoil)
  VANTORA_REQUIRED_PART(heatExchanger, HeatExchanger, HeatExchanger)
};

// Derives from AirToAirComponent, unlike the two systems, so a system cannot be passed where an
// air-to-air component is wanted.
class HeatExchangerAirToAirSensibleAndLatent : public AirToAirComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(HeatExchangerAirToAirSensibleAndLatent, AirToAirComponent,
                               VT_HeatExchanger_AirToAir_SensibleAndLatent)
  VANTORA_GENERATED_ACCESSORS(HeatExchangerAirToAirSensibleAndLatent)

 public:
  explicit HeatExchangerAirToAirSensibleAndLatent(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_COILSYSTEMS_HPP
