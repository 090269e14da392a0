/*
 * Constructs the coil objects and the stage, speed and performance data objects that go with them.
 * Each constructor hands its class's object type and the model to its base and does nothing more,
 * so no field is set here. What differs is the base: StraightComponent for most air coils,
 * WaterToAirComponent for the water-to-air heat pump coils, and plain HVACComponent for the data
 * objects and the water-heating coils.
 */
#include <roriruveru/model/AirCoils.hpp>

namespace vantora::model {

CoilHeatingElectric::CoilHeatingElectric(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoilHeatingGas::CoilHeatingGas(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoilHeatingGasMultiStage::CoilHeatingGasMultiStage(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoilHeatingDesuperheater::CoilHeatingDesuperheater(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

// AirLoopHVACUnitaryHeatPumpAirToAir adds its DX coils by object type and calls
// detail::giveDXCoilDefaults() on them; it does not call this constructor. Defaults put in this
// body would not take that path.
CoilCoolingDXSingleSpeed::CoilCoolingDXSingleSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoilCoolingDXTwoSpeed::CoilCoolingDXTwoSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoilCoolingDXMultiSpeed::CoilCoolingDXMultiSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

// Data for one stage is an object of its own, built on HVACComponent and not on StraightComponent
// like the coil.
CoilCoolingDXMultiSpeedStageData::CoilCoolingDXMultiSpeedStageData(const Model& model)
  : HVACComponent(iddObjectType(), model) {}

CoilHeatingDXSingleSpeed::CoilHeatingDXSingleSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoilHeatingDXMultiSpeed::CoilHeatingDXMultiSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoilHeatingDXMultiSpeedStageData::CoilHeatingDXMultiSpeedStageData(const Model& model)
  : HVACComponent(iddObjectType(), model) {}

CoilCoolingDXVariableSpeed::CoilCoolingDXVariableSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

// Speed data follows the same rule as stage data: HVACComponent as base, while its coil is a
// StraightComponent.
CoilCoolingDXVariableSpeedSpeedData::CoilCoolingDXVariableSpeedSpeedData(const Model& model)
  : HVACComponent(iddObjectType(), model) {}

CoilHeatingDXVariableSpeed::CoilHeatingDXVariableSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoilHeatingDXVariableSpeedSpeedData::CoilHeatingDXVariableSpeedSpeedData(const Model& model)
  : HVACComponent(iddObjectType(), model) {}

CoilCoolingDXTwoStageWithHumidityControlMode::CoilCoolingDXTwoStageWithHumidityControlMode(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

// Performance data, so it too has HVACComponent as its base.
CoilPerformanceDXCooling::CoilPerformanceDXCooling(const Model& model)
  : HVACComponent(iddObjectType(), model) {}

// The water-to-air heat pump coils, fixed and variable speed, cooling and heating, share the
// WaterToAirComponent base.
CoilCoolingWaterToAirHeatPumpEquationFit::CoilCoolingWaterToAirHeatPumpEquationFit(const Model& model)
  : WaterToAirComponent(iddObjectType(), model) {}

CoilHeatingWaterToAirHeatPumpEquationFit::CoilHeatingWaterToAirHeatPumpEquationFit(const Model& model)
  : WaterToAirComponent(iddObjectType(), model) {}

CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFit::CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFit(const Model& model)
  : WaterToAirComponent(iddObjectType(), model) {}

CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFit::CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFit(const Model& model)
  : WaterToAirComponent(iddObjectType(), model) {}

// The speed data of these coils does not take over their WaterToAirComponent base.
CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData::CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData(const Model& model)
  : HVACComponent(iddObjectType(), model) {}

CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData::CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData(const Model& model)
  : HVACComponent(iddObjectType(), model) {}

// Both water-heating coils, this and the wrapped one, are built on HVACComponent directly.
CoilWaterHeatingAirToWaterHeatPump::CoilWaterHeatingAirToWaterHeatPump(const Model& model)
  : HVACComponent(iddObjectType(), model) {}

CoilWaterHeatingAirToWaterHeatPumpWrapped::CoilWaterHeatingAirToWaterHeatPumpWrapped(const Model& model)
  : HVACComponent(iddObjectType(), model) {}

}  // namespace vantora::model
