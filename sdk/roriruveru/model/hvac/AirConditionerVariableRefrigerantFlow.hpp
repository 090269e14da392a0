#ifndef RORIRUVERU_MODEL_AIRCONDITIONERVARIABLEREFRIGERANTFLOW_HPP
#define RORIRUVERU_MODEL_AIRCONDITIONERVARIABLEREFRIGERANTFLOW_HPP

// A variable-refrigerant-flow system: the outdoor unit and the zone terminals
// that name it. A terminal names one system at most, so adding it to another
// moves it. The outdoor unit owns no terminal: copying or removing it leaves
// the terminals alone, and a removed unit's terminals stay, detached.

#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/hvac/StraightComponent.hpp>
#include <roriruveru/model/hvac/ZoneHVACComponent.hpp>
#include <roriruveru/model/generated/AirConditionerVariableRefrigerantFlowAccessors.hpp>
#include <roriruveru/model/generated/CoilCoolingDXVariableRefrigerantFlowAccessors.hpp>
#include <roriruveru/model/generated/CoilHeatingDXVariableRefrigerantFlowAccessors.hpp>
#include <roriruveru/model/generated/ZoneHVACTerminalUnitVariableRefrigerantFlowAccessors.hpp>

#include <string>
#include <vector>

namespace vantora::model {

class ZoneHVACTerminalUnitVariableRefrigerantFlow;

class AirConditionerVariableRefrigerantFlow : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(AirConditionerVariableRefrigerantFlow, StraightComponent,
                               VT_AirConditioner_VariableRefrigerantFlow)
  VANTORA_GENERATED_ACCESSORS(AirConditionerVariableRefrigerantFlow)

 public:
  explicit AirConditionerVariableRefrigerantFlow(const Model& model);

  // In the model's order: the newest terminal last.
  std::vector<ZoneHVACTerminalUnitVariableRefrigerantFlow> terminals() const;
  // Moves the terminal from the system it served; false, with nothing
  // changed, for a terminal of another model.
  bool addTerminal(const ZoneHVACTerminalUnitVariableRefrigerantFlow& terminal);
  // The terminal stays in the model, on no system.
  void removeTerminal(const ZoneHVACTerminalUnitVariableRefrigerantFlow& terminal);

  // A copy of the outdoor unit alone, with no terminals.
  AirConditionerVariableRefrigerantFlow clone() const;
  AirConditionerVariableRefrigerantFlow clone(const Model& model) const;
};

class CoilCoolingDXVariableRefrigerantFlow : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilCoolingDXVariableRefrigerantFlow, StraightComponent,
                               VT_Coil_Cooling_DX_VariableRefrigerantFlow)
  VANTORA_GENERATED_ACCESSORS(CoilCoolingDXVariableRefrigerantFlow)

 public:
  explicit CoilCoolingDXVariableRefrigerantFlow(const Model& model);
};

class CoilHeatingDXVariableRefrigerantFlow : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilHeatingDXVariableRefrigerantFlow, StraightComponent,
                               VT_Coil_Heating_DX_VariableRefrigerantFlow)
  VANTORA_GENERATED_ACCESSORS(CoilHeatingDXVariableRefrigerantFlow)

 public:
  explicit CoilHeatingDXVariableRefrigerantFlow(const Model& model);
};

// A zone terminal of a VRF system with its fan and two VRF coils, which it
// owns: they are copied and removed with it. It serves one zone through the
// zone equipment calls, or sits on an air loop instead.
class ZoneHVACTerminalUnitVariableRefrigerantFlow : public ZoneHVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ZoneHVACTerminalUnitVariableRefrigerantFlow, ZoneHVACComponent,
                               VT_ZoneHVAC_TerminalUnit_VariableRefrigerantFlow)
  VANTORA_GENERATED_ACCESSORS(ZoneHVACTerminalUnitVariableRefrigerantFlow)

 public:
  explicit ZoneHVACTerminalUnitVariableRefrigerantFlow(const Model& model);

  std::optional<AirConditionerVariableRefrigerantFlow> vrfSystem() const;

  VANTORA_REQUIRED_PART(supplyAirFan, SupplyAirFan, Fan)
  VANTORA_REQUIRED_PART(coolingCoil, CoolingCoil, CoolingCoil)
  VANTORA_REQUIRED_PART(heatingCoil, HeatingCoil, HeatingCoil)
};

namespace detail {
  // For a loaded file: a terminal on an air loop serves no zone as well; it
  // leaves the zone's equipment list, with one warning each.
  void mendLoadedVariableRefrigerantFlow(const Model& model, std::vector<std::string>& warnings);
}  // namespace detail

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_AIRCONDITIONERVARIABLEREFRIGERANTFLOW_HPP
