/*
 * Works out where an object's vertices lie in the building by turning its origin and north angle
 * into a Placement, which then maps points. The overloads of placementOf lead from a surface to
 * the space or shading group that carries it.
 */
#include <roriruveru/model/ThreeJSPlacement.hpp>

#include <roriruveru/model/InteriorPartitionSurface.hpp>
#include <roriruveru/model/InteriorPartitionSurfaceGroup.hpp>
#include <roriruveru/model/ShadingSurface.hpp>
#include <roriruveru/model/ShadingSurfaceGroup.hpp>
#include <roriruveru/model/Space.hpp>
#include <roriruveru/model/SubSurface.hpp>
#include <roriruveru/model/Surface.hpp>

#include <cmath>

namespace vantora::model {

namespace {
  template <typename T>
  Placement ownPlacement(const T& object) {
    // The angle is stored in degrees but the cosine and sine need radians: 90 becomes about 1.571,
    // giving a cosine near 0 and a sine of 1.
    const double angle = object.directionofRelativeNorth() * M_PI / 180.0;
    return {object.xOrigin(), object.yOrigin(), object.zOrigin(), std::cos(angle), std::sin(angle)};
  }
}  // namespace

std::vector<Point3d> Placement::apply(const std::vector<PlanarSurface::Vertex>& vertices) const {
  std::vector<Point3d> result;
  result.reserve(vertices.size());
  // Order and count are kept, so indices into the input fit the result too.
  for (const auto& v : vertices) {
    result.push_back(apply(v));
  }
  return result;
}

Placement placementOf(const Space& space) {
  return ownPlacement(space);
}

Placement placementOf(const ShadingSurfaceGroup& group) {
  Placement placement = ownPlacement(group);
  if (const auto space = group.space()) {
    const Placement outer = placementOf(*space);
    placement.x += outer.x;
    placement.y += outer.y;
    placement.z += outer.z;
  }
  return placement;
}

Placement placementOf(const PlanarSurface& surface) {
  // The surface's own space wins; the casts below matter only when it gives none.
  if (auto space = surface.space()) {
    return placementOf(*space);
  }
  if (auto shading = surface.optionalCast<ShadingSurface>()) {
    // A group without a space still places its surfaces, by its own origin and angle.
    if (auto group = shading->shadingSurfaceGroup()) {
      return placementOf(*group);
    }
  }
  if (auto sub = surface.optionalCast<SubSurface>()) {
    if (auto parent = sub->surface(); parent && parent->space()) {
      return placementOf(*parent->space());
    }
  }
  if (auto partition = surface.optionalCast<InteriorPartitionSurface>()) {
    if (auto group = partition->interiorPartitionSurfaceGroup(); group && group->space()) {
      return placementOf(*group->space());
    }
  }
  // Reached when no space or shading group was found; the caller gets a default Placement.
  return {};
}

}  // namespace vantora::model
