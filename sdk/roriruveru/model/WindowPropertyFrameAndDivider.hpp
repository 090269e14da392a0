#ifndef RORIRUVERU_MODEL_WINDOWPROPERTYFRAMEANDDIVIDER_HPP
#define RORIRUVERU_MODEL_WINDOWPROPERTYFRAMEANDDIVIDER_HPP

// Frame and divider of windows.
// Its fields are read through the generic field API until it gets its own
// getters and setters.

#include <roriruveru/model/ResourceObject.hpp>

namespace vantora::model {

class WindowPropertyFrameAndDivider : public ResourceObject
{
  VANTORA_MODEL_CONCRETE_CLASS(WindowPropertyFrameAndDivider, ResourceObject, VT_WindowProperty_FrameAndDivider)

 public:
  explicit WindowPropertyFrameAndDivider(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_WINDOWPROPERTYFRAMEANDDIVIDER_HPP
