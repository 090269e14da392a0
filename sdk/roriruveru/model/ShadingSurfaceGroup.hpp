#ifndef RORIRUVERU_MODEL_SHADINGSURFACEGROUP_HPP
#define RORIRUVERU_MODEL_SHADINGSURFACEGROUP_HPP

// A group of shading surfaces of the site, the building or one space; its
// surfaces leave with it.

#include <roriruveru/model/ParentObject.hpp>
#include <roriruveru/model/generated/ShadingSurfaceGroupAccessors.hpp>
#include <string>

namespace vantora::model {

class ShadingSurfaceGroup : public ParentObject
{
  VANTORA_MODEL_CONCRETE_CLASS(ShadingSurfaceGroup, ParentObject, VT_ShadingSurfaceGroup)
  VANTORA_GENERATED_ACCESSORS(ShadingSurfaceGroup)

 public:
  // A group of the given shading type ("Site", "Building" or "Space").
  ShadingSurfaceGroup(const Model& model, const std::string& shadingSurfaceType = "Building");
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SHADINGSURFACEGROUP_HPP
