/*
 * Constructs the plant equipment: each constructor passes its object type and the model to one of
 * two bases, StraightComponent or WaterToWaterComponent, and that choice decides which connections
 * the unit inherits. Units that start with curves then hand themselves to StandardCurves::giveTo
 * in the constructor body; the others are complete once the base constructor returns.
 */
#include <roriruveru/model/hvac/PlantEquipment.hpp>

#include <roriruveru/model/hvac/StandardCurves.hpp>

namespace vantora::model {

// New units start with the reference curves the engine needs.
BoilerHotWater::BoilerHotWater(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  // The call stands in the body because the base constructor must first have made the object that
  // the curves are given to.
  StandardCurves::giveTo(*this);
}

// Unlike the hot-water boiler, this one is given no curves here.
BoilerSteam::BoilerSteam(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

ChillerElectricEIR::ChillerElectricEIR(const Model& model)
  : WaterToWaterComponent(iddObjectType(), model) {
  StandardCurves::giveTo(*this);
}

// Of the two absorption chillers, only the indirect one below calls giveTo.
ChillerAbsorption::ChillerAbsorption(const Model& model)
  : WaterToWaterComponent(iddObjectType(), model) {}

// The engine takes the capacity corrections as 1 where they are not given.
ChillerAbsorptionIndirect::ChillerAbsorptionIndirect(const Model& model)
  : WaterToWaterComponent(iddObjectType(), model) {
  StandardCurves::giveTo(*this);
}

CentralHeatPumpSystem::CentralHeatPumpSystem(const Model& model)
  : WaterToWaterComponent(iddObjectType(), model) {}

HeatPumpWaterToWaterEquationFitHeating::HeatPumpWaterToWaterEquationFitHeating(const Model& model)
  : WaterToWaterComponent(iddObjectType(), model) {
  // Heating and cooling are separate types with separate constructors, so each needs its own
  // giveTo call; dropping one leaves the other's curves unaffected.
  StandardCurves::giveTo(*this);
}

HeatPumpWaterToWaterEquationFitCooling::HeatPumpWaterToWaterEquationFitCooling(const Model& model)
  : WaterToWaterComponent(iddObjectType(), model) {
  StandardCurves::giveTo(*this);
}

// Of the three cooling towers, only the variable-speed one is given curves.
CoolingTowerSingleSpeed::CoolingTowerSingleSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoolingTowerTwoSpeed::CoolingTowerTwoSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoolingTowerVariableSpeed::CoolingTowerVariableSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  StandardCurves::giveTo(*this);
}

// No constructor from here to the end gives curves; a type added here that needs them must call
// giveTo in its own body.
DistrictCooling::DistrictCooling(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

DistrictHeating::DistrictHeating(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

PumpConstantSpeed::PumpConstantSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

PumpVariableSpeed::PumpVariableSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

HeaderedPumpsConstantSpeed::HeaderedPumpsConstantSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

HeaderedPumpsVariableSpeed::HeaderedPumpsVariableSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

// Both water heaters take the water-to-water base, as the chillers do, while the pumps above are
// straight components.
WaterHeaterMixed::WaterHeaterMixed(const Model& model)
  : WaterToWaterComponent(iddObjectType(), model) {}

WaterHeaterStratified::WaterHeaterStratified(const Model& model)
  : WaterToWaterComponent(iddObjectType(), model) {}

HeatExchangerFluidToFluid::HeatExchangerFluidToFluid(const Model& model)
  : WaterToWaterComponent(iddObjectType(), model) {}

// The ground heat exchangers are straight components, unlike the fluid-to-fluid exchanger above,
// which takes the water-to-water base.
GroundHeatExchangerVertical::GroundHeatExchangerVertical(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

GroundHeatExchangerHorizontalTrench::GroundHeatExchangerHorizontalTrench(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

FluidCoolerSingleSpeed::FluidCoolerSingleSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

FluidCoolerTwoSpeed::FluidCoolerTwoSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

EvaporativeFluidCoolerSingleSpeed::EvaporativeFluidCoolerSingleSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

EvaporativeFluidCoolerTwoSpeed::EvaporativeFluidCoolerTwoSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

PlantComponentTemperatureSource::PlantComponentTemperatureSource(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

PipeAdiabatic::PipeAdiabatic(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

PipeIndoor::PipeIndoor(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

PipeOutdoor::PipeOutdoor(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

}  // namespace vantora::model
