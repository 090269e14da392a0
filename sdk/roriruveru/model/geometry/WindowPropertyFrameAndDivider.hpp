#ifndef RORIRUVERU_MODEL_WINDOWPROPERTYFRAMEANDDIVIDER_HPP
#define RORIRUVERU_MODEL_WINDOWPROPERTYFRAMEANDDIVIDER_HPP

// The frame and dividers of the windows that name it; windows may share one.

#include <roriruveru/model/core/ResourceObject.hpp>
#include <roriruveru/model/generated/WindowPropertyFrameAndDividerAccessors.hpp>

namespace vantora::model {

class WindowPropertyFrameAndDivider : public ResourceObject
{
  VANTORA_MODEL_CONCRETE_CLASS(WindowPropertyFrameAndDivider, ResourceObject, VT_WindowProperty_FrameAndDivider)
  VANTORA_GENERATED_ACCESSORS(WindowPropertyFrameAndDivider)

 public:
  explicit WindowPropertyFrameAndDivider(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_WINDOWPROPERTYFRAMEANDDIVIDER_HPP
