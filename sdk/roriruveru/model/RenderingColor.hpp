#ifndef RORIRUVERU_MODEL_RENDERINGCOLOR_HPP
#define RORIRUVERU_MODEL_RENDERINGCOLOR_HPP

// A display colour that stories, space types, zones and constructions share.
// Its fields are read through the generic field API until it gets its own
// getters and setters.

#include <roriruveru/model/ResourceObject.hpp>

namespace vantora::model {

class RenderingColor : public ResourceObject
{
  VANTORA_MODEL_CONCRETE_CLASS(RenderingColor, ResourceObject, VT_RenderingColor)

 public:
  explicit RenderingColor(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_RENDERINGCOLOR_HPP
