/*
 * Builds a unitary heat pump together with its parts: a fan, a DX cooling coil, a DX heating coil
 * and an electric supplemental coil. The constructor adds the parts to the model and stores
 * pointers to them in the unit's fields, and the getters follow those pointers. The controlling
 * zone is not set at construction and has to be chosen by the caller.
 */
#include <roriruveru/model/AirLoopHVACUnitaryHeatPumpAirToAir.hpp>

#include <roriruveru/model/AirCoils.hpp>
#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/ThermalZone.hpp>
#include <roriruveru/utilities/idd/VT_AirLoopHVAC_UnitaryHeatPump_AirToAir_FieldEnums.hpp>

namespace vantora::model {

namespace {

  using Fields = VT_AirLoopHVAC_UnitaryHeatPump_AirToAirFields;

  // Adds one object of the given type to the model. The DX defaults call is made for whatever type
  // is passed, so the fan and the electric coil go through it too.
  ModelObject made(const Model& model, IddObjectType::domain type) {
    auto workspace = Model(model);
    auto part = workspace.addObject(IdfObject(IddObjectType(type)))->cast<ModelObject>();
    detail::giveDXCoilDefaults(part);
    return part;
  }

}  // namespace

AirLoopHVACUnitaryHeatPumpAirToAir::AirLoopHVACUnitaryHeatPumpAirToAir(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  // The base constructor has already created this object, so its fields can take pointers here.
  setPointerTo(Fields::SupplyFanName, made(model, IddObjectType::VT_Fan_ConstantVolume));
  setPointerTo(Fields::CoolingCoilName, made(model, IddObjectType::VT_Coil_Cooling_DX_SingleSpeed));
  setPointerTo(Fields::HeatingCoilName, made(model, IddObjectType::VT_Coil_Heating_DX_SingleSpeed));
  setPointerTo(Fields::SupplementalHeatingCoilName, made(model, IddObjectType::VT_Coil_Heating_Electric));
}

std::optional<HVACComponent> AirLoopHVACUnitaryHeatPumpAirToAir::supplyFan() const {
  return getModelObjectTarget<HVACComponent>(Fields::SupplyFanName);
}

std::optional<HVACComponent> AirLoopHVACUnitaryHeatPumpAirToAir::coolingCoil() const {
  return getModelObjectTarget<HVACComponent>(Fields::CoolingCoilName);
}

std::optional<HVACComponent> AirLoopHVACUnitaryHeatPumpAirToAir::heatingCoil() const {
  return getModelObjectTarget<HVACComponent>(Fields::HeatingCoilName);
}

std::optional<HVACComponent> AirLoopHVACUnitaryHeatPumpAirToAir::supplementalHeatingCoil() const {
  return getModelObjectTarget<HVACComponent>(Fields::SupplementalHeatingCoilName);
}

// Empty until setControllingZone() has stored a zone, and again after a reset.
std::optional<ThermalZone> AirLoopHVACUnitaryHeatPumpAirToAir::controllingZone() const {
  return getModelObjectTarget<ThermalZone>(Fields::ControllingZoneorThermostatLocation);
}

bool AirLoopHVACUnitaryHeatPumpAirToAir::setControllingZone(const ThermalZone& zone) {
  return setPointerTo(Fields::ControllingZoneorThermostatLocation, zone);
}

void AirLoopHVACUnitaryHeatPumpAirToAir::resetControllingZone() {
  resetField(Fields::ControllingZoneorThermostatLocation);
}

}  // namespace vantora::model
