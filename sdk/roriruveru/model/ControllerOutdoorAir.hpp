#ifndef RORIRUVERU_MODEL_CONTROLLEROUTDOORAIR_HPP
#define RORIRUVERU_MODEL_CONTROLLEROUTDOORAIR_HPP

// The controller of an outdoor-air system's dampers.

#include <roriruveru/model/ModelObject.hpp>

namespace vantora::model {

class ControllerOutdoorAir : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(ControllerOutdoorAir, ModelObject, VT_Controller_OutdoorAir)

 public:
  explicit ControllerOutdoorAir(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_CONTROLLEROUTDOORAIR_HPP
