#ifndef RORIRUVERU_MODEL_SHADINGSURFACE_HPP
#define RORIRUVERU_MODEL_SHADINGSURFACE_HPP

// A shading surface (overhang, fin, neighbouring building). Its group is its
// parent; its construction defaults by the group's shading type.

#include <roriruveru/model/geometry/PlanarSurface.hpp>
#include <roriruveru/model/generated/ShadingSurfaceAccessors.hpp>

namespace vantora::model {

class ShadingSurface : public PlanarSurface
{
  VANTORA_MODEL_CONCRETE_CLASS(ShadingSurface, PlanarSurface, VT_ShadingSurface)
  VANTORA_GENERATED_ACCESSORS(ShadingSurface)

 public:
  // Throws vantora::Exception for fewer than three vertices.
  ShadingSurface(const std::vector<Vertex>& vertices, const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SHADINGSURFACE_HPP
