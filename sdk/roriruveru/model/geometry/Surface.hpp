#ifndef RORIRUVERU_MODEL_SURFACE_HPP
#define RORIRUVERU_MODEL_SURFACE_HPP

// A heat transfer surface of a space (floor, wall or roof). Its space is its
// parent; its sub-surfaces are its children and leave with it.

#include <roriruveru/model/geometry/PlanarSurface.hpp>
#include <roriruveru/model/generated/SurfaceAccessors.hpp>

namespace vantora::model {

class SubSurface;

class Surface : public PlanarSurface
{
  VANTORA_MODEL_CONCRETE_CLASS(Surface, PlanarSurface, VT_Surface)
  VANTORA_GENERATED_ACCESSORS(Surface)

 public:
  // The type follows the normal (down: Floor on the Ground, up: RoofCeiling,
  // else Wall); the others face Outdoors. Throws vantora::Exception for fewer
  // than three vertices.
  Surface(const std::vector<Vertex>& vertices, const Model& model);

  // Any value but "Surface" also ends an adjacency; "Surface" itself is set
  // through setAdjacentSurface.
  bool setOutsideBoundaryCondition(const std::string& condition);

  std::optional<Surface> adjacentSurface() const;
  // Makes both surfaces face each other (boundary "Surface", no sun, no wind).
  // Refused for the surface itself, one of the same space, or of another model.
  bool setAdjacentSurface(Surface& other);
  // Ends the adjacency on both sides; both face Outdoors again.
  void resetAdjacentSurface();

  std::vector<SubSurface> subSurfaces() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SURFACE_HPP
