/*
 * Reads and writes a space's fields, each addressed by a VT_SpaceFields key. Links to other
 * objects are stored as handles by setPointer and resolved to typed objects when read. The space
 * type and the outdoor air specification are looked up in steps, from the space itself outward,
 * while the matching defaulted queries test only the space's own field. Surfaces have no field
 * here; they are picked out of the children.
 */
#include <roriruveru/model/Space.hpp>

#include <roriruveru/model/Building.hpp>
#include <roriruveru/model/BuildingStory.hpp>
#include <roriruveru/model/DefaultConstructionSet.hpp>
#include <roriruveru/model/DefaultScheduleSet.hpp>
#include <roriruveru/model/DesignSpecificationOutdoorAir.hpp>
#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/SpaceType.hpp>
#include <roriruveru/model/Surface.hpp>
#include <roriruveru/model/ThermalZone.hpp>
#include <roriruveru/utilities/idd/VT_Space_FieldEnums.hpp>

namespace vantora::model {

namespace {
  using F = VT_SpaceFields;
}

Space::Space(const Model& model) : ParentObject(iddObjectType(), model) {}

// The space's own type wins; without one the building's type is used, so the result can be a type
// that this space never had set. SpaceType::spaces() relies on this fallback to count spaces that
// take their type from the building.
std::optional<SpaceType> Space::spaceType() const {
  if (auto own = getModelObjectTarget<SpaceType>(F::SpaceTypeName)) {
    return own;
  }
  // The building is optional: a model without one gives an empty result, and so does a building
  // without a space type.
  if (auto building = model().getOptionalUniqueModelObject<Building>()) {
    return building->spaceType();
  }
  return std::nullopt;
}

// Overrides the building's type for this space alone; resetSpaceType() empties the field and
// brings the fallback back.
bool Space::setSpaceType(const SpaceType& spaceType) {
  return setPointer(F::SpaceTypeName, spaceType.handle());
}

void Space::resetSpaceType() {
  resetField(F::SpaceTypeName);
}

// Tests the field, not the outcome: it is true even when the building has no type either and
// spaceType() returns nothing.
bool Space::isSpaceTypeDefaulted() const {
  return isEmpty(F::SpaceTypeName);
}

// Looks only at the space's own field. Unlike spaceType(), it does not go on to the space type or
// the building, so a caller that wants inherited defaults must walk there itself.
std::optional<DefaultConstructionSet> Space::defaultConstructionSet() const {
  return getModelObjectTarget<DefaultConstructionSet>(F::DefaultConstructionSetName);
}

bool Space::setDefaultConstructionSet(const DefaultConstructionSet& set) {
  return setPointer(F::DefaultConstructionSetName, set.handle());
}

void Space::resetDefaultConstructionSet() {
  resetField(F::DefaultConstructionSetName);
}

std::optional<DefaultScheduleSet> Space::defaultScheduleSet() const {
  return getModelObjectTarget<DefaultScheduleSet>(F::DefaultScheduleSetName);
}

bool Space::setDefaultScheduleSet(const DefaultScheduleSet& set) {
  return setPointer(F::DefaultScheduleSetName, set.handle());
}

void Space::resetDefaultScheduleSet() {
  resetField(F::DefaultScheduleSetName);
}

// Falls back to 0.0 when the field API yields no number, so callers always get a usable angle;
// isDirectionofRelativeNorthDefaulted() tells an unset field from a stored zero.
double Space::directionofRelativeNorth() const {
  return getDouble(F::DirectionofRelativeNorth, true).value_or(0.0);
}

bool Space::setDirectionofRelativeNorth(double degrees) {
  return setDouble(F::DirectionofRelativeNorth, degrees);
}

void Space::resetDirectionofRelativeNorth() {
  resetField(F::DirectionofRelativeNorth);
}

bool Space::isDirectionofRelativeNorthDefaulted() const {
  return isEmpty(F::DirectionofRelativeNorth);
}

// Each origin coordinate has its own field, so setting or resetting x leaves y and z as they were.
// A coordinate with no number reads as 0.0.
double Space::xOrigin() const {
  return getDouble(F::XOrigin, true).value_or(0.0);
}

bool Space::setXOrigin(double x) {
  return setDouble(F::XOrigin, x);
}

void Space::resetXOrigin() {
  resetField(F::XOrigin);
}

bool Space::isXOriginDefaulted() const {
  return isEmpty(F::XOrigin);
}

double Space::yOrigin() const {
  return getDouble(F::YOrigin, true).value_or(0.0);
}

bool Space::setYOrigin(double y) {
  return setDouble(F::YOrigin, y);
}

void Space::resetYOrigin() {
  resetField(F::YOrigin);
}

bool Space::isYOriginDefaulted() const {
  return isEmpty(F::YOrigin);
}

double Space::zOrigin() const {
  return getDouble(F::ZOrigin, true).value_or(0.0);
}

bool Space::setZOrigin(double z) {
  return setDouble(F::ZOrigin, z);
}

void Space::resetZOrigin() {
  resetField(F::ZOrigin);
}

bool Space::isZOriginDefaulted() const {
  return isEmpty(F::ZOrigin);
}

std::optional<BuildingStory> Space::buildingStory() const {
  return getModelObjectTarget<BuildingStory>(F::BuildingStoryName);
}

bool Space::setBuildingStory(const BuildingStory& story) {
  return setPointer(F::BuildingStoryName, story.handle());
}

void Space::resetBuildingStory() {
  resetField(F::BuildingStoryName);
}

std::optional<ThermalZone> Space::thermalZone() const {
  return getModelObjectTarget<ThermalZone>(F::ThermalZoneName);
}

// Only this space's pointer is written. The zone is taken by non-const reference, yet nothing is
// called on it here but handle().
bool Space::setThermalZone(ThermalZone& zone) {
  return setPointer(F::ThermalZoneName, zone.handle());
}

void Space::resetThermalZone() {
  resetField(F::ThermalZoneName);
}

bool Space::partofTotalFloorArea() const {
  return yesNo(F::PartofTotalFloorArea);
}

bool Space::setPartofTotalFloorArea(bool partof) {
  return setYesNo(F::PartofTotalFloorArea, partof);
}

void Space::resetPartofTotalFloorArea() {
  resetField(F::PartofTotalFloorArea);
}

bool Space::isPartofTotalFloorAreaDefaulted() const {
  return isEmpty(F::PartofTotalFloorArea);
}

// Own specification first, then the one of spaceType(), which may itself be the building's. For
// example, a space with neither field set, in a building whose type has specification A, returns
// A. A type without a specification ends the search with an empty result.
std::optional<DesignSpecificationOutdoorAir> Space::designSpecificationOutdoorAir() const {
  if (auto own = getModelObjectTarget<DesignSpecificationOutdoorAir>(F::DesignSpecificationOutdoorAirObjectName)) {
    return own;
  }
  if (auto type = spaceType()) {
    return type->designSpecificationOutdoorAir();
  }
  return std::nullopt;
}

bool Space::setDesignSpecificationOutdoorAir(const DesignSpecificationOutdoorAir& outdoorAir) {
  return setPointer(F::DesignSpecificationOutdoorAirObjectName, outdoorAir.handle());
}

void Space::resetDesignSpecificationOutdoorAir() {
  resetField(F::DesignSpecificationOutdoorAirObjectName);
}

// True whenever the space has no specification of its own, whether or not its space type supplies
// one.
bool Space::isDesignSpecificationOutdoorAirDefaulted() const {
  return isEmpty(F::DesignSpecificationOutdoorAirObjectName);
}

// Filters the children by type, so the result follows the order of children() and is empty for a
// space without surfaces.
std::vector<Surface> Space::surfaces() const {
  std::vector<Surface> result;
  for (auto& child : children()) {
    // Children of other kinds fail the cast and are skipped.
    if (auto surface = child.optionalCast<Surface>()) {
      result.push_back(std::move(*surface));
    }
  }
  return result;
}

}  // namespace vantora::model
