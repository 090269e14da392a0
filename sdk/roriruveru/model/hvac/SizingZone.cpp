/*
 * Binds a sizing record to one thermal zone by handle, set once in the constructor and resolved on
 * request, with an empty result when no zone is found.
 */
#include <roriruveru/model/hvac/SizingZone.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/idd/VT_Sizing_Zone_FieldEnums.hpp>

namespace vantora::model {

SizingZone::SizingZone(const ThermalZone& zone) : ModelObject(iddObjectType(), zone.model()) {
  setPointer(VT_Sizing_ZoneFields::ZoneName, zone.handle());
}

std::optional<ThermalZone> SizingZone::thermalZone() const {
  return getModelObjectTarget<ThermalZone>(VT_Sizing_ZoneFields::ZoneName);
}

}  // namespace vantora::model
