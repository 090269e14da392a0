#include <roriruveru/model/geometry/Surface.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/VT_Surface_FieldEnums.hpp>

namespace vantora::model {

namespace {

  using F = VT_SurfaceFields;
  using Batch = vantora::detail::WorkspaceObject_Impl::EditBatch;

  void faceOutdoors(Surface& surface) {
    surface.setString(F::OutsideBoundaryCondition, "Outdoors");
    surface.resetField(F::OutsideBoundaryConditionObject);
    surface.resetSunExposure();
    surface.resetWindExposure();
  }

}  // namespace

Surface::Surface(const std::vector<Vertex>& vertices, const Model& model) : PlanarSurface(iddObjectType(), model) {
  Batch batch(*getImpl());
  requireVertices(vertices);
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

bool Surface::setOutsideBoundaryCondition(const std::string& condition) {
  if (condition.empty() || istringEqual(condition, "Surface")) {
    return istringEqual(condition, "Surface") && adjacentSurface().has_value();
  }
  if (!iddObject().getField(F::OutsideBoundaryCondition)->getKey(condition)) {
    return false;
  }
  Batch batch(*getImpl());
  if (auto other = adjacentSurface()) {
    Batch otherBatch(*other->getImpl());
    faceOutdoors(*other);
  }
  resetField(F::OutsideBoundaryConditionObject);
  return setString(F::OutsideBoundaryCondition, condition);
}

std::optional<Surface> Surface::adjacentSurface() const {
  return getModelObjectTarget<Surface>(F::OutsideBoundaryConditionObject);
}

bool Surface::setAdjacentSurface(Surface& other) {
  if (other == *this || !other.initialized() || !initialized() || other.model() != model()) {
    return false;
  }
  const auto space = this->space();
  if (space && space == other.space()) {
    return false;
  }
  // A file may hold a one-sided link; only a mutual one is already done.
  if (adjacentSurface() == other && other.adjacentSurface() == *this) {
    return true;
  }
  Batch batch(*getImpl());
  Batch otherBatch(*other.getImpl());
  if (auto previous = adjacentSurface()) {
    faceOutdoors(*previous);
  }
  if (auto previous = other.adjacentSurface()) {
    faceOutdoors(*previous);
  }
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
  auto other = adjacentSurface();
  if (!other) {
    return;
  }
  Batch batch(*getImpl());
  Batch otherBatch(*other->getImpl());
  faceOutdoors(*other);
  faceOutdoors(*this);
}

std::vector<SubSurface> Surface::subSurfaces() const {
  return childrenOfType<SubSurface>();
}

}  // namespace vantora::model
