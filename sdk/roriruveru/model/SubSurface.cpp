/*
 * Creates sub-surfaces such as windows and skylights, and manages their links to a surface, a
 * facing sub-surface, a shading control and a frame. Links are stored as handles in the object's
 * fields. The outside boundary condition is not stored but read from the surface on each call.
 * Adjacency is the one link kept on both sides, so change it through setAdjacentSubSurface and
 * resetAdjacentSubSurface, which update the partners too.
 */
#include <roriruveru/model/SubSurface.hpp>

#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/ShadingControl.hpp>
#include <roriruveru/model/Surface.hpp>
#include <roriruveru/model/WindowPropertyFrameAndDivider.hpp>
#include <roriruveru/utilities/core/Exception.hpp>
#include <roriruveru/utilities/idd/VT_SubSurface_FieldEnums.hpp>

namespace vantora::model {

namespace {
  using F = VT_SubSurfaceFields;
  using Batch = vantora::detail::WorkspaceObject_Impl::EditBatch;
}

SubSurface::SubSurface(const std::vector<Vertex>& vertices, const Model& model)
  : PlanarSurface(iddObjectType(), model) {
  // Stays in scope to the end of the constructor, so it covers both the vertices and the type set
  // after them.
  Batch batch(*getImpl());
  if (!setVertices(vertices)) {
    // The base constructor has already made the object, so it is taken out again before the throw;
    // otherwise a failed construction would leave a sub-surface without vertices in the model.
    remove();
    throw Exception("A sub-surface needs at least three finite vertices");
  }
  const double z = outwardNormal() ? outwardNormal()->z : 0.0;
  // The starting type follows the tilt. A normal pointing straight up has z = 1 and gives
  // Skylight; a vertical pane has z = 0 and gives FixedWindow, as do z = 0.5 exactly, a downward
  // normal and a missing one. It is set only here, so later vertex changes do not update it
  // through this code.
  setString(F::SubSurfaceType, z > 0.5 ? "Skylight" : "FixedWindow");
}

std::string SubSurface::subSurfaceType() const {
  return getString(F::SubSurfaceType, true).value_or(std::string());
}

bool SubSurface::setSubSurfaceType(const std::string& subSurfaceType) {
  // An empty text is refused before it reaches the field, so this setter cannot be used to clear
  // the type.
  return !subSurfaceType.empty() && setString(F::SubSurfaceType, subSurfaceType);
}

std::vector<std::string> SubSurface::validSubSurfaceTypeValues() {
  return fieldKeys(iddObjectType(), F::SubSurfaceType);
}

std::optional<Surface> SubSurface::surface() const {
  return getModelObjectTarget<Surface>(F::SurfaceName);
}

bool SubSurface::setSurface(const Surface& surface) {
  return setPointer(F::SurfaceName, surface.handle());
}

// Taken from the surface, so it changes with it; without a surface the text is empty.
std::string SubSurface::outsideBoundaryCondition() const {
  const auto parent = surface();
  return parent ? parent->outsideBoundaryCondition() : std::string();
}

double SubSurface::multiplier() const {
  // With no number in the field the multiplier is 1.0, so the sub-surface counts once.
  return getDouble(F::Multiplier, true).value_or(1.0);
}

bool SubSurface::setMultiplier(double multiplier) {
  return setDouble(F::Multiplier, multiplier);
}

void SubSurface::resetMultiplier() {
  resetField(F::Multiplier);
}

bool SubSurface::isMultiplierDefaulted() const {
  return isEmpty(F::Multiplier);
}

std::optional<double> SubSurface::viewFactortoGround() const {
  return getDouble(F::ViewFactortoGround, true);
}

bool SubSurface::setViewFactortoGround(double viewFactor) {
  return setDouble(F::ViewFactortoGround, viewFactor);
}

void SubSurface::autocalculateViewFactortoGround() {
  setAutocalculate(F::ViewFactortoGround);
}

bool SubSurface::isViewFactortoGroundAutocalculated() const {
  return isAutocalculated(F::ViewFactortoGround);
}

std::optional<SubSurface> SubSurface::adjacentSubSurface() const {
  return getModelObjectTarget<SubSurface>(F::OutsideBoundaryConditionObject);
}

bool SubSurface::setAdjacentSubSurface(SubSurface& other) {
  // Refuses itself, a removed object and one of another model before anything is changed.
  if (other == *this || !initialized() || !other.initialized() || other.model() != model()) {
    return false;
  }
  Batch batch(*getImpl());
  Batch otherBatch(*other.getImpl());
  // Both former partners are released first, or they would still point at a sub-surface that has
  // moved on. With pairs A-B and C-D, joining A to C clears the links of B and D, then sets A to C
  // and C to A. Joining a pair that already exists clears nothing.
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
  // The partner is looked up before either link is cleared, since the own link is the only way to
  // find it. Without a partner nothing happens.
  if (auto other = adjacentSubSurface()) {
    Batch batch(*getImpl());
    other->resetField(F::OutsideBoundaryConditionObject);
    resetField(F::OutsideBoundaryConditionObject);
  }
}

std::optional<ShadingControl> SubSurface::shadingControl() const {
  return getModelObjectTarget<ShadingControl>(F::ShadingControlName);
}

bool SubSurface::setShadingControl(const ShadingControl& control) {
  return setPointer(F::ShadingControlName, control.handle());
}

void SubSurface::resetShadingControl() {
  resetField(F::ShadingControlName);
}

std::optional<WindowPropertyFrameAndDivider> SubSurface::windowPropertyFrameAndDivider() const {
  return getModelObjectTarget<WindowPropertyFrameAndDivider>(F::FrameandDividerName);
}

bool SubSurface::setWindowPropertyFrameAndDivider(const WindowPropertyFrameAndDivider& frame) {
  return setPointer(F::FrameandDividerName, frame.handle());
}

void SubSurface::resetWindowPropertyFrameAndDivider() {
  resetField(F::FrameandDividerName);
}

}  // namespace vantora::model
