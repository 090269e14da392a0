#ifndef RORIRUVERU_MODEL_DEFAULTSUBSURFACECONSTRUCTIONS_HPP
#define RORIRUVERU_MODEL_DEFAULTSUBSURFACECONSTRUCTIONS_HPP

// The window, door and skylight constructions that exterior or interior
// sub-surfaces take from a construction set. Sets may share it.

#include <roriruveru/model/core/ResourceObject.hpp>
#include <roriruveru/model/generated/DefaultSubSurfaceConstructionsAccessors.hpp>

namespace vantora::model {

class DefaultSubSurfaceConstructions : public ResourceObject
{
  VANTORA_MODEL_CONCRETE_CLASS(DefaultSubSurfaceConstructions, ResourceObject, VT_DefaultSubSurfaceConstructions)
  VANTORA_GENERATED_ACCESSORS(DefaultSubSurfaceConstructions)

 public:
  explicit DefaultSubSurfaceConstructions(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_DEFAULTSUBSURFACECONSTRUCTIONS_HPP
