#ifndef RORIRUVERU_MODEL_SHADINGSURFACEGROUP_HPP
#define RORIRUVERU_MODEL_SHADINGSURFACEGROUP_HPP

// A group of shading surfaces of the site, the building or one space; its
// surfaces leave with it, and a space's groups leave with the space. Only a
// group of type "Space" names a space.

#include <roriruveru/model/core/ParentObject.hpp>
#include <roriruveru/model/generated/ShadingSurfaceGroupAccessors.hpp>

#include <string>
#include <vector>

namespace vantora::model {

class ShadingSurface;

class ShadingSurfaceGroup : public ParentObject
{
  VANTORA_MODEL_CONCRETE_CLASS(ShadingSurfaceGroup, ParentObject, VT_ShadingSurfaceGroup)
  VANTORA_GENERATED_ACCESSORS(ShadingSurfaceGroup)

 public:
  // A group of the given shading type ("Site", "Building" or "Space").
  ShadingSurfaceGroup(const Model& model, const std::string& shadingSurfaceType = "Building");

  // "Site" and "Building" let go of the group's space. False, with nothing
  // changed, for a text that is no type.
  bool setShadingSurfaceType(const std::string& shadingSurfaceType);
  // Makes the group a space's group (type "Space").
  bool setSpace(const Space& space);
  void resetSpace();

  // The group's surfaces, in the order they joined the model.
  std::vector<ShadingSurface> shadingSurfaces() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SHADINGSURFACEGROUP_HPP
