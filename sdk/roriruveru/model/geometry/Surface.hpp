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

  // The outward normal's angle from true north clockwise, in radians in
  // [0, 2 pi): azimuth() turned by its space's relative north and the
  // building's north axis.
  double absoluteAzimuth() const;

  // The area of its windows (fixed and operable) over its gross area; 0 for
  // a surface without area.
  double windowToWallRatio() const;

  // Gives the surface one band of window that covers `ratio` (0 up to, not
  // including, 1) of its gross area: its windows and other openings go, and
  // its doors too unless `keepDoors`, in which case the band is split at
  // each door. The band runs across the surface but for a margin at each
  // side, its sill `sillHeight` metres above the surface's lowest point; a
  // sill within the margin goes up to it, and where the band would not fit
  // below the top, the sill comes down as far as it must. The new windows
  // take the construction that the windows they replace named over most of
  // their area. A ratio of 0 leaves no window. Answers the windows made;
  // refused, with nothing changed and `reason` saying why, for a surface that
  // faces up or down, a ratio or sill out of range, or a band that does not
  // fit.
  std::optional<std::vector<SubSurface>> setWindowToWallRatio(double ratio, double sillHeight, bool keepDoors,
                                                              std::string* reason = nullptr);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SURFACE_HPP
