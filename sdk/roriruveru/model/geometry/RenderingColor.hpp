#ifndef RORIRUVERU_MODEL_RENDERINGCOLOR_HPP
#define RORIRUVERU_MODEL_RENDERINGCOLOR_HPP

// A display colour that stories, space types, zones and constructions share.
// A new colour takes the next of a fixed palette, so neighbours differ.

#include <roriruveru/model/core/ResourceObject.hpp>
#include <roriruveru/model/generated/RenderingColorAccessors.hpp>

namespace vantora::model {

class RenderingColor : public ResourceObject
{
  VANTORA_MODEL_CONCRETE_CLASS(RenderingColor, ResourceObject, VT_RenderingColor)
  VANTORA_GENERATED_ACCESSORS(RenderingColor)

 public:
  explicit RenderingColor(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_RENDERINGCOLOR_HPP
