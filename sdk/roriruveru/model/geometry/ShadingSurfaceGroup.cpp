/*
 * Keeps a shading group's type and its space in step. Changing the type to something other than
 * "Space" clears the space, and naming a space sets the type to "Space".
 */
#include <roriruveru/model/geometry/ShadingSurfaceGroup.hpp>

#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/VT_ShadingSurfaceGroup_FieldEnums.hpp>

namespace vantora::model {

using Fields = VT_ShadingSurfaceGroupFields;

ShadingSurfaceGroup::ShadingSurfaceGroup(const Model& model, const std::string& shadingSurfaceType)
  : ParentObject(iddObjectType(), model) {
  requireStartingValues(setShadingSurfaceType(shadingSurfaceType));
}

bool ShadingSurfaceGroup::setShadingSurfaceType(const std::string& shadingSurfaceType) {
  if (shadingSurfaceType.empty() || !setString(Fields::ShadingSurfaceType, shadingSurfaceType)) {
    return false;
  }
  // Cleared only after the new type has been accepted, so a refused type leaves the space in
  // place.
  if (!istringEqual(shadingSurfaceType, "Space")) {
    resetField(Fields::SpaceName);
  }
  return true;
}

bool ShadingSurfaceGroup::setSpace(const Space& space) {
  // The space goes first: if it is refused, the type has not been touched.
  if (!setPointerTo(Fields::SpaceName, space)) {
    return false;
  }
  setString(Fields::ShadingSurfaceType, "Space");
  return true;
}

void ShadingSurfaceGroup::resetSpace() {
  // Leaves the type alone, so a group of type "Space" may name no space afterwards.
  resetField(Fields::SpaceName);
}

std::vector<ShadingSurface> ShadingSurfaceGroup::shadingSurfaces() const {
  return getModelObjectSources<ShadingSurface>(ShadingSurface::iddObjectType());
}

}  // namespace vantora::model
