/*
 * Makes a surface and keeps its boundary, sun and wind fields consistent, above all when two
 * surfaces face each other. The constructor derives type and boundary from the outward normal. A
 * link between surfaces is a pair of pointers, one on each side, so the methods that make or break
 * it edit both objects and turn a released partner to the outdoors. The plain getters and setters
 * go straight to the object's fields.
 */
#include <roriruveru/model/Surface.hpp>

#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/Space.hpp>
#include <roriruveru/model/SubSurface.hpp>
#include <roriruveru/utilities/core/Exception.hpp>
#include <roriruveru/utilities/core/StringHelpers.hpp>
#include <roriruveru/utilities/idd/VT_Surface_FieldEnums.hpp>

namespace vantora::model {

namespace {

  using F = VT_SurfaceFields;
  using Batch = vantora::detail::WorkspaceObject_Impl::EditBatch;

  // Clears the link of one side only, so a caller breaking a pair must deal with the other side
  // itself. Emptying the two exposure fields undoes the NoSun and NoWind that a link writes and
  // makes them count as defaulted again.
  void faceOutdoors(Surface& surface) {
    surface.setString(F::OutsideBoundaryCondition, "Outdoors");
    surface.resetField(F::OutsideBoundaryConditionObject);
    surface.resetSunExposure();
    surface.resetWindExposure();
  }

}  // namespace

Surface::Surface(const std::vector<Vertex>& vertices, const Model& model) : PlanarSurface(iddObjectType(), model) {
  Batch batch(*getImpl());
  // The object is already in the model by now, so a refused outline has to remove it before
  // throwing, or a surface without vertices would stay behind.
  if (!setVertices(vertices)) {
    remove();
    throw Exception("A surface needs at least three finite vertices");
  }
  // A missing normal counts as 0 and so gives a Wall. With a unit normal, -1 is a Floor, 0 a Wall
  // and 1 a RoofCeiling; exactly 0.5 or -0.5 is still a Wall.
  const double z = outwardNormal() ? outwardNormal()->z : 0.0;
  if (z < -0.5) {
    setString(F::SurfaceType, "Floor");
    setString(F::OutsideBoundaryCondition, "Ground");
    setString(F::SunExposure, "NoSun");
    setString(F::WindExposure, "NoWind");
  } else {
    setString(F::SurfaceType, z > 0.5 ? "RoofCeiling" : "Wall");
    setString(F::OutsideBoundaryCondition, "Outdoors");
  }
}

std::string Surface::surfaceType() const {
  return getString(F::SurfaceType, true).value_or(std::string());
}

bool Surface::setSurfaceType(const std::string& surfaceType) {
  return !surfaceType.empty() && setString(F::SurfaceType, surfaceType);
}

std::vector<std::string> Surface::validSurfaceTypeValues() {
  return fieldKeys(iddObjectType(), F::SurfaceType);
}

std::string Surface::outsideBoundaryCondition() const {
  return getString(F::OutsideBoundaryCondition, true).value_or(std::string());
}

bool Surface::setOutsideBoundaryCondition(const std::string& condition) {
  // "Surface" needs a partner, which this method doesn't get, so it succeeds only when a link
  // already exists and changes nothing. An empty condition fails.
  if (condition.empty() || istringEqual(condition, "Surface")) {
    return istringEqual(condition, "Surface") && adjacentSurface().has_value();
  }
  // Checked before any edit, so that an unknown condition leaves this surface and its partner as
  // they were.
  if (!iddObject().getField(F::OutsideBoundaryCondition)->getKey(condition)) {
    return false;
  }
  Batch batch(*getImpl());
  // Without this the former partner would go on naming this surface as its other side.
  if (auto other = adjacentSurface()) {
    Batch otherBatch(*other->getImpl());
    faceOutdoors(*other);
  }
  resetField(F::OutsideBoundaryConditionObject);
  return setString(F::OutsideBoundaryCondition, condition);
}

std::vector<std::string> Surface::validOutsideBoundaryConditionValues() {
  return fieldKeys(iddObjectType(), F::OutsideBoundaryCondition);
}

std::optional<Surface> Surface::adjacentSurface() const {
  return getModelObjectTarget<Surface>(F::OutsideBoundaryConditionObject);
}

bool Surface::setAdjacentSurface(Surface& other) {
  // Both ends must be live objects of one model, since each will hold the other's handle.
  if (other == *this || !other.initialized() || !initialized() || other.model() != model()) {
    return false;
  }
  const auto space = this->space();
  // Two surfaces of one space can't face each other. Surfaces without a space pass this test.
  if (space && space == other.space()) {
    return false;
  }
  // A file may hold a one-sided link; only a mutual one is already done.
  if (adjacentSurface() == other && other.adjacentSurface() == *this) {
    return true;
  }
  Batch batch(*getImpl());
  Batch otherBatch(*other.getImpl());
  // Each side may have an earlier partner: if A faced C and B faced D, linking A to B turns C and
  // D outdoors first.
  if (auto previous = adjacentSurface()) {
    faceOutdoors(*previous);
  }
  if (auto previous = other.adjacentSurface()) {
    faceOutdoors(*previous);
  }
  // The first pass points this surface at the other, the second points the other back. Both lose
  // sun and wind, as neither faces the outside any more.
  for (Surface* side : {this, &other}) {
    Surface& facing = side == this ? other : *this;
    side->setString(F::OutsideBoundaryCondition, "Surface");
    side->setPointer(F::OutsideBoundaryConditionObject, facing.handle());
    side->setString(F::SunExposure, "NoSun");
    side->setString(F::WindExposure, "NoWind");
  }
  return true;
}

void Surface::resetAdjacentSurface() {
  // Follows this surface's own pointer; when that is empty nothing is edited, even if another
  // surface points here.
  auto other = adjacentSurface();
  if (!other) {
    return;
  }
  Batch batch(*getImpl());
  Batch otherBatch(*other->getImpl());
  faceOutdoors(*other);
  faceOutdoors(*this);
}

std::string Surface::sunExposure() const {
  return getString(F::SunExposure, true).value_or(std::string());
}

bool Surface::setSunExposure(const std::string& exposure) {
  return !exposure.empty() && setString(F::SunExposure, exposure);
}

void Surface::resetSunExposure() {
  resetField(F::SunExposure);
}

bool Surface::isSunExposureDefaulted() const {
  // Defaulted means that the field is empty, which is the state resetSunExposure leaves.
  return isEmpty(F::SunExposure);
}

std::vector<std::string> Surface::validSunExposureValues() {
  return fieldKeys(iddObjectType(), F::SunExposure);
}

std::string Surface::windExposure() const {
  return getString(F::WindExposure, true).value_or(std::string());
}

bool Surface::setWindExposure(const std::string& exposure) {
  return !exposure.empty() && setString(F::WindExposure, exposure);
}

void Surface::resetWindExposure() {
  resetField(F::WindExposure);
}

bool Surface::isWindExposureDefaulted() const {
  return isEmpty(F::WindExposure);
}

std::vector<std::string> Surface::validWindExposureValues() {
  return fieldKeys(iddObjectType(), F::WindExposure);
}

std::optional<double> Surface::viewFactortoGround() const {
  return getDouble(F::ViewFactortoGround, true);
}

bool Surface::setViewFactortoGround(double viewFactor) {
  return setDouble(F::ViewFactortoGround, viewFactor);
}

void Surface::autocalculateViewFactortoGround() {
  setAutocalculate(F::ViewFactortoGround);
}

bool Surface::isViewFactortoGroundAutocalculated() const {
  return isAutocalculated(F::ViewFactortoGround);
}

bool Surface::setSpace(const Space& space) {
  // The surface holds the link to its space; the result tells whether the field took the handle.
  return setPointer(F::SpaceName, space.handle());
}

std::vector<SubSurface> Surface::subSurfaces() const {
  std::vector<SubSurface> result;
  // Children of other types fail the cast and are left out; without sub-surfaces the result is
  // empty.
  for (auto& child : children()) {
    if (auto subSurface = child.optionalCast<SubSurface>()) {
      result.push_back(std::move(*subSurface));
    }
  }
  return result;
}

}  // namespace vantora::model
