#ifndef RORIRUVERU_MODEL_SHADINGCONTROL_HPP
#define RORIRUVERU_MODEL_SHADINGCONTROL_HPP

// How and when the shades or blinds of windows are deployed. Sub-surfaces
// name their control; one control may serve many of them.

#include <roriruveru/model/core/ResourceObject.hpp>
#include <roriruveru/model/generated/ShadingControlAccessors.hpp>

namespace vantora::model {

class SubSurface;

class ShadingControl : public ResourceObject
{
  VANTORA_MODEL_CONCRETE_CLASS(ShadingControl, ResourceObject, VT_ShadingControl)
  VANTORA_GENERATED_ACCESSORS(ShadingControl)

 public:
  // An interior shade, on while its schedule allows.
  explicit ShadingControl(const Model& model);

  // The sub-surface takes this control instead of any other; false for one of
  // another model or a removed one.
  bool addSubSurface(const SubSurface& subSurface);
  // The sub-surfaces it serves, in the order they joined the model.
  std::vector<SubSurface> subSurfaces() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SHADINGCONTROL_HPP
