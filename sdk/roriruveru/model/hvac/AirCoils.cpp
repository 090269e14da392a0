#include <roriruveru/model/hvac/AirCoils.hpp>

#include <roriruveru/model/hvac/Curves.hpp>
#include <roriruveru/model/hvac/PlantCurves.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelTypeRegistry.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <initializer_list>

namespace vantora::model {

namespace {

  using T = IddObjectType;

  // A typical packaged unit's performance: coefficients, then the input limits.
  enum class Shape
  {
    Quadratic,
    Cubic,
    Biquadratic,
  };
  struct CurveData
  {
    Shape shape;
    const char* name;
    std::initializer_list<double> values;
  };
  const CurveData coolingCapacityOfTemperature{
    Shape::Biquadratic, "Cooling Capacity fT",
    {0.942587793, 0.009543347, 0.00068377, -0.011042676, 0.000005249, -0.00000972, 12.77778, 23.88889, 18.0, 46.11111}};
  const CurveData coolingCapacityOfFlow{Shape::Quadratic, "Cooling Capacity fFF", {0.8, 0.2, 0.0, 0.5, 1.5}};
  const CurveData coolingEirOfTemperature{
    Shape::Biquadratic, "Cooling EIR fT",
    {0.342414409, 0.034885008, -0.0006237, 0.004977216, 0.000437951, -0.000728028, 12.77778, 23.88889, 18.0, 46.11111}};
  const CurveData coolingEirOfFlow{Shape::Quadratic, "Cooling EIR fFF", {1.1552, -0.1808, 0.0256, 0.5, 1.5}};
  const CurveData coolingPartLoad{Shape::Quadratic, "Cooling PLF", {0.85, 0.15, 0.0, 0.0, 1.0}};
  const CurveData heatingCapacityOfTemperature{
    Shape::Cubic, "Heating Capacity fT", {0.758746, 0.027626, 0.000148716, 0.0000034992, -20.0, 20.0}};
  const CurveData heatingCapacityOfFlow{Shape::Cubic, "Heating Capacity fFF", {0.84, 0.16, 0.0, 0.0, 0.5, 1.5}};
  const CurveData heatingEirOfTemperature{
    Shape::Cubic, "Heating EIR fT", {1.19248, -0.0300438, 0.00103745, -0.000023328, -20.0, 20.0}};
  const CurveData heatingEirOfFlow{Shape::Quadratic, "Heating EIR fFF", {1.3824, -0.4336, 0.0512, 0.0, 1.0}};
  const CurveData heatingPartLoad{Shape::Quadratic, "Heating PLF", {0.75, 0.25, 0.0, 0.0, 1.0}};
  // A water-to-air heat pump's heating runs on the entering air and water temperatures.
  const CurveData waterSourceHeatingCapacityOfTemperature{
    Shape::Biquadratic, "Water Source Heating Capacity fT", {0.9, -0.008, 0.0, 0.018, 0.0, 0.0, 4.4, 26.7, -5.0, 40.0}};
  const CurveData waterSourceHeatingEirOfTemperature{
    Shape::Biquadratic, "Water Source Heating EIR fT", {1.1, 0.012, 0.0, -0.012, 0.0, 0.0, 4.4, 26.7, -5.0, 40.0}};
  const CurveData waterFlowFraction{Shape::Quadratic, "Water Flow Fraction", {1.0, 0.0, 0.0, 0.0, 1.5}};
  const CurveData wasteHeatOfTemperature{
    Shape::Biquadratic, "Waste Heat fT", {1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 4.4, 26.7, -5.0, 46.11111}};
  const CurveData defrostEir{
    Shape::Biquadratic, "Defrost EIR fT",
    {0.297145, 0.0430933, -0.000748766, 0.00597727, 0.000482112, -0.000956448, 12.77778, 23.88889, 21.11111, 46.11111}};

  struct DefaultCurve
  {
    T::domain type;
    const char* field;
    const CurveData* curve;
  };
  // clang-format off
  const DefaultCurve defaultCurves[] = {
    {T::VT_Coil_Cooling_DX_SingleSpeed, "Total Cooling Capacity Function of Temperature Curve Name", &coolingCapacityOfTemperature},
    {T::VT_Coil_Cooling_DX_SingleSpeed, "Total Cooling Capacity Function of Flow Fraction Curve Name", &coolingCapacityOfFlow},
    {T::VT_Coil_Cooling_DX_SingleSpeed, "Energy Input Ratio Function of Temperature Curve Name", &coolingEirOfTemperature},
    {T::VT_Coil_Cooling_DX_SingleSpeed, "Energy Input Ratio Function of Flow Fraction Curve Name", &coolingEirOfFlow},
    {T::VT_Coil_Cooling_DX_SingleSpeed, "Part Load Fraction Correlation Curve Name", &coolingPartLoad},
    {T::VT_Coil_Cooling_DX_TwoSpeed, "Total Cooling Capacity Function of Temperature Curve Name", &coolingCapacityOfTemperature},
    {T::VT_Coil_Cooling_DX_TwoSpeed, "Total Cooling Capacity Function of Flow Fraction Curve Name", &coolingCapacityOfFlow},
    {T::VT_Coil_Cooling_DX_TwoSpeed, "Energy Input Ratio Function of Temperature Curve Name", &coolingEirOfTemperature},
    {T::VT_Coil_Cooling_DX_TwoSpeed, "Energy Input Ratio Function of Flow Fraction Curve Name", &coolingEirOfFlow},
    {T::VT_Coil_Cooling_DX_TwoSpeed, "Part Load Fraction Correlation Curve Name", &coolingPartLoad},
    {T::VT_Coil_Cooling_DX_TwoSpeed, "Low Speed Total Cooling Capacity Function of Temperature Curve Name", &coolingCapacityOfTemperature},
    {T::VT_Coil_Cooling_DX_TwoSpeed, "Low Speed Energy Input Ratio Function of Temperature Curve Name", &coolingEirOfTemperature},
    {T::VT_Coil_Cooling_DX_MultiSpeed_StageData, "Total Cooling Capacity Function of Temperature Curve Name", &coolingCapacityOfTemperature},
    {T::VT_Coil_Cooling_DX_MultiSpeed_StageData, "Total Cooling Capacity Function of Flow Fraction Curve Name", &coolingCapacityOfFlow},
    {T::VT_Coil_Cooling_DX_MultiSpeed_StageData, "Energy Input Ratio Function of Temperature Curve Name", &coolingEirOfTemperature},
    {T::VT_Coil_Cooling_DX_MultiSpeed_StageData, "Energy Input Ratio Function of Flow Fraction Curve Name", &coolingEirOfFlow},
    {T::VT_Coil_Cooling_DX_MultiSpeed_StageData, "Part Load Fraction Correlation Curve Name", &coolingPartLoad},
    {T::VT_CoilPerformance_DX_Cooling, "Total Cooling Capacity Function of Temperature Curve Name", &coolingCapacityOfTemperature},
    {T::VT_CoilPerformance_DX_Cooling, "Total Cooling Capacity Function of Flow Fraction Curve Name", &coolingCapacityOfFlow},
    {T::VT_CoilPerformance_DX_Cooling, "Energy Input Ratio Function of Temperature Curve Name", &coolingEirOfTemperature},
    {T::VT_CoilPerformance_DX_Cooling, "Energy Input Ratio Function of Flow Fraction Curve Name", &coolingEirOfFlow},
    {T::VT_CoilPerformance_DX_Cooling, "Part Load Fraction Correlation Curve Name", &coolingPartLoad},
    {T::VT_Coil_Cooling_DX_VariableSpeed, "Energy Part Load Fraction Curve Name", &coolingPartLoad},
    {T::VT_Coil_Cooling_DX_VariableSpeed_SpeedData, "Total Cooling Capacity Function of Temperature Curve Name", &coolingCapacityOfTemperature},
    {T::VT_Coil_Cooling_DX_VariableSpeed_SpeedData, "Total Cooling Capacity Function of Air Flow Fraction Curve Name", &coolingCapacityOfFlow},
    {T::VT_Coil_Cooling_DX_VariableSpeed_SpeedData, "Energy Input Ratio Function of Temperature Curve Name", &coolingEirOfTemperature},
    {T::VT_Coil_Cooling_DX_VariableSpeed_SpeedData, "Energy Input Ratio Function of Air Flow Fraction Curve Name", &coolingEirOfFlow},
    {T::VT_Coil_Heating_DX_SingleSpeed, "Heating Capacity Function of Temperature Curve Name", &heatingCapacityOfTemperature},
    {T::VT_Coil_Heating_DX_SingleSpeed, "Heating Capacity Function of Flow Fraction Curve Name", &heatingCapacityOfFlow},
    {T::VT_Coil_Heating_DX_SingleSpeed, "Energy Input Ratio Function of Temperature Curve Name", &heatingEirOfTemperature},
    {T::VT_Coil_Heating_DX_SingleSpeed, "Energy Input Ratio Function of Flow Fraction Curve Name", &heatingEirOfFlow},
    {T::VT_Coil_Heating_DX_SingleSpeed, "Part Load Fraction Correlation Curve Name", &heatingPartLoad},
    {T::VT_Coil_Heating_DX_SingleSpeed, "Defrost Energy Input Ratio Function of Temperature Curve Name", &defrostEir},
    {T::VT_Coil_Heating_DX_MultiSpeed, "Defrost Energy Input Ratio Function of Temperature Curve Name", &defrostEir},
    {T::VT_Coil_Heating_DX_MultiSpeed_StageData, "Heating Capacity Function of Temperature Curve Name", &heatingCapacityOfTemperature},
    {T::VT_Coil_Heating_DX_MultiSpeed_StageData, "Heating Capacity Function of Flow Fraction Curve Name", &heatingCapacityOfFlow},
    {T::VT_Coil_Heating_DX_MultiSpeed_StageData, "Energy Input Ratio Function of Temperature Curve Name", &heatingEirOfTemperature},
    {T::VT_Coil_Heating_DX_MultiSpeed_StageData, "Energy Input Ratio Function of Flow Fraction Curve Name", &heatingEirOfFlow},
    {T::VT_Coil_Heating_DX_MultiSpeed_StageData, "Part Load Fraction Correlation Curve Name", &heatingPartLoad},
    {T::VT_Coil_Heating_DX_VariableSpeed, "Energy Part Load Fraction Curve Name", &heatingPartLoad},
    {T::VT_Coil_Heating_DX_VariableSpeed_SpeedData, "Heating Capacity Function of Temperature Curve Name", &heatingCapacityOfTemperature},
    {T::VT_Coil_Heating_DX_VariableSpeed_SpeedData, "Total Heating Capacity Function of Air Flow Fraction Curve Name", &heatingCapacityOfFlow},
    {T::VT_Coil_Heating_DX_VariableSpeed_SpeedData, "Energy Input Ratio Function of Temperature Curve Name", &heatingEirOfTemperature},
    {T::VT_Coil_Heating_DX_VariableSpeed_SpeedData, "Energy Input Ratio Function of Air Flow Fraction Curve Name", &heatingEirOfFlow},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit, "Energy Part Load Fraction Curve Name", &coolingPartLoad},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Total Cooling Capacity Function of Temperature Curve Name", &coolingCapacityOfTemperature},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Total Cooling Capacity Function of Air Flow Fraction Curve Name", &coolingCapacityOfFlow},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Total Cooling Capacity Function of Water Flow Fraction Curve Name", &waterFlowFraction},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Energy Input Ratio Function of Temperature Curve Name", &coolingEirOfTemperature},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Energy Input Ratio Function of Air Flow Fraction Curve Name", &coolingEirOfFlow},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Energy Input Ratio Function of Water Flow Fraction Curve Name", &waterFlowFraction},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Waste Heat Function of Temperature Curve Name", &wasteHeatOfTemperature},
    {T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit, "Energy Part Load Fraction Curve Name", &heatingPartLoad},
    {T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Heating Capacity Function of Temperature Curve Name", &waterSourceHeatingCapacityOfTemperature},
    {T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Total Heating Capacity Function of Air Flow Fraction Curve Name", &heatingCapacityOfFlow},
    {T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Heating Capacity Function of Water Flow Fraction Curve Name", &waterFlowFraction},
    {T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Energy Input Ratio Function of Temperature Curve Name", &waterSourceHeatingEirOfTemperature},
    {T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Energy Input Ratio Function of Air Flow Fraction Curve Name", &heatingEirOfFlow},
    {T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Energy Input Ratio Function of Water Flow Fraction Curve Name", &waterFlowFraction},
    {T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Waste Heat Function of Temperature Curve Name", &wasteHeatOfTemperature},
  };
  // clang-format on

  Curve makeCurve(const Model& model, const CurveData& data) {
    const std::vector<double> v(data.values);
    switch (data.shape) {
      case Shape::Quadratic:
        return detail::makeQuadratic(model, data.name, {v[0], v[1], v[2]}, {v[3], v[4]});
      case Shape::Cubic:
        return detail::makeCubic(model, data.name, {v[0], v[1], v[2], v[3]}, {v[4], v[5]});
      case Shape::Biquadratic:
        break;
    }
    return detail::makeBiquadratic(model, data.name, {v[0], v[1], v[2], v[3], v[4], v[5]}, {v[6], v[7]}, {v[8], v[9]});
  }

  // The curves the engine needs for the object's type, each made anew.
  void giveDefaultCurves(ModelObject& object) {
    const Model model = object.model();
    for (const auto& entry : defaultCurves) {
      if (object.iddObjectType() != T(entry.type)) {
        continue;
      }
      if (const auto field = object.iddObject().getFieldIndex(entry.field)) {
        object.setPointer(*field, makeCurve(model, *entry.curve).handle());
      }
    }
  }

  template <typename Part>
  std::vector<Part> listedParts(const ModelObject& owner) {
    std::vector<Part> result;
    const unsigned first = owner.numNonextensibleFields();
    for (unsigned i = 0; i < owner.numExtensibleGroups(); ++i) {
      if (auto part = owner.getModelObjectTarget<Part>(first + i)) {
        result.push_back(*part);
      }
    }
    return result;
  }

  bool addListedPart(ModelObject& owner, const ModelObject& part) {
    const auto ownerImpl = owner.getImpl();
    const auto partImpl = part.getImpl();
    if (ownerImpl->workspace() == nullptr || partImpl->workspace() != ownerImpl->workspace()
        || detail::parentOf(*partImpl) != nullptr) {
      return false;
    }
    const unsigned index = owner.numNonextensibleFields() + owner.numExtensibleGroups();
    owner.pushExtensibleGroup();
    if (!owner.setPointer(index, part.handle())) {
      owner.eraseExtensibleGroup(owner.numExtensibleGroups() - 1);
      return false;
    }
    return true;
  }

  template <typename Part>
  void addNewPart(ModelObject& owner) {
    Part part(owner.model());
    addListedPart(owner, part);
  }

  void setNewPart(ModelObject& owner, const char* field) {
    CoilPerformanceDXCooling performance(owner.model());
    owner.setPointer(*owner.iddObject().getFieldIndex(field), performance.handle());
  }

  template <typename Part>
  std::optional<Part> partIn(const ModelObject& owner, const char* field) {
    return owner.getModelObjectTarget<Part>(*owner.iddObject().getFieldIndex(field));
  }

  constexpr const char* normalStage1 = "Normal Mode Stage 1 Coil Performance Name";
  constexpr const char* normalStage12 = "Normal Mode Stage 1+2 Coil Performance Name";
  constexpr const char* dehumidifyingStage1 = "Dehumidification Mode 1 Stage 1 Coil Performance Name";
  constexpr const char* dehumidifyingStage12 = "Dehumidification Mode 1 Stage 1+2 Coil Performance Name";
  constexpr const char* heatingSourceField = "Heating Source Name";

  bool isDXCoolingCoil(IddObjectType type) {
    return type == T::VT_Coil_Cooling_DX_SingleSpeed || type == T::VT_Coil_Cooling_DX_TwoSpeed
           || type == T::VT_Coil_Cooling_DX_TwoStageWithHumidityControlMode || type == T::VT_Coil_Cooling_DX_MultiSpeed
           || type == T::VT_Coil_Cooling_DX_VariableSpeed;
  }

}  // namespace

namespace detail {

  void giveDXCoilDefaults(ModelObject& object) {
    giveDefaultCurves(object);
    switch (object.iddObjectType().value()) {
      case T::VT_Coil_Cooling_DX_MultiSpeed:
        // The engine runs a multi-speed coil on two stages at least.
        addNewPart<CoilCoolingDXMultiSpeedStageData>(object);
        addNewPart<CoilCoolingDXMultiSpeedStageData>(object);
        break;
      case T::VT_Coil_Heating_DX_MultiSpeed:
        addNewPart<CoilHeatingDXMultiSpeedStageData>(object);
        addNewPart<CoilHeatingDXMultiSpeedStageData>(object);
        break;
      case T::VT_Coil_Cooling_DX_VariableSpeed:
        addNewPart<CoilCoolingDXVariableSpeedSpeedData>(object);
        break;
      case T::VT_Coil_Heating_DX_VariableSpeed:
        addNewPart<CoilHeatingDXVariableSpeedSpeedData>(object);
        break;
      case T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit:
        addNewPart<CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData>(object);
        break;
      case T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit:
        addNewPart<CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData>(object);
        break;
      case T::VT_Coil_Cooling_DX_TwoStageWithHumidityControlMode:
        // Two stages and one enhanced dehumidification mode by default: a performance set for each.
        for (const auto* field : {normalStage1, normalStage12, dehumidifyingStage1, dehumidifyingStage12}) {
          setNewPart(object, field);
        }
        break;
      default:
        break;
    }
  }

}  // namespace detail

CoilHeatingElectric::CoilHeatingElectric(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoilHeatingGas::CoilHeatingGas(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoilHeatingGasMultiStage::CoilHeatingGasMultiStage(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoilHeatingDesuperheater::CoilHeatingDesuperheater(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

std::optional<HVACComponent> CoilHeatingDesuperheater::heatingSource() const {
  return partIn<HVACComponent>(*this, heatingSourceField);
}

bool CoilHeatingDesuperheater::setHeatingSource(const HVACComponent& source) {
  if (!isDXCoolingCoil(source.iddObjectType()) || source.getImpl()->workspace() != getImpl()->workspace()) {
    return false;
  }
  return setPointer(*iddObject().getFieldIndex(heatingSourceField), source.handle());
}

void CoilHeatingDesuperheater::resetHeatingSource() {
  setString(*iddObject().getFieldIndex(heatingSourceField), "");
}

CoilCoolingDXSingleSpeed::CoilCoolingDXSingleSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

CoilCoolingDXTwoSpeed::CoilCoolingDXTwoSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

CoilCoolingDXMultiSpeed::CoilCoolingDXMultiSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

std::vector<CoilCoolingDXMultiSpeedStageData> CoilCoolingDXMultiSpeed::stages() const {
  return listedParts<CoilCoolingDXMultiSpeedStageData>(*this);
}

bool CoilCoolingDXMultiSpeed::addStage(const CoilCoolingDXMultiSpeedStageData& stage) {
  return addListedPart(*this, stage);
}

CoilCoolingDXMultiSpeedStageData::CoilCoolingDXMultiSpeedStageData(const Model& model)
  : HVACComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

CoilHeatingDXSingleSpeed::CoilHeatingDXSingleSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

CoilHeatingDXMultiSpeed::CoilHeatingDXMultiSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

std::vector<CoilHeatingDXMultiSpeedStageData> CoilHeatingDXMultiSpeed::stages() const {
  return listedParts<CoilHeatingDXMultiSpeedStageData>(*this);
}

bool CoilHeatingDXMultiSpeed::addStage(const CoilHeatingDXMultiSpeedStageData& stage) {
  return addListedPart(*this, stage);
}

CoilHeatingDXMultiSpeedStageData::CoilHeatingDXMultiSpeedStageData(const Model& model)
  : HVACComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

CoilCoolingDXVariableSpeed::CoilCoolingDXVariableSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

std::vector<CoilCoolingDXVariableSpeedSpeedData> CoilCoolingDXVariableSpeed::speeds() const {
  return listedParts<CoilCoolingDXVariableSpeedSpeedData>(*this);
}

bool CoilCoolingDXVariableSpeed::addSpeed(const CoilCoolingDXVariableSpeedSpeedData& speed) {
  return addListedPart(*this, speed);
}

CoilCoolingDXVariableSpeedSpeedData::CoilCoolingDXVariableSpeedSpeedData(const Model& model)
  : HVACComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

CoilHeatingDXVariableSpeed::CoilHeatingDXVariableSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

std::vector<CoilHeatingDXVariableSpeedSpeedData> CoilHeatingDXVariableSpeed::speeds() const {
  return listedParts<CoilHeatingDXVariableSpeedSpeedData>(*this);
}

bool CoilHeatingDXVariableSpeed::addSpeed(const CoilHeatingDXVariableSpeedSpeedData& speed) {
  return addListedPart(*this, speed);
}

CoilHeatingDXVariableSpeedSpeedData::CoilHeatingDXVariableSpeedSpeedData(const Model& model)
  : HVACComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

CoilCoolingDXTwoStageWithHumidityControlMode::CoilCoolingDXTwoStageWithHumidityControlMode(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

std::optional<CoilPerformanceDXCooling> CoilCoolingDXTwoStageWithHumidityControlMode::normalModeStage1CoilPerformance() const {
  return partIn<CoilPerformanceDXCooling>(*this, normalStage1);
}

std::optional<CoilPerformanceDXCooling>
CoilCoolingDXTwoStageWithHumidityControlMode::normalModeStage1Plus2CoilPerformance() const {
  return partIn<CoilPerformanceDXCooling>(*this, normalStage12);
}

std::optional<CoilPerformanceDXCooling>
CoilCoolingDXTwoStageWithHumidityControlMode::dehumidificationMode1Stage1CoilPerformance() const {
  return partIn<CoilPerformanceDXCooling>(*this, dehumidifyingStage1);
}

std::optional<CoilPerformanceDXCooling>
CoilCoolingDXTwoStageWithHumidityControlMode::dehumidificationMode1Stage1Plus2CoilPerformance() const {
  return partIn<CoilPerformanceDXCooling>(*this, dehumidifyingStage12);
}

CoilPerformanceDXCooling::CoilPerformanceDXCooling(const Model& model)
  : HVACComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

CoilCoolingWaterToAirHeatPumpEquationFit::CoilCoolingWaterToAirHeatPumpEquationFit(const Model& model)
  : WaterToAirComponent(iddObjectType(), model) {}

CoilHeatingWaterToAirHeatPumpEquationFit::CoilHeatingWaterToAirHeatPumpEquationFit(const Model& model)
  : WaterToAirComponent(iddObjectType(), model) {}

CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFit::CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFit(const Model& model)
  : WaterToAirComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

std::vector<CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData> CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFit::speeds() const {
  return listedParts<CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData>(*this);
}

bool CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFit::addSpeed(const CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData& speed) {
  return addListedPart(*this, speed);
}

CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFit::CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFit(const Model& model)
  : WaterToAirComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

std::vector<CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData> CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFit::speeds() const {
  return listedParts<CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData>(*this);
}

bool CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFit::addSpeed(const CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData& speed) {
  return addListedPart(*this, speed);
}

CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData::CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData(const Model& model)
  : HVACComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData::CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData(const Model& model)
  : HVACComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

CoilWaterHeatingAirToWaterHeatPump::CoilWaterHeatingAirToWaterHeatPump(const Model& model)
  : HVACComponent(iddObjectType(), model) {}

CoilWaterHeatingAirToWaterHeatPumpWrapped::CoilWaterHeatingAirToWaterHeatPumpWrapped(const Model& model)
  : HVACComponent(iddObjectType(), model) {}

}  // namespace vantora::model
