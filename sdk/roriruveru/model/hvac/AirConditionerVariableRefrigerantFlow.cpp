/*
 * Keeps the link between a VRF outdoor unit and its zone terminals, which is stored in one pointer
 * field on the terminal. The outdoor unit holds no list: terminals() looks the link up backwards,
 * vrfSystem() reads it forwards, and addTerminal() and removeTerminal() write it. The constructors
 * complete new objects with curves or parts, and a separate pass settles loaded terminals that
 * have both an air loop and a zone.
 */
#include <roriruveru/model/hvac/AirConditionerVariableRefrigerantFlow.hpp>

#include <roriruveru/model/hvac/Loop.hpp>
#include <roriruveru/model/hvac/StandardCurves.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/refrigeration/RefrigerationSystem.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/idd/VT_ZoneHVAC_TerminalUnit_VariableRefrigerantFlow_FieldEnums.hpp>

namespace vantora::model {

namespace {

  // The one field behind the link, shared by vrfSystem(), addTerminal() and removeTerminal().
  constexpr unsigned systemField = VT_ZoneHVAC_TerminalUnit_VariableRefrigerantFlowFields::VariableRefrigerantFlowSystemName;

}  // namespace

// New units start with the curves the engine runs them on.
AirConditionerVariableRefrigerantFlow::AirConditionerVariableRefrigerantFlow(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  StandardCurves::giveTo(*this);
}

CoilCoolingDXVariableRefrigerantFlow::CoilCoolingDXVariableRefrigerantFlow(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  StandardCurves::giveTo(*this);
}

CoilHeatingDXVariableRefrigerantFlow::CoilHeatingDXVariableRefrigerantFlow(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  StandardCurves::giveTo(*this);
}

ZoneHVACTerminalUnitVariableRefrigerantFlow::ZoneHVACTerminalUnitVariableRefrigerantFlow(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

std::vector<ZoneHVACTerminalUnitVariableRefrigerantFlow> AirConditionerVariableRefrigerantFlow::terminals() const {
  return getModelObjectSources<ZoneHVACTerminalUnitVariableRefrigerantFlow>(
    ZoneHVACTerminalUnitVariableRefrigerantFlow::iddObjectType());
}

bool AirConditionerVariableRefrigerantFlow::addTerminal(const ZoneHVACTerminalUnitVariableRefrigerantFlow& terminal) {
  if (!detail::inOneModel(*this, terminal)) {
    return false;
  }
  // An empty vrfSystem() compares unequal, so a detached terminal goes on to the write below.
  if (terminal.vrfSystem() == *this) {
    return true;
  }
  // The parameter is const, so the pointer is written through a local copy. Overwriting the single
  // field is what takes the terminal off its former system.
  auto moved = terminal;
  return moved.setPointer(systemField, handle());
}

void AirConditionerVariableRefrigerantFlow::removeTerminal(const ZoneHVACTerminalUnitVariableRefrigerantFlow& terminal) {
  // A terminal on another system, or on none, is left as it is.
  if (terminal.vrfSystem() == *this) {
    auto detached = terminal;
    detached.setPointer(systemField, Handle());
  }
}

AirConditionerVariableRefrigerantFlow AirConditionerVariableRefrigerantFlow::clone() const {
  return clone(model());
}

AirConditionerVariableRefrigerantFlow AirConditionerVariableRefrigerantFlow::clone(const Model& model) const {
  return ModelObject::clone(model).cast<AirConditionerVariableRefrigerantFlow>();
}

std::optional<AirConditionerVariableRefrigerantFlow> ZoneHVACTerminalUnitVariableRefrigerantFlow::vrfSystem() const {
  return getModelObjectTarget<AirConditionerVariableRefrigerantFlow>(systemField);
}

namespace detail {

  void mendLoadedVariableRefrigerantFlow(const Model& model, std::vector<std::string>& warnings) {
    for (auto& terminal : model.getConcreteModelObjects<ZoneHVACTerminalUnitVariableRefrigerantFlow>()) {
      if (!terminal.loop()) {
        continue;
      }
      // The zone is fetched before the removal because the warning still needs its name. A
      // terminal on a loop without a zone passes silently.
      if (const auto zone = terminal.thermalZone()) {
        terminal.removeFromThermalZone();
        warnings.push_back("VRF terminal '" + terminal.nameString() + "' sits on an air loop and serves zone '"
                           + zone->nameString() + "' as well; it no longer serves the zone");
      }
    }
  }

}  // namespace detail

}  // namespace vantora::model
