#ifndef RORIRUVERU_MODEL_AIRLOOPHVACUNITARYHEATPUMPAIRTOAIR_HPP
#define RORIRUVERU_MODEL_AIRLOOPHVACUNITARYHEATPUMPAIRTOAIR_HPP

// A packaged air-to-air heat pump on an air loop's supply side: a fan, a DX
// cooling coil, a DX heating coil and a supplemental heater, all its own. It
// reads the thermostat of its controlling zone.

#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/hvac/StraightComponent.hpp>
#include <roriruveru/model/generated/AirLoopHVACUnitaryHeatPumpAirToAirAccessors.hpp>

namespace vantora::model {

class ThermalZone;

class AirLoopHVACUnitaryHeatPumpAirToAir : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(AirLoopHVACUnitaryHeatPumpAirToAir, StraightComponent,
                               VT_AirLoopHVAC_UnitaryHeatPump_AirToAir)
  VANTORA_GENERATED_ACCESSORS(AirLoopHVACUnitaryHeatPumpAirToAir)

 public:
  // With a constant-volume fan, single-speed DX coils and an electric supplemental heater.
  explicit AirLoopHVACUnitaryHeatPumpAirToAir(const Model& model);

  VANTORA_REQUIRED_PART(supplyFan, SupplyFan, Fan)
  VANTORA_REQUIRED_PART(coolingCoil, CoolingCoil, CoolingCoil)
  VANTORA_REQUIRED_PART(heatingCoil, HeatingCoil, HeatingCoil)
  VANTORA_REQUIRED_PART(supplementalHeatingCoil, SupplementalHeatingCoil, SupplementalHeatingCoil)

  std::optional<ThermalZone> controllingZone() const;
  // False, with nothing changed, for a zone of another model.
  bool setControllingZone(const ThermalZone& zone);
  void resetControllingZone();
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_AIRLOOPHVACUNITARYHEATPUMPAIRTOAIR_HPP
