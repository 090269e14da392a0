/*
 * Links an outdoor air controller to its mechanical ventilation controller through one pointer
 * field. The outdoor air side makes the ventilation controller and stores the pointer; the
 * ventilation side keeps no pointer back and finds its owner by searching for objects that point
 * at it.
 */
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/model/idd/VT_Controller_OutdoorAir_FieldEnums.hpp>

namespace vantora::model {

ControllerOutdoorAir::ControllerOutdoorAir(const Model& model) : ParentObject(iddObjectType(), model) {
  ControllerMechanicalVentilation ventilation(model);
  setPointerTo(VT_Controller_OutdoorAirFields::ControllerMechanicalVentilationName, ventilation);
}

std::string ControllerOutdoorAir::getEconomizerControlType() const {
  // Gives an empty string when the field yields no value.
  return getString(VT_Controller_OutdoorAirFields::EconomizerControlType, true).value_or(std::string());
}

ControllerMechanicalVentilation ControllerOutdoorAir::controllerMechanicalVentilation() const {
  // An unset pointer, or a target of another type, ends in the exception below.
  if (auto ventilation = getModelObjectTarget<ControllerMechanicalVentilation>(
        VT_Controller_OutdoorAirFields::ControllerMechanicalVentilationName)) {
    return *ventilation;
  }
  throw Exception("The outdoor air controller " + nameString() + " has no mechanical ventilation controller");
}

ControllerMechanicalVentilation::ControllerMechanicalVentilation(const Model& model)
  : ModelObject(iddObjectType(), model) {}

std::optional<ControllerOutdoorAir> ControllerMechanicalVentilation::controllerOutdoorAir() const {
  // A ventilation controller made on its own has no source, so the result is empty; with several,
  // the first found is returned.
  auto owners = getModelObjectSources<ControllerOutdoorAir>(ControllerOutdoorAir::iddObjectType());
  return owners.empty() ? std::nullopt : std::optional<ControllerOutdoorAir>(owners.front());
}

}  // namespace vantora::model
