/*
 * Declares the zone units as thin classes: an IDD type, its generated accessors, a constructor
 * and, for units with parts, one macro line for each part. A part is declared either required or
 * optional, and each class with part lines has a constructor that calls detail::makeMissingParts.
 * Units without part lines skip that call, so adding a required part to one of them means changing
 * its constructor too. The units inherit the zone handling of ZoneHVACComponent; the ventilator's
 * controller does not, as it derives from HVACComponent.
 */
#ifndef RORIRUVERU_MODEL_ZONEHVACUNITS_HPP
#define RORIRUVERU_MODEL_ZONEHVACUNITS_HPP

// Zone units with parts: baseboards, panels, fan coils, radiant systems,
// packaged terminal units, unit heaters and ventilators, water-to-air heat
// pumps, the energy recovery ventilator. A unit owns its fan and coils; its constructor makes those it always
// has, and a replaced part leaves the model.

#include <roriruveru/model/hvac/ZoneHVACComponent.hpp>
#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/generated/ZoneHVACBaseboardConvectiveWaterAccessors.hpp>
#include <roriruveru/model/generated/ZoneHVACBaseboardRadiantConvectiveWaterAccessors.hpp>
#include <roriruveru/model/generated/ZoneHVACCoolingPanelRadiantConvectiveWaterAccessors.hpp>
#include <roriruveru/model/generated/ZoneHVACFourPipeFanCoilAccessors.hpp>
#include <roriruveru/model/generated/ZoneHVACLowTempRadiantConstFlowAccessors.hpp>
#include <roriruveru/model/generated/ZoneHVACLowTempRadiantVarFlowAccessors.hpp>
#include <roriruveru/model/generated/ZoneHVACPackagedTerminalAirConditionerAccessors.hpp>
#include <roriruveru/model/generated/ZoneHVACPackagedTerminalHeatPumpAccessors.hpp>
#include <roriruveru/model/generated/ZoneHVACUnitHeaterAccessors.hpp>
#include <roriruveru/model/generated/ZoneHVACUnitVentilatorAccessors.hpp>
#include <roriruveru/model/generated/ZoneHVACWaterToAirHeatPumpAccessors.hpp>
#include <roriruveru/model/generated/ZoneHVACBaseboardConvectiveElectricAccessors.hpp>
#include <roriruveru/model/generated/ZoneHVACBaseboardRadiantConvectiveElectricAccessors.hpp>
#include <roriruveru/model/generated/ZoneHVACLowTemperatureRadiantElectricAccessors.hpp>
#include <roriruveru/model/generated/ZoneHVACHighTemperatureRadiantAccessors.hpp>
#include <roriruveru/model/generated/ZoneHVACIdealLoadsAirSystemAccessors.hpp>
#include <roriruveru/model/generated/ZoneHVACDehumidifierDXAccessors.hpp>
#include <roriruveru/model/generated/ZoneHVACEnergyRecoveryVentilatorAccessors.hpp>
#include <roriruveru/model/generated/ZoneHVACEnergyRecoveryVentilatorControllerAccessors.hpp>

namespace vantora::model {

// Hot water baseboard with a single part, its heating coil. The water connection belongs to the
// coil, so the plant loop is joined through the coil rather than the unit.
class ZoneHVACBaseboardConvectiveWater : public ZoneHVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ZoneHVACBaseboardConvectiveWater, ZoneHVACComponent,
                               VT_ZoneHVAC_Baseboard_Convective_Water)
  VANTORA_GENERATED_ACCESSORS(ZoneHVACBaseboardConvectiveWater)

 public:
  // Explicit, so that a Model is not silently converted into a new unit where a unit is expected.
  explicit ZoneHVACBaseboardConvectiveWater(const Model& model);
  // Required, so a baseboard is not meant to exist without its coil; replacing the coil is the way
  // to change it.
  VANTORA_REQUIRED_PART(heatingCoil, HeatingCoil, HeatingCoil)
};

// Separate from the convective baseboard, with its own IDD type and accessors, and not derived
// from it. Code that handles both has to name both classes or work on ZoneHVACComponent.
class ZoneHVACBaseboardRadiantConvectiveWater : public ZoneHVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ZoneHVACBaseboardRadiantConvectiveWater, ZoneHVACComponent,
                               VT_ZoneHVAC_Baseboard_RadiantConvective_Water)
  VANTORA_GENERATED_ACCESSORS(ZoneHVACBaseboardRadiantConvectiveWater)

 public:
  explicit ZoneHVACBaseboardRadiantConvectiveWater(const Model& model);
  // The part line is the same as for the convective baseboard, although the coil classes meant for
  // the two units differ.
  VANTORA_REQUIRED_PART(heatingCoil, HeatingCoil, HeatingCoil)
};

// The cooling counterpart of the water baseboards: its one part is a cooling coil, and it declares
// no heating coil at all.
class ZoneHVACCoolingPanelRadiantConvectiveWater : public ZoneHVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ZoneHVACCoolingPanelRadiantConvectiveWater, ZoneHVACComponent,
                               VT_ZoneHVAC_CoolingPanel_RadiantConvective_Water)
  VANTORA_GENERATED_ACCESSORS(ZoneHVACCoolingPanelRadiantConvectiveWater)

 public:
  explicit ZoneHVACCoolingPanelRadiantConvectiveWater(const Model& model);
  VANTORA_REQUIRED_PART(coolingCoil, CoolingCoil, CoolingCoil)
};

// Fan coil unit with separate heating and cooling coils. Four pipes means a supply and a return
// for hot water and another pair for chilled water, so the two coils can sit on different plant
// loops.
class ZoneHVACFourPipeFanCoil : public ZoneHVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ZoneHVACFourPipeFanCoil, ZoneHVACComponent,
                               VT_ZoneHVAC_FourPipeFanCoil)
  VANTORA_GENERATED_ACCESSORS(ZoneHVACFourPipeFanCoil)

 public:
  explicit ZoneHVACFourPipeFanCoil(const Model& model);
  // For the fan the second and third arguments differ (SupplyAirFan, Fan), while for the coils
  // they are equal. Keep this in mind when copying a part line from one kind to the other.
  VANTORA_REQUIRED_PART(supplyAirFan, SupplyAirFan, Fan)
  VANTORA_REQUIRED_PART(heatingCoil, HeatingCoil, HeatingCoil)
  VANTORA_REQUIRED_PART(coolingCoil, CoolingCoil, CoolingCoil)
};

// Radiant system with both coils required, and no fan, since the heat passes through a surface
// rather than an air stream.
class ZoneHVACLowTempRadiantConstFlow : public ZoneHVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ZoneHVACLowTempRadiantConstFlow, ZoneHVACComponent,
                               VT_ZoneHVAC_LowTemperatureRadiant_ConstantFlow)
  VANTORA_GENERATED_ACCESSORS(ZoneHVACLowTempRadiantConstFlow)

 public:
  explicit ZoneHVACLowTempRadiantConstFlow(const Model& model);
  VANTORA_REQUIRED_PART(heatingCoil, HeatingCoil, HeatingCoil)
  VANTORA_REQUIRED_PART(coolingCoil, CoolingCoil, CoolingCoil)
};

// Mirrors the constant-flow radiant unit but with a different IDD type and optional coils, so it
// can be set up for heating alone or cooling alone.
class ZoneHVACLowTempRadiantVarFlow : public ZoneHVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ZoneHVACLowTempRadiantVarFlow, ZoneHVACComponent,
                               VT_ZoneHVAC_LowTemperatureRadiant_VariableFlow)
  VANTORA_GENERATED_ACCESSORS(ZoneHVACLowTempRadiantVarFlow)

 public:
  explicit ZoneHVACLowTempRadiantVarFlow(const Model& model);
  // Being optional, either coil can be absent; callers must allow for that before using one, which
  // they need not do for the constant-flow unit.
  VANTORA_OPTIONAL_PART(heatingCoil, HeatingCoil, HeatingCoil)
  VANTORA_OPTIONAL_PART(coolingCoil, CoolingCoil, CoolingCoil)
};

// Has the same three part lines as the four-pipe fan coil; the difference between the two classes
// lies in the IDD type and the accessors.
class ZoneHVACPackagedTerminalAirConditioner : public ZoneHVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ZoneHVACPackagedTerminalAirConditioner, ZoneHVACComponent,
                               VT_ZoneHVAC_PackagedTerminalAirConditioner)
  VANTORA_GENERATED_ACCESSORS(ZoneHVACPackagedTerminalAirConditioner)

 public:
  explicit ZoneHVACPackagedTerminalAirConditioner(const Model& model);
  VANTORA_REQUIRED_PART(supplyAirFan, SupplyAirFan, Fan)
  VANTORA_REQUIRED_PART(heatingCoil, HeatingCoil, HeatingCoil)
  VANTORA_REQUIRED_PART(coolingCoil, CoolingCoil, CoolingCoil)
};

// Adds a fourth required part to the set of the packaged air conditioner: a supplemental heating
// coil, for when the heat pump's own heating falls short.
class ZoneHVACPackagedTerminalHeatPump : public ZoneHVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ZoneHVACPackagedTerminalHeatPump, ZoneHVACComponent,
                               VT_ZoneHVAC_PackagedTerminalHeatPump)
  VANTORA_GENERATED_ACCESSORS(ZoneHVACPackagedTerminalHeatPump)

 public:
  explicit ZoneHVACPackagedTerminalHeatPump(const Model& model);
  // The heating coil and the supplemental one are distinct parts with distinct names, so replacing
  // one does not stand in for the other.
  VANTORA_REQUIRED_PART(supplyAirFan, SupplyAirFan, Fan)
  VANTORA_REQUIRED_PART(heatingCoil, HeatingCoil, HeatingCoil)
  VANTORA_REQUIRED_PART(coolingCoil, CoolingCoil, CoolingCoil)
  VANTORA_REQUIRED_PART(supplementalHeatingCoil, SupplementalHeatingCoil, SupplementalHeatingCoil)
};

// Heats only: a fan and a heating coil, with no cooling coil declared.
class ZoneHVACUnitHeater : public ZoneHVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ZoneHVACUnitHeater, ZoneHVACComponent,
                               VT_ZoneHVAC_UnitHeater)
  VANTORA_GENERATED_ACCESSORS(ZoneHVACUnitHeater)

 public:
  explicit ZoneHVACUnitHeater(const Model& model);
  VANTORA_REQUIRED_PART(supplyAirFan, SupplyAirFan, Fan)
  VANTORA_REQUIRED_PART(heatingCoil, HeatingCoil, HeatingCoil)
};

// The fan is the one required part, because a ventilator can move air without heating or cooling
// it.
class ZoneHVACUnitVentilator : public ZoneHVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ZoneHVACUnitVentilator, ZoneHVACComponent,
                               VT_ZoneHVAC_UnitVentilator)
  VANTORA_GENERATED_ACCESSORS(ZoneHVACUnitVentilator)

 public:
  explicit ZoneHVACUnitVentilator(const Model& model);
  // Unlike the unit heater, the heating coil is optional here, so code shared by the two must
  // handle its absence.
  VANTORA_REQUIRED_PART(supplyAirFan, SupplyAirFan, Fan)
  VANTORA_OPTIONAL_PART(heatingCoil, HeatingCoil, HeatingCoil)
  VANTORA_OPTIONAL_PART(coolingCoil, CoolingCoil, CoolingCoil)
};

// Declares the same four parts as the packaged terminal heat pump. Its main coils exchange heat
// with a water loop, so it also needs a plant connection through them.
class ZoneHVACWaterToAirHeatPump : public ZoneHVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ZoneHVACWaterToAirHeatPump, ZoneHVACComponent,
                               VT_ZoneHVAC_WaterToAirHeatPump)
  VANTORA_GENERATED_ACCESSORS(ZoneHVACWaterToAirHeatPump)

 public:
  explicit ZoneHVACWaterToAirHeatPump(const Model& model);
  VANTORA_REQUIRED_PART(supplyAirFan, SupplyAirFan, Fan)
  VANTORA_REQUIRED_PART(heatingCoil, HeatingCoil, HeatingCoil)
  VANTORA_REQUIRED_PART(coolingCoil, CoolingCoil, CoolingCoil)
  VANTORA_REQUIRED_PART(supplementalHeatingCoil, SupplementalHeatingCoil, SupplementalHeatingCoil)
};

// Electric baseboard: the heat is made in the unit itself, so there is no coil object and no plant
// loop to join.
class ZoneHVACBaseboardConvectiveElectric : public ZoneHVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ZoneHVACBaseboardConvectiveElectric, ZoneHVACComponent,
                               VT_ZoneHVAC_Baseboard_Convective_Electric)
  VANTORA_GENERATED_ACCESSORS(ZoneHVACBaseboardConvectiveElectric)

 public:
  explicit ZoneHVACBaseboardConvectiveElectric(const Model& model);
};

// Electric version of the radiant baseboard, again without parts; it is not related by inheritance
// to the water version.
class ZoneHVACBaseboardRadiantConvectiveElectric : public ZoneHVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ZoneHVACBaseboardRadiantConvectiveElectric, ZoneHVACComponent,
                               VT_ZoneHVAC_Baseboard_RadiantConvective_Electric)
  VANTORA_GENERATED_ACCESSORS(ZoneHVACBaseboardRadiantConvectiveElectric)

 public:
  explicit ZoneHVACBaseboardRadiantConvectiveElectric(const Model& model);
};

// Electric counterpart of the low-temperature radiant systems. Those need coils for their water;
// this one declares none.
class ZoneHVACLowTemperatureRadiantElectric : public ZoneHVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ZoneHVACLowTemperatureRadiantElectric, ZoneHVACComponent,
                               VT_ZoneHVAC_LowTemperatureRadiant_Electric)
  VANTORA_GENERATED_ACCESSORS(ZoneHVACLowTemperatureRadiantElectric)

 public:
  explicit ZoneHVACLowTemperatureRadiantElectric(const Model& model);
};

// Radiant heater declared without parts, so its settings are reached through the generated
// accessors.
class ZoneHVACHighTemperatureRadiant : public ZoneHVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ZoneHVACHighTemperatureRadiant, ZoneHVACComponent,
                               VT_ZoneHVAC_HighTemperatureRadiant)
  VANTORA_GENERATED_ACCESSORS(ZoneHVACHighTemperatureRadiant)

 public:
  explicit ZoneHVACHighTemperatureRadiant(const Model& model);
};

// Ideal loads stand in for a real system, meeting the zone's load without modeled equipment, which
// is why no fan or coil is declared.
class ZoneHVACIdealLoadsAirSystem : public ZoneHVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ZoneHVACIdealLoadsAirSystem, ZoneHVACComponent,
                               VT_ZoneHVAC_IdealLoadsAirSystem)
  VANTORA_GENERATED_ACCESSORS(ZoneHVACIdealLoadsAirSystem)

 public:
  explicit ZoneHVACIdealLoadsAirSystem(const Model& model);
};

// Although a dehumidifier of this kind has a refrigerant circuit, no coil or fan is exposed as a
// part here.
class ZoneHVACDehumidifierDX : public ZoneHVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ZoneHVACDehumidifierDX, ZoneHVACComponent,
                               VT_ZoneHVAC_Dehumidifier_DX)
  VANTORA_GENERATED_ACCESSORS(ZoneHVACDehumidifierDX)

 public:
  explicit ZoneHVACDehumidifierDX(const Model& model);
};

// A ventilator that passes outdoor and exhaust air through its heat
// exchanger, each stream moved by its own fan.
class ZoneHVACEnergyRecoveryVentilator : public ZoneHVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ZoneHVACEnergyRecoveryVentilator, ZoneHVACComponent,
                               VT_ZoneHVAC_EnergyRecoveryVentilator)
  VANTORA_GENERATED_ACCESSORS(ZoneHVACEnergyRecoveryVentilator)

 public:
  // With a sensible-and-latent heat exchanger and two on-off fans; no controller.
  explicit ZoneHVACEnergyRecoveryVentilator(const Model& model);
  // The two fans use different third arguments, Fan for supply and ExhaustFan for exhaust, so the
  // lines are not interchangeable. The controller is optional, and callers must allow for a
  // ventilator without one.
  VANTORA_REQUIRED_PART(heatExchanger, HeatExchanger, HeatExchanger)
  VANTORA_REQUIRED_PART(supplyAirFan, SupplyAirFan, Fan)
  VANTORA_REQUIRED_PART(exhaustAirFan, ExhaustAirFan, ExhaustFan)
  VANTORA_OPTIONAL_PART(controller, Controller, Controller)
};

// The economizer and humidity limits of one energy recovery ventilator, its part.
class ZoneHVACEnergyRecoveryVentilatorController : public HVACComponent
{
  // The base named here must match the one in the class declaration: HVACComponent, unlike the
  // units above.
  VANTORA_MODEL_CONCRETE_CLASS(ZoneHVACEnergyRecoveryVentilatorController, HVACComponent,
                               VT_ZoneHVAC_EnergyRecoveryVentilator_Controller)
  VANTORA_GENERATED_ACCESSORS(ZoneHVACEnergyRecoveryVentilatorController)

 public:
  // Creates the controller on its own; the constructor takes no ventilator, so attaching it to one
  // is a separate step.
  explicit ZoneHVACEnergyRecoveryVentilatorController(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_ZONEHVACUNITS_HPP
