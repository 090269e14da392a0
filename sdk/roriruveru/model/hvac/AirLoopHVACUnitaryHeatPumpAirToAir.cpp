/*
 * Makes the heat pump with its parts and keeps the link to the zone whose thermostat it reads, a
 * pointer field that may be empty.
 */
#include <roriruveru/model/hvac/AirLoopHVACUnitaryHeatPumpAirToAir.hpp>

#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/idd/VT_AirLoopHVAC_UnitaryHeatPump_AirToAir_FieldEnums.hpp>

namespace vantora::model {

namespace {

  using Fields = VT_AirLoopHVAC_UnitaryHeatPump_AirToAirFields;

}  // namespace

AirLoopHVACUnitaryHeatPumpAirToAir::AirLoopHVACUnitaryHeatPumpAirToAir(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  // Fills in the parts the class declares as required, so a new heat pump needs no further calls
  // to get them.
  detail::makeMissingParts(*this);
}

// Empty while no zone is set, and again after resetControllingZone.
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
