/*
 * Reads and writes the defaults and standards tags that spaces of one type share, each in a field
 * addressed by a VT_SpaceTypeFields key. Links are stored as handles and resolved on reading, and
 * an unset link or text reads as empty, with no fallback to another object. The type keeps no list
 * of its spaces: spaces() works the set out from the space side on each call.
 */
#include <roriruveru/model/SpaceType.hpp>

#include <roriruveru/model/DefaultConstructionSet.hpp>
#include <roriruveru/model/DefaultScheduleSet.hpp>
#include <roriruveru/model/DesignSpecificationOutdoorAir.hpp>
#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/RenderingColor.hpp>
#include <roriruveru/model/Space.hpp>
#include <roriruveru/utilities/idd/VT_SpaceType_FieldEnums.hpp>

namespace vantora::model {

namespace {
  using F = VT_SpaceTypeFields;
}

SpaceType::SpaceType(const Model& model) : ResourceObject(iddObjectType(), model) {}

std::optional<DefaultConstructionSet> SpaceType::defaultConstructionSet() const {
  return getModelObjectTarget<DefaultConstructionSet>(F::DefaultConstructionSetName);
}

// Stores a link to the set, so several space types can point to the same one; resetting clears the
// link and leaves the set itself alone.
bool SpaceType::setDefaultConstructionSet(const DefaultConstructionSet& set) {
  return setPointer(F::DefaultConstructionSetName, set.handle());
}

void SpaceType::resetDefaultConstructionSet() {
  resetField(F::DefaultConstructionSetName);
}

std::optional<DefaultScheduleSet> SpaceType::defaultScheduleSet() const {
  return getModelObjectTarget<DefaultScheduleSet>(F::DefaultScheduleSetName);
}

bool SpaceType::setDefaultScheduleSet(const DefaultScheduleSet& set) {
  return setPointer(F::DefaultScheduleSetName, set.handle());
}

void SpaceType::resetDefaultScheduleSet() {
  resetField(F::DefaultScheduleSetName);
}

// The colour link lives in the field named GroupRenderingName, the key to use when going through
// the generic field API.
std::optional<RenderingColor> SpaceType::renderingColor() const {
  return getModelObjectTarget<RenderingColor>(F::GroupRenderingName);
}

bool SpaceType::setRenderingColor(const RenderingColor& color) {
  return setPointer(F::GroupRenderingName, color.handle());
}

void SpaceType::resetRenderingColor() {
  resetField(F::GroupRenderingName);
}

// Space::designSpecificationOutdoorAir() falls back to this value, so changing it also changes the
// result for spaces of this type that have no specification of their own.
std::optional<DesignSpecificationOutdoorAir> SpaceType::designSpecificationOutdoorAir() const {
  return getModelObjectTarget<DesignSpecificationOutdoorAir>(F::DesignSpecificationOutdoorAirObjectName);
}

bool SpaceType::setDesignSpecificationOutdoorAir(const DesignSpecificationOutdoorAir& outdoorAir) {
  return setPointer(F::DesignSpecificationOutdoorAirObjectName, outdoorAir.handle());
}

void SpaceType::resetDesignSpecificationOutdoorAir() {
  resetField(F::DesignSpecificationOutdoorAirObjectName);
}

// The three standards texts are independent fields: setting or resetting the template does not
// touch the building type or the standards space type, so a caller that changes one must bring the
// others into line.
std::optional<std::string> SpaceType::standardsTemplate() const {
  return optionalString(F::StandardsTemplate);
}

bool SpaceType::setStandardsTemplate(const std::string& standardsTemplate) {
  return setString(F::StandardsTemplate, standardsTemplate);
}

void SpaceType::resetStandardsTemplate() {
  resetField(F::StandardsTemplate);
}

std::optional<std::string> SpaceType::standardsBuildingType() const {
  return optionalString(F::StandardsBuildingType);
}

bool SpaceType::setStandardsBuildingType(const std::string& buildingType) {
  return setString(F::StandardsBuildingType, buildingType);
}

void SpaceType::resetStandardsBuildingType() {
  resetField(F::StandardsBuildingType);
}

std::optional<std::string> SpaceType::standardsSpaceType() const {
  return optionalString(F::StandardsSpaceType);
}

bool SpaceType::setStandardsSpaceType(const std::string& spaceType) {
  return setString(F::StandardsSpaceType, spaceType);
}

void SpaceType::resetStandardsSpaceType() {
  resetField(F::StandardsSpaceType);
}

// Scans all spaces of the model on each call, so the cost grows with the number of spaces; keep
// the result instead of calling it in a loop.
std::vector<Space> SpaceType::spaces() const {
  std::vector<Space> result;
  for (auto& space : model().getConcreteModelObjects<Space>()) {
    // Compares the resolved type, which includes the building's. If the building has type A, and
    // three spaces have no type, type A and type B, then A gets the first two and B the third. A
    // space that resolves to no type compares unequal and is left out.
    if (space.spaceType() == *this) {
      result.push_back(std::move(space));
    }
  }
  return result;
}

}  // namespace vantora::model
