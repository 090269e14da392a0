#include <roriruveru/model/translators/ThreeJSPlacement.hpp>

#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/ShadingSurfaceGroup.hpp>
#include <roriruveru/model/geometry/Space.hpp>

#include <cmath>

namespace vantora::model {

namespace {
  template <typename T>
  Placement ownPlacement(const T& object) {
    const double angle = object.directionofRelativeNorth() * M_PI / 180.0;
    return {object.xOrigin(), object.yOrigin(), object.zOrigin(), std::cos(angle), std::sin(angle)};
  }
}  // namespace

std::vector<Point3d> Placement::apply(const std::vector<PlanarSurface::Vertex>& vertices) const {
  std::vector<Point3d> result;
  result.reserve(vertices.size());
  for (const auto& v : vertices) {
    result.push_back(apply(v));
  }
  return result;
}

Placement placementOf(const Space& space) {
  return ownPlacement(space);
}

Placement placementOf(const ShadingSurfaceGroup& group) {
  const Placement own = ownPlacement(group);
  const auto space = group.space();
  if (!space) {
    return own;
  }
  // The group's frame is placed, and turned, inside its space's frame.
  const Placement outer = placementOf(*space);
  const Point3d origin = outer.apply(PlanarSurface::Vertex{own.x, own.y, own.z});
  return {origin.x, origin.y, origin.z, outer.cosine * own.cosine - outer.sine * own.sine,
          outer.sine * own.cosine + outer.cosine * own.sine};
}

Placement placementOf(const PlanarSurface& surface) {
  // Checked first: a shading surface's space is its group's, whose own frame
  // lies in between.
  if (auto shading = surface.optionalCast<ShadingSurface>()) {
    if (auto group = shading->shadingSurfaceGroup()) {
      return placementOf(*group);
    }
    return {};
  }
  // Sub-surfaces and partitions reach their space through their parents.
  if (auto space = surface.space()) {
    return placementOf(*space);
  }
  return {};
}

}  // namespace vantora::model
