/*
 * Declares thirty concrete plant component classes, each a thin typed wrapper: two macros supply
 * the object type and the generated field accessors, and the class itself adds just an explicit
 * constructor. The main choice made for each class is its base, StraightComponent for equipment
 * with one fluid path and WaterToWaterComponent for equipment that can join two loops. An object
 * is built from a Model first and then placed on a side through PlantLoop's branch methods, which
 * find its paths and ports from its object type. The classes are siblings, so code that handles a
 * family of equipment has to name each type in it.
 */
#ifndef RORIRUVERU_MODEL_PLANTEQUIPMENT_HPP
#define RORIRUVERU_MODEL_PLANTEQUIPMENT_HPP

// Plant-side equipment: boilers, chillers, water-to-water heat pumps, towers
// and fluid coolers, district supply, pumps, water heaters, fluid heat
// exchangers, ground heat exchangers, temperature sources and pipes.

#include <roriruveru/model/hvac/StraightComponent.hpp>
#include <roriruveru/model/hvac/WaterToWaterComponent.hpp>
#include <roriruveru/model/generated/BoilerHotWaterAccessors.hpp>
#include <roriruveru/model/generated/BoilerSteamAccessors.hpp>
#include <roriruveru/model/generated/ChillerElectricEIRAccessors.hpp>
#include <roriruveru/model/generated/ChillerAbsorptionAccessors.hpp>
#include <roriruveru/model/generated/ChillerAbsorptionIndirectAccessors.hpp>
#include <roriruveru/model/generated/CentralHeatPumpSystemAccessors.hpp>
#include <roriruveru/model/generated/HeatPumpWaterToWaterEquationFitHeatingAccessors.hpp>
#include <roriruveru/model/generated/HeatPumpWaterToWaterEquationFitCoolingAccessors.hpp>
#include <roriruveru/model/generated/CoolingTowerSingleSpeedAccessors.hpp>
#include <roriruveru/model/generated/CoolingTowerTwoSpeedAccessors.hpp>
#include <roriruveru/model/generated/CoolingTowerVariableSpeedAccessors.hpp>
#include <roriruveru/model/generated/DistrictCoolingAccessors.hpp>
#include <roriruveru/model/generated/DistrictHeatingAccessors.hpp>
#include <roriruveru/model/generated/PumpConstantSpeedAccessors.hpp>
#include <roriruveru/model/generated/PumpVariableSpeedAccessors.hpp>
#include <roriruveru/model/generated/HeaderedPumpsConstantSpeedAccessors.hpp>
#include <roriruveru/model/generated/HeaderedPumpsVariableSpeedAccessors.hpp>
#include <roriruveru/model/generated/WaterHeaterMixedAccessors.hpp>
#include <roriruveru/model/generated/WaterHeaterStratifiedAccessors.hpp>
#include <roriruveru/model/generated/HeatExchangerFluidToFluidAccessors.hpp>
#include <roriruveru/model/generated/GroundHeatExchangerVerticalAccessors.hpp>
#include <roriruveru/model/generated/GroundHeatExchangerHorizontalTrenchAccessors.hpp>
#include <roriruveru/model/generated/FluidCoolerSingleSpeedAccessors.hpp>
#include <roriruveru/model/generated/FluidCoolerTwoSpeedAccessors.hpp>
#include <roriruveru/model/generated/EvaporativeFluidCoolerSingleSpeedAccessors.hpp>
#include <roriruveru/model/generated/EvaporativeFluidCoolerTwoSpeedAccessors.hpp>
#include <roriruveru/model/generated/PlantComponentTemperatureSourceAccessors.hpp>
#include <roriruveru/model/generated/PipeAdiabaticAccessors.hpp>
#include <roriruveru/model/generated/PipeIndoorAccessors.hpp>
#include <roriruveru/model/generated/PipeOutdoorAccessors.hpp>

namespace vantora::model {

// A boiler sits on one loop. When PlantLoop takes its branch away and no port is still linked, the
// boiler is removed from the model too, unless it is a part of a unit.
class BoilerHotWater : public StraightComponent
{
  // The second argument repeats the base from the class head, so the two have to change together.
  // The third names the object type. PlantLoop looks up paths and placement by object type and not
  // by C++ class, so a wrong type here could still compile and yet put the component under another
  // type's port rules.
  VANTORA_MODEL_CONCRETE_CLASS(BoilerHotWater, StraightComponent,
                               VT_Boiler_HotWater)
  VANTORA_GENERATED_ACCESSORS(BoilerHotWater)

 public:
  // `explicit` keeps a Model from turning silently into a boiler where a component is expected,
  // which would build an object nobody asked for.
  explicit BoilerHotWater(const Model& model);
};

// Not derived from BoilerHotWater: a cast to one boiler class does not find the other, so code
// meant for both has to try both.
class BoilerSteam : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(BoilerSteam, StraightComponent,
                               VT_Boiler_Steam)
  VANTORA_GENERATED_ACCESSORS(BoilerSteam)

 public:
  explicit BoilerSteam(const Model& model);
};

// Being water-to-water, a chiller can hold links to two loops at once. Taking it off one of them
// clears the ports along that branch; if a port on the other loop is still linked, PlantLoop keeps
// the chiller in the model.
class ChillerElectricEIR : public WaterToWaterComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ChillerElectricEIR, WaterToWaterComponent,
                               VT_Chiller_Electric_EIR)
  VANTORA_GENERATED_ACCESSORS(ChillerElectricEIR)

 public:
  explicit ChillerElectricEIR(const Model& model);
};

// The side picks the path: joining the chilled-water loop goes through addSupplyBranchForComponent
// and joining the condenser loop through addDemandBranchForComponent. Each call takes the first
// path that the object type allows on that side, so the caller names no port.
class ChillerAbsorption : public WaterToWaterComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ChillerAbsorption, WaterToWaterComponent,
                               VT_Chiller_Absorption)
  VANTORA_GENERATED_ACCESSORS(ChillerAbsorption)

 public:
  explicit ChillerAbsorption(const Model& model);
};

// A separate type and not a variant of ChillerAbsorption: neither converts to the other, and each
// has its own generated accessors, so code shared by both needs a template or the common base.
class ChillerAbsorptionIndirect : public WaterToWaterComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ChillerAbsorptionIndirect, WaterToWaterComponent,
                               VT_Chiller_Absorption_Indirect)
  VANTORA_GENERATED_ACCESSORS(ChillerAbsorptionIndirect)

 public:
  explicit ChillerAbsorptionIndirect(const Model& model);
};

// For a component on two loops, removal works in two steps. The first loop's remove call leaves
// the object in the model because the second loop still holds a port; the second call finds no
// link left and removes it, unless it is a part of a unit.
class CentralHeatPumpSystem : public WaterToWaterComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CentralHeatPumpSystem, WaterToWaterComponent,
                               VT_CentralHeatPumpSystem)
  VANTORA_GENERATED_ACCESSORS(CentralHeatPumpSystem)

 public:
  explicit CentralHeatPumpSystem(const Model& model);
};

// Heating and cooling are two classes with two object types. The type is fixed at construction, so
// changing the mode means making an object of the other class and connecting it in place of this
// one.
class HeatPumpWaterToWaterEquationFitHeating : public WaterToWaterComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(HeatPumpWaterToWaterEquationFitHeating, WaterToWaterComponent,
                               VT_HeatPump_WaterToWater_EquationFit_Heating)
  VANTORA_GENERATED_ACCESSORS(HeatPumpWaterToWaterEquationFitHeating)

 public:
  explicit HeatPumpWaterToWaterEquationFitHeating(const Model& model);
};

// Shares no code with the heating class beyond the common base. A change to one that should hold
// for both has to be made twice.
class HeatPumpWaterToWaterEquationFitCooling : public WaterToWaterComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(HeatPumpWaterToWaterEquationFitCooling, WaterToWaterComponent,
                               VT_HeatPump_WaterToWater_EquationFit_Cooling)
  VANTORA_GENERATED_ACCESSORS(HeatPumpWaterToWaterEquationFitCooling)

 public:
  explicit HeatPumpWaterToWaterEquationFitCooling(const Model& model);
};

// The three tower classes have no tower base of their own; their nearest shared ancestor here is
// StraightComponent, which pumps and pipes also have. Testing for that base therefore does not
// tell a tower from other equipment.
class CoolingTowerSingleSpeed : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoolingTowerSingleSpeed, StraightComponent,
                               VT_CoolingTower_SingleSpeed)
  VANTORA_GENERATED_ACCESSORS(CoolingTowerSingleSpeed)

 public:
  explicit CoolingTowerSingleSpeed(const Model& model);
};

// The number of speeds is part of the type and not a field, so a tower cannot be switched from one
// speed to two in place.
class CoolingTowerTwoSpeed : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoolingTowerTwoSpeed, StraightComponent,
                               VT_CoolingTower_TwoSpeed)
  VANTORA_GENERATED_ACCESSORS(CoolingTowerTwoSpeed)

 public:
  explicit CoolingTowerTwoSpeed(const Model& model);
};

// Has its own object type, so a lookup of single-speed or two-speed towers does not return it.
class CoolingTowerVariableSpeed : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoolingTowerVariableSpeed, StraightComponent,
                               VT_CoolingTower_VariableSpeed)
  VANTORA_GENERATED_ACCESSORS(CoolingTowerVariableSpeed)

 public:
  explicit CoolingTowerVariableSpeed(const Model& model);
};

// Straight because just the building's loop is modelled: the district network behind it is no
// PlantLoop, so there is no second pair of ports to connect.
class DistrictCooling : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(DistrictCooling, StraightComponent,
                               VT_DistrictCooling)
  VANTORA_GENERATED_ACCESSORS(DistrictCooling)

 public:
  explicit DistrictCooling(const Model& model);
};

// The counterpart of DistrictCooling with an object type of its own; a loop that needs both
// services holds two objects.
class DistrictHeating : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(DistrictHeating, StraightComponent,
                               VT_DistrictHeating)
  VANTORA_GENERATED_ACCESSORS(DistrictHeating)

 public:
  explicit DistrictHeating(const Model& model);
};

// A pump takes part in a loop like other straight equipment. Added through PlantLoop's branch
// methods, it gets a new parallel branch between splitter and mixer and does not land on the
// side's inlet pipe.
class PumpConstantSpeed : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(PumpConstantSpeed, StraightComponent,
                               VT_Pump_ConstantSpeed)
  VANTORA_GENERATED_ACCESSORS(PumpConstantSpeed)

 public:
  explicit PumpConstantSpeed(const Model& model);
};

// Not a subclass of the constant-speed pump, so a search for one kind misses the other.
class PumpVariableSpeed : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(PumpVariableSpeed, StraightComponent,
                               VT_Pump_VariableSpeed)
  VANTORA_GENERATED_ACCESSORS(PumpVariableSpeed)

 public:
  explicit PumpVariableSpeed(const Model& model);
};

// One object stands for a whole bank of pumps, so it takes one inlet and one outlet on the loop.
// It does not derive from PumpConstantSpeed, and a cast to that class fails.
class HeaderedPumpsConstantSpeed : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(HeaderedPumpsConstantSpeed, StraightComponent,
                               VT_HeaderedPumps_ConstantSpeed)
  VANTORA_GENERATED_ACCESSORS(HeaderedPumpsConstantSpeed)

 public:
  explicit HeaderedPumpsConstantSpeed(const Model& model);
};

// A bank as well; code that gathers the pumps of a loop has to look for the four pump classes of
// this header.
class HeaderedPumpsVariableSpeed : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(HeaderedPumpsVariableSpeed, StraightComponent,
                               VT_HeaderedPumps_VariableSpeed)
  VANTORA_GENERATED_ACCESSORS(HeaderedPumpsVariableSpeed)

 public:
  explicit HeaderedPumpsVariableSpeed(const Model& model);
};

// Water-to-water, unlike the boilers: a tank can be heated by one loop while it serves another.
// Leaving one of the two does not delete it while the other is still linked.
class WaterHeaterMixed : public WaterToWaterComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(WaterHeaterMixed, WaterToWaterComponent,
                               VT_WaterHeater_Mixed)
  VANTORA_GENERATED_ACCESSORS(WaterHeaterMixed)

 public:
  explicit WaterHeaterMixed(const Model& model);
};

// Has the same base as WaterHeaterMixed but no inheritance between them, so a function that takes
// the mixed heater does not accept this one.
class WaterHeaterStratified : public WaterToWaterComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(WaterHeaterStratified, WaterToWaterComponent,
                               VT_WaterHeater_Stratified)
  VANTORA_GENERATED_ACCESSORS(WaterHeaterStratified)

 public:
  explicit WaterHeaterStratified(const Model& model);
};

// Couples two loops without mixing their fluids, hence the water-to-water base. It typically goes
// on the supply side of one loop and on the demand side of the other, and the two joins use
// different ports.
class HeatExchangerFluidToFluid : public WaterToWaterComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(HeatExchangerFluidToFluid, WaterToWaterComponent,
                               VT_HeatExchanger_FluidToFluid)
  VANTORA_GENERATED_ACCESSORS(HeatExchangerFluidToFluid)

 public:
  explicit HeatExchangerFluidToFluid(const Model& model);
};

// A straight component despite the name: its other side is the ground, which has no ports and no
// loop, so just the fluid path is connected.
class GroundHeatExchangerVertical : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(GroundHeatExchangerVertical, StraightComponent,
                               VT_GroundHeatExchanger_Vertical)
  VANTORA_GENERATED_ACCESSORS(GroundHeatExchangerVertical)

 public:
  explicit GroundHeatExchangerVertical(const Model& model);
};

class GroundHeatExchangerHorizontalTrench : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(GroundHeatExchangerHorizontalTrench, StraightComponent,
                               VT_GroundHeatExchanger_HorizontalTrench)
  VANTORA_GENERATED_ACCESSORS(GroundHeatExchangerHorizontalTrench)

 public:
  explicit GroundHeatExchangerHorizontalTrench(const Model& model);
};

// Rejects heat to outdoor air, which is not a loop either, so a single water path is enough.
class FluidCoolerSingleSpeed : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(FluidCoolerSingleSpeed, StraightComponent,
                               VT_FluidCooler_SingleSpeed)
  VANTORA_GENERATED_ACCESSORS(FluidCoolerSingleSpeed)

 public:
  explicit FluidCoolerSingleSpeed(const Model& model);
};

class FluidCoolerTwoSpeed : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(FluidCoolerTwoSpeed, StraightComponent,
                               VT_FluidCooler_TwoSpeed)
  VANTORA_GENERATED_ACCESSORS(FluidCoolerTwoSpeed)

 public:
  explicit FluidCoolerTwoSpeed(const Model& model);
};

// Separate from the FluidCooler classes as well as from the towers; none of the three families
// converts to another.
class EvaporativeFluidCoolerSingleSpeed : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(EvaporativeFluidCoolerSingleSpeed, StraightComponent,
                               VT_EvaporativeFluidCooler_SingleSpeed)
  VANTORA_GENERATED_ACCESSORS(EvaporativeFluidCoolerSingleSpeed)

 public:
  explicit EvaporativeFluidCoolerSingleSpeed(const Model& model);
};

class EvaporativeFluidCoolerTwoSpeed : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(EvaporativeFluidCoolerTwoSpeed, StraightComponent,
                               VT_EvaporativeFluidCooler_TwoSpeed)
  VANTORA_GENERATED_ACCESSORS(EvaporativeFluidCoolerTwoSpeed)

 public:
  explicit EvaporativeFluidCoolerTwoSpeed(const Model& model);
};

// Occupies a branch like the other straight components and follows the same add and remove rules.
class PlantComponentTemperatureSource : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(PlantComponentTemperatureSource, StraightComponent,
                               VT_PlantComponent_TemperatureSource)
  VANTORA_GENERATED_ACCESSORS(PlantComponentTemperatureSource)

 public:
  explicit PlantComponentTemperatureSource(const Model& model);
};

// A pipe counts as a component, so it needs a free inlet and a free outlet to join a branch, and a
// pipe object already in place cannot be added a second time.
class PipeAdiabatic : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(PipeAdiabatic, StraightComponent,
                               VT_Pipe_Adiabatic)
  VANTORA_GENERATED_ACCESSORS(PipeAdiabatic)

 public:
  explicit PipeAdiabatic(const Model& model);
};

class PipeIndoor : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(PipeIndoor, StraightComponent,
                               VT_Pipe_Indoor)
  VANTORA_GENERATED_ACCESSORS(PipeIndoor)

 public:
  explicit PipeIndoor(const Model& model);
};

// The three pipe classes differ in object type and accessors, so replacing one kind by another
// means a new object and new links.
class PipeOutdoor : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(PipeOutdoor, StraightComponent,
                               VT_Pipe_Outdoor)
  VANTORA_GENERATED_ACCESSORS(PipeOutdoor)

 public:
  explicit PipeOutdoor(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_PLANTEQUIPMENT_HPP
