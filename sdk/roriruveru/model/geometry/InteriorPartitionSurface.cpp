/*
 * Creates an interior partition from its polygon; refused vertices take the new object out of the
 * model again.
 */
#include <roriruveru/model/geometry/InteriorPartitionSurface.hpp>

namespace vantora::model {

InteriorPartitionSurface::InteriorPartitionSurface(const std::vector<Vertex>& vertices, const Model& model)
  : PlanarSurface(iddObjectType(), model) {
  requireVertices(vertices);
}

}  // namespace vantora::model
