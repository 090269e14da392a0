/*
 * Derives a sub-surface's type from its shape and keeps the link between adjacent sub-surfaces
 * two-sided. The type rests on the outward normal, so the constructor stores the vertices before
 * it asks for one; the reset and the defaulted check use the same rule. The outside boundary is
 * not kept here but read from the parent surface on request.
 */
#include <roriruveru/model/geometry/SubSurface.hpp>

#include <roriruveru/model/geometry/DaylightingDeviceShelf.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/idd/VT_SubSurface_FieldEnums.hpp>

namespace vantora::model {

namespace {
  using F = VT_SubSurfaceFields;
  using Batch = vantora::detail::WorkspaceObject_Impl::EditBatch;

  std::string typeOfShape(const SubSurface& subSurface) {
    // A z of 0.5 means a normal 60 degrees from straight up: an opening in a 45 degree roof has
    // about 0.71 and is a Skylight, one in a vertical wall has 0. Without a normal it is a
    // FixedWindow.
    const auto normal = subSurface.outwardNormal();
    return normal && normal->z > 0.5 ? "Skylight" : "FixedWindow";
  }
}  // namespace

SubSurface::SubSurface(const std::vector<Vertex>& vertices, const Model& model)
  : PlanarSurface(iddObjectType(), model) {
  Batch batch(*getImpl());
  requireVertices(vertices);
  setString(F::SubSurfaceType, typeOfShape(*this));
}

void SubSurface::resetSubSurfaceType() {
  setString(F::SubSurfaceType, typeOfShape(*this));
}

bool SubSurface::isSubSurfaceTypeDefaulted() const {
  // Compares values, so a type set by hand that matches the shape also counts as defaulted.
  return subSurfaceType() == typeOfShape(*this);
}

std::string SubSurface::outsideBoundaryCondition() const {
  const auto parent = surface();
  return parent ? parent->outsideBoundaryCondition() : std::string();
}

std::optional<SubSurface> SubSurface::adjacentSubSurface() const {
  return getModelObjectTarget<SubSurface>(F::OutsideBoundaryConditionObject);
}

bool SubSurface::setAdjacentSubSurface(SubSurface& other) {
  if (other == *this || !initialized() || !other.initialized() || other.model() != model()) {
    return false;
  }
  Batch batch(*getImpl());
  Batch otherBatch(*other.getImpl());
  // Former partners are released first, or they would go on pointing at a sub-surface that no
  // longer points back.
  if (auto previous = adjacentSubSurface(); previous && *previous != other) {
    previous->resetField(F::OutsideBoundaryConditionObject);
  }
  if (auto previous = other.adjacentSubSurface(); previous && *previous != *this) {
    previous->resetField(F::OutsideBoundaryConditionObject);
  }
  return setPointer(F::OutsideBoundaryConditionObject, other.handle())
         && other.setPointer(F::OutsideBoundaryConditionObject, handle());
}

void SubSurface::resetAdjacentSubSurface() {
  if (auto other = adjacentSubSurface()) {
    Batch batch(*getImpl());
    other->resetField(F::OutsideBoundaryConditionObject);
    resetField(F::OutsideBoundaryConditionObject);
  }
}

std::optional<DaylightingDeviceShelf> SubSurface::daylightingDeviceShelf() const {
  auto shelves = childrenOfType<DaylightingDeviceShelf>();
  if (shelves.empty()) {
    return std::nullopt;
  }
  return shelves.front();
}

}  // namespace vantora::model
