#ifndef RORIRUVERU_MODEL_SUBSURFACE_HPP
#define RORIRUVERU_MODEL_SUBSURFACE_HPP

// A window, door or other opening in a surface, its parent. Its outside
// boundary is its surface's. Its light shelf, if any, leaves with it.

#include <roriruveru/model/geometry/PlanarSurface.hpp>
#include <roriruveru/model/generated/SubSurfaceAccessors.hpp>

namespace vantora::model {

class DaylightingDeviceShelf;

class SubSurface : public PlanarSurface
{
  VANTORA_MODEL_CONCRETE_CLASS(SubSurface, PlanarSurface, VT_SubSurface)
  VANTORA_GENERATED_ACCESSORS(SubSurface)

 public:
  // Facing up it is a Skylight, else a FixedWindow. Throws
  // vantora::Exception for fewer than three vertices.
  SubSurface(const std::vector<Vertex>& vertices, const Model& model);

  // Back to the type its shape gives a new one: Skylight facing up, else
  // FixedWindow. The type is required, so there is no empty state.
  void resetSubSurfaceType();
  bool isSubSurfaceTypeDefaulted() const;

  // The boundary of its surface; empty without a surface.
  std::string outsideBoundaryCondition() const;

  std::optional<SubSurface> adjacentSubSurface() const;
  // Both sub-surfaces point at each other; refused for itself or another model.
  bool setAdjacentSubSurface(SubSurface& other);
  void resetAdjacentSubSurface();

  std::optional<DaylightingDeviceShelf> daylightingDeviceShelf() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SUBSURFACE_HPP
