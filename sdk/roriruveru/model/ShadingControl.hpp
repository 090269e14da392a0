#ifndef RORIRUVERU_MODEL_SHADINGCONTROL_HPP
#define RORIRUVERU_MODEL_SHADINGCONTROL_HPP

// How and when the shades of windows are deployed.
// Its fields are read through the generic field API until it gets its own
// getters and setters.

#include <roriruveru/model/ResourceObject.hpp>

namespace vantora::model {

class ShadingControl : public ResourceObject
{
  VANTORA_MODEL_CONCRETE_CLASS(ShadingControl, ResourceObject, VT_ShadingControl)

 public:
  explicit ShadingControl(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SHADINGCONTROL_HPP
