#ifndef RORIRUVERU_MODEL_DEFAULTSURFACECONSTRUCTIONS_HPP
#define RORIRUVERU_MODEL_DEFAULTSURFACECONSTRUCTIONS_HPP

// The floor, wall and roof constructions that one kind of surface (exterior,
// interior or ground contact) takes from a construction set. Sets may share it.

#include <roriruveru/model/core/ResourceObject.hpp>
#include <roriruveru/model/generated/DefaultSurfaceConstructionsAccessors.hpp>

namespace vantora::model {

class DefaultSurfaceConstructions : public ResourceObject
{
  VANTORA_MODEL_CONCRETE_CLASS(DefaultSurfaceConstructions, ResourceObject, VT_DefaultSurfaceConstructions)
  VANTORA_GENERATED_ACCESSORS(DefaultSurfaceConstructions)

 public:
  explicit DefaultSurfaceConstructions(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_DEFAULTSURFACECONSTRUCTIONS_HPP
