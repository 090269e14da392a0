#ifndef RORIRUVERU_MODEL_INTERIORPARTITIONSURFACE_HPP
#define RORIRUVERU_MODEL_INTERIORPARTITIONSURFACE_HPP

// A partition inside a space (furniture, an inner wall) that stores heat but
// separates no zones. Its group is its parent.

#include <roriruveru/model/geometry/PlanarSurface.hpp>
#include <roriruveru/model/generated/InteriorPartitionSurfaceAccessors.hpp>

namespace vantora::model {

class InteriorPartitionSurface : public PlanarSurface
{
  VANTORA_MODEL_CONCRETE_CLASS(InteriorPartitionSurface, PlanarSurface, VT_InteriorPartitionSurface)
  VANTORA_GENERATED_ACCESSORS(InteriorPartitionSurface)

 public:
  // Throws vantora::Exception for fewer than three vertices.
  InteriorPartitionSurface(const std::vector<Vertex>& vertices, const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_INTERIORPARTITIONSURFACE_HPP
