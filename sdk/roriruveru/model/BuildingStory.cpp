/*
 * Reads and writes a story's fields and finds the spaces that belong to it. Heights are stored as
 * numbers, while the construction set, schedule set and rendering color are stored as pointers to
 * other model objects. Membership is kept on the space's side: a space points to its story, so
 * spaces() searches backwards from the objects that refer to this one.
 */
#include <roriruveru/model/BuildingStory.hpp>

#include <roriruveru/model/DefaultConstructionSet.hpp>
#include <roriruveru/model/DefaultScheduleSet.hpp>
#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/RenderingColor.hpp>
#include <roriruveru/model/Space.hpp>
#include <roriruveru/utilities/idd/VT_BuildingStory_FieldEnums.hpp>
#include <roriruveru/utilities/idd/VT_Space_FieldEnums.hpp>

namespace vantora::model {

namespace {
  using F = VT_BuildingStoryFields;
}

BuildingStory::BuildingStory(const Model& model) : ModelObject(iddObjectType(), model) {}

// Empty when the field yields no number, so callers must allow for a story without a height.
std::optional<double> BuildingStory::nominalZCoordinate() const {
  return getDouble(F::NominalZCoordinate);
}

bool BuildingStory::setNominalZCoordinate(double z) {
  return setDouble(F::NominalZCoordinate, z);
}

void BuildingStory::resetNominalZCoordinate() {
  resetField(F::NominalZCoordinate);
}

std::optional<double> BuildingStory::nominalFloortoFloorHeight() const {
  return getDouble(F::NominalFloortoFloorHeight);
}

bool BuildingStory::setNominalFloortoFloorHeight(double height) {
  return setDouble(F::NominalFloortoFloorHeight, height);
}

void BuildingStory::resetNominalFloortoFloorHeight() {
  resetField(F::NominalFloortoFloorHeight);
}

std::optional<double> BuildingStory::nominalFloortoCeilingHeight() const {
  return getDouble(F::NominalFloortoCeilingHeight);
}

bool BuildingStory::setNominalFloortoCeilingHeight(double height) {
  return setDouble(F::NominalFloortoCeilingHeight, height);
}

void BuildingStory::resetNominalFloortoCeilingHeight() {
  resetField(F::NominalFloortoCeilingHeight);
}

// Follows the stored pointer to an object of the requested class; the result is empty when there
// is none.
std::optional<DefaultConstructionSet> BuildingStory::defaultConstructionSet() const {
  return getModelObjectTarget<DefaultConstructionSet>(F::DefaultConstructionSetName);
}

// Stores the set's handle, so the story refers to the set and holds no copy of its contents.
bool BuildingStory::setDefaultConstructionSet(const DefaultConstructionSet& set) {
  return setPointer(F::DefaultConstructionSetName, set.handle());
}

void BuildingStory::resetDefaultConstructionSet() {
  resetField(F::DefaultConstructionSetName);
}

std::optional<DefaultScheduleSet> BuildingStory::defaultScheduleSet() const {
  return getModelObjectTarget<DefaultScheduleSet>(F::DefaultScheduleSetName);
}

bool BuildingStory::setDefaultScheduleSet(const DefaultScheduleSet& set) {
  return setPointer(F::DefaultScheduleSetName, set.handle());
}

void BuildingStory::resetDefaultScheduleSet() {
  resetField(F::DefaultScheduleSetName);
}

// The color is kept in the field called GroupRenderingName, which the setter and the reset use as
// well.
std::optional<RenderingColor> BuildingStory::renderingColor() const {
  return getModelObjectTarget<RenderingColor>(F::GroupRenderingName);
}

bool BuildingStory::setRenderingColor(const RenderingColor& color) {
  return setPointer(F::GroupRenderingName, color.handle());
}

void BuildingStory::resetRenderingColor() {
  resetField(F::GroupRenderingName);
}

std::vector<Space> BuildingStory::spaces() const {
  std::vector<Space> result;
  // Starts from the spaces that refer to this story and not from the whole model. The reference is
  // not const, so that a match can be moved out below.
  for (auto& space : getModelObjectSources<Space>(Space::iddObjectType())) {
    // A space counts only if its story field leads here; a reference from some other field is not
    // enough.
    if (space.getTarget(VT_SpaceFields::BuildingStoryName) == *this) {
      result.push_back(std::move(space));
    }
  }
  return result;
}

}  // namespace vantora::model
