#ifndef RORIRUVERU_MODEL_THREEJSPLACEMENT_HPP
#define RORIRUVERU_MODEL_THREEJSPLACEMENT_HPP

// Where a space's (or a shading group's) own coordinates sit in the
// building: its origin, turned clockwise by its relative north. The scene and
// the exchange formats speak in building coordinates.

#include <roriruveru/model/geometry/PlanarSurface.hpp>
#include <roriruveru/core/geometry/Triangulation.hpp>

#include <vector>

namespace vantora::model {

class Space;
class ShadingSurfaceGroup;

struct Placement
{
  double x = 0, y = 0, z = 0, cosine = 1, sine = 0;

  Point3d apply(const PlanarSurface::Vertex& v) const {
    return {x + v.x * cosine + v.y * sine, y - v.x * sine + v.y * cosine, z + v.z};
  }
  std::vector<Point3d> apply(const std::vector<PlanarSurface::Vertex>& vertices) const;
};

Placement placementOf(const Space& space);
// A space's group sits in its space.
Placement placementOf(const ShadingSurfaceGroup& group);
// The placement of any surface, sub-surface, shading or partition surface.
Placement placementOf(const PlanarSurface& surface);

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_THREEJSPLACEMENT_HPP
