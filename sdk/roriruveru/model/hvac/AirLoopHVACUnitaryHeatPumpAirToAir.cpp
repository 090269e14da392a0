#include <roriruveru/model/AirLoopHVACUnitaryHeatPumpAirToAir.hpp>

#include <roriruveru/model/AirCoils.hpp>
#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/ThermalZone.hpp>
#include <roriruveru/utilities/idd/VT_AirLoopHVAC_UnitaryHeatPump_AirToAir_FieldEnums.hpp>

namespace vantora::model {

namespace {

  using Fields = VT_AirLoopHVAC_UnitaryHeatPump_AirToAirFields;

}  // namespace

AirLoopHVACUnitaryHeatPumpAirToAir::AirLoopHVACUnitaryHeatPumpAirToAir(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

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
