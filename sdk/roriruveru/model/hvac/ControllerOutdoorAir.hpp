#ifndef RORIRUVERU_MODEL_CONTROLLEROUTDOORAIR_HPP
#define RORIRUVERU_MODEL_CONTROLLEROUTDOORAIR_HPP

// The controller of an outdoor-air system's dampers, and the mechanical
// ventilation controller it owns: made with it, cloned and removed with it.

#include <roriruveru/model/core/ParentObject.hpp>
#include <roriruveru/model/generated/ControllerMechanicalVentilationAccessors.hpp>
#include <roriruveru/model/generated/ControllerOutdoorAirAccessors.hpp>

namespace vantora::model {

class ControllerMechanicalVentilation;

class ControllerOutdoorAir : public ParentObject
{
  VANTORA_MODEL_CONCRETE_CLASS(ControllerOutdoorAir, ParentObject, VT_Controller_OutdoorAir)
  VANTORA_GENERATED_ACCESSORS(ControllerOutdoorAir)

 public:
  explicit ControllerOutdoorAir(const Model& model);
  std::string getEconomizerControlType() const;
  // Throws vantora::Exception only for a controller made field by field.
  ControllerMechanicalVentilation controllerMechanicalVentilation() const;
};

class ControllerMechanicalVentilation : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(ControllerMechanicalVentilation, ModelObject, VT_Controller_MechanicalVentilation)
  VANTORA_GENERATED_ACCESSORS(ControllerMechanicalVentilation)

 public:
  explicit ControllerMechanicalVentilation(const Model& model);
  std::optional<ControllerOutdoorAir> controllerOutdoorAir() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_CONTROLLEROUTDOORAIR_HPP
