/*
 * Creates a shading surface from its polygon and removes it again if the vertices are refused.
 */
#include <roriruveru/model/geometry/ShadingSurface.hpp>

namespace vantora::model {

ShadingSurface::ShadingSurface(const std::vector<Vertex>& vertices, const Model& model)
  : PlanarSurface(iddObjectType(), model) {
  requireVertices(vertices);
}

}  // namespace vantora::model
