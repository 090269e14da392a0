#include <roriruveru/model/hvac/PlantEquipment.hpp>

#include <roriruveru/model/hvac/PlantCurves.hpp>

namespace vantora::model {

// Part load efficiency of a non-condensing boiler, 1 at full load.
BoilerHotWater::BoilerHotWater(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  setNormalizedBoilerEfficiencyCurve(
    detail::makeQuadratic(model, "Boiler Efficiency", {0.97, 0.0633, -0.0333}, {0.0, 1.0}));
}

BoilerSteam::BoilerSteam(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

// A water-cooled centrifugal chiller's curves: capacity and input ratio over
// leaving chilled water (x) and entering condenser (y) temperatures, both 1
// at the reference temperatures, and the input ratio over the part load ratio.
ChillerElectricEIR::ChillerElectricEIR(const Model& model)
  : WaterToWaterComponent(iddObjectType(), model) {
  setCoolingCapacityFunctionofTemperatureCurve(detail::makeBiquadratic(
    model, "Chiller Capacity fT", {0.9660446, 0.037035864, 0.0002332476, -0.003894048, -6.52536e-05, -0.0002680452},
    {5.0, 10.0}, {24.0, 35.0}));
  setElectricInputtoCoolingOutputRatioFunctionofTemperatureCurve(detail::makeBiquadratic(
    model, "Chiller EIR fT", {0.84032864, -0.00452016, 0.0005331096, -0.005498208, 0.0005445792, -0.0007290324},
    {5.0, 10.0}, {24.0, 35.0}));
  setElectricInputtoCoolingOutputRatioFunctionofPartLoadRatioCurve(
    detail::makeQuadratic(model, "Chiller EIR fPLR", {0.06369119, 0.58488832, 0.35280274}, {0.0, 1.0}));
}

ChillerAbsorption::ChillerAbsorption(const Model& model)
  : WaterToWaterComponent(iddObjectType(), model) {}

// Generator heat and pump power over the part load ratio; the engine takes
// the capacity corrections as 1 where they are not given.
ChillerAbsorptionIndirect::ChillerAbsorptionIndirect(const Model& model)
  : WaterToWaterComponent(iddObjectType(), model) {
  setGeneratorHeatInputFunctionofPartLoadRatioCurve(
    detail::makeCubic(model, "Absorption Chiller Generator Heat Input fPLR", {0.18892, 0.968044, 0.0, 0.0}, {0.0, 1.0}));
  setPumpElectricInputFunctionofPartLoadRatioCurve(
    detail::makeCubic(model, "Absorption Chiller Pump Input fPLR", {1.0, 0.0, 0.0, 0.0}, {0.0, 1.0}));
}

CentralHeatPumpSystem::CentralHeatPumpSystem(const Model& model)
  : WaterToWaterComponent(iddObjectType(), model) {}

HeatPumpWaterToWaterEquationFitHeating::HeatPumpWaterToWaterEquationFitHeating(const Model& model)
  : WaterToWaterComponent(iddObjectType(), model) {}

HeatPumpWaterToWaterEquationFitCooling::HeatPumpWaterToWaterEquationFitCooling(const Model& model)
  : WaterToWaterComponent(iddObjectType(), model) {}

CoolingTowerSingleSpeed::CoolingTowerSingleSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoolingTowerTwoSpeed::CoolingTowerTwoSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

// Fan power goes with the cube of the air flow ratio.
CoolingTowerVariableSpeed::CoolingTowerVariableSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  setFanPowerRatioFunctionofAirFlowRateRatioCurve(
    detail::makeCubic(model, "Cooling Tower Fan Power fAirFlowRatio", {0.0, 0.0, 0.0, 1.0}, {0.2, 1.0}));
}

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

WaterHeaterMixed::WaterHeaterMixed(const Model& model)
  : WaterToWaterComponent(iddObjectType(), model) {}

WaterHeaterStratified::WaterHeaterStratified(const Model& model)
  : WaterToWaterComponent(iddObjectType(), model) {}

HeatExchangerFluidToFluid::HeatExchangerFluidToFluid(const Model& model)
  : WaterToWaterComponent(iddObjectType(), model) {}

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
