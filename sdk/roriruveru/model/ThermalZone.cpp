#include <roriruveru/model/ThermalZone.hpp>

#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/RenderingColor.hpp>
#include <roriruveru/model/Space.hpp>
#include <roriruveru/utilities/idd/VT_Space_FieldEnums.hpp>
#include <roriruveru/utilities/idd/VT_ThermalZone_FieldEnums.hpp>

namespace vantora::model {

namespace {
  using F = VT_ThermalZoneFields;
}

ThermalZone::ThermalZone(const Model& model) : ParentObject(iddObjectType(), model) {}

int ThermalZone::multiplier() const {
  return getInt(F::Multiplier, true).value_or(1);
}

bool ThermalZone::setMultiplier(int multiplier) {
  return setInt(F::Multiplier, multiplier);
}

void ThermalZone::resetMultiplier() {
  resetField(F::Multiplier);
}

bool ThermalZone::isMultiplierDefaulted() const {
  return isEmpty(F::Multiplier);
}

std::optional<double> ThermalZone::ceilingHeight() const {
  return getDouble(F::CeilingHeight, true);
}

bool ThermalZone::setCeilingHeight(double height) {
  return setDouble(F::CeilingHeight, height);
}

void ThermalZone::autocalculateCeilingHeight() {
  setAutocalculate(F::CeilingHeight);
}

bool ThermalZone::isCeilingHeightAutocalculated() const {
  return isAutocalculated(F::CeilingHeight);
}

std::optional<double> ThermalZone::volume() const {
  return getDouble(F::Volume, true);
}

bool ThermalZone::setVolume(double volume) {
  return setDouble(F::Volume, volume);
}

void ThermalZone::autocalculateVolume() {
  setAutocalculate(F::Volume);
}

bool ThermalZone::isVolumeAutocalculated() const {
  return isAutocalculated(F::Volume);
}

std::optional<double> ThermalZone::floorArea() const {
  return getDouble(F::FloorArea, true);
}

bool ThermalZone::setFloorArea(double area) {
  return setDouble(F::FloorArea, area);
}

void ThermalZone::autocalculateFloorArea() {
  setAutocalculate(F::FloorArea);
}

bool ThermalZone::isFloorAreaAutocalculated() const {
  return isAutocalculated(F::FloorArea);
}

std::optional<std::string> ThermalZone::zoneInsideConvectionAlgorithm() const {
  return optionalString(F::ZoneInsideConvectionAlgorithm);
}

bool ThermalZone::setZoneInsideConvectionAlgorithm(const std::string& algorithm) {
  return !algorithm.empty() && setString(F::ZoneInsideConvectionAlgorithm, algorithm);
}

void ThermalZone::resetZoneInsideConvectionAlgorithm() {
  resetField(F::ZoneInsideConvectionAlgorithm);
}

std::vector<std::string> ThermalZone::validZoneInsideConvectionAlgorithmValues() {
  return fieldKeys(iddObjectType(), F::ZoneInsideConvectionAlgorithm);
}

std::optional<std::string> ThermalZone::zoneOutsideConvectionAlgorithm() const {
  return optionalString(F::ZoneOutsideConvectionAlgorithm);
}

bool ThermalZone::setZoneOutsideConvectionAlgorithm(const std::string& algorithm) {
  return !algorithm.empty() && setString(F::ZoneOutsideConvectionAlgorithm, algorithm);
}

void ThermalZone::resetZoneOutsideConvectionAlgorithm() {
  resetField(F::ZoneOutsideConvectionAlgorithm);
}

std::vector<std::string> ThermalZone::validZoneOutsideConvectionAlgorithmValues() {
  return fieldKeys(iddObjectType(), F::ZoneOutsideConvectionAlgorithm);
}

double ThermalZone::fractionofZoneControlledbyPrimaryDaylightingControl() const {
  return getDouble(F::FractionofZoneControlledbyPrimaryDaylightingControl, true).value_or(0.0);
}

bool ThermalZone::setFractionofZoneControlledbyPrimaryDaylightingControl(double fraction) {
  return setDouble(F::FractionofZoneControlledbyPrimaryDaylightingControl, fraction);
}

double ThermalZone::fractionofZoneControlledbySecondaryDaylightingControl() const {
  return getDouble(F::FractionofZoneControlledbySecondaryDaylightingControl, true).value_or(0.0);
}

bool ThermalZone::setFractionofZoneControlledbySecondaryDaylightingControl(double fraction) {
  return setDouble(F::FractionofZoneControlledbySecondaryDaylightingControl, fraction);
}

std::optional<RenderingColor> ThermalZone::renderingColor() const {
  return getModelObjectTarget<RenderingColor>(F::GroupRenderingName);
}

bool ThermalZone::setRenderingColor(const RenderingColor& color) {
  return setPointer(F::GroupRenderingName, color.handle());
}

void ThermalZone::resetRenderingColor() {
  resetField(F::GroupRenderingName);
}

bool ThermalZone::useIdealAirLoads() const {
  return yesNo(F::UseIdealAirLoads);
}

bool ThermalZone::setUseIdealAirLoads(bool useIdealAirLoads) {
  return setYesNo(F::UseIdealAirLoads, useIdealAirLoads);
}

std::vector<Space> ThermalZone::spaces() const {
  std::vector<Space> result;
  for (auto& space : getModelObjectSources<Space>(Space::iddObjectType())) {
    if (space.getTarget(VT_SpaceFields::ThermalZoneName) == *this) {
      result.push_back(std::move(space));
    }
  }
  return result;
}

}  // namespace vantora::model
