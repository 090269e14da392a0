/*
 * Declares the air-side coil types together with the stage, speed and performance-set objects they
 * run on. Each class is a thin typed face over a model object: the macros tie it to its object
 * type and bring in the generated field accessors. The methods written out by hand deal with links
 * between objects, such as the part lists and a desuperheater's heating source. A coil with parts
 * is ready for use once its constructor returns, because the constructor goes through
 * detail::giveDXCoilDefaults; parts added later join behind the default ones.
 */
#ifndef RORIRUVERU_MODEL_AIRCOILS_HPP
#define RORIRUVERU_MODEL_AIRCOILS_HPP

// The air-side coils: electric and fuel heaters, the direct-expansion coils
// with their stage and speed data, the water-to-air heat pump coils and the
// heat-pump water heaters' coils. A new direct-expansion or variable-speed
// water-to-air coil comes with the performance curves the engine needs
// (resources: shared in one model, copied into another) and with the stages,
// speeds or performance sets it runs on, which are its own: cloned and
// removed with it.

#include <roriruveru/model/hvac/HVACComponent.hpp>
#include <roriruveru/model/hvac/StraightComponent.hpp>
#include <roriruveru/model/hvac/WaterToAirComponent.hpp>
#include <roriruveru/model/generated/CoilHeatingElectricAccessors.hpp>
#include <roriruveru/model/generated/CoilHeatingGasAccessors.hpp>
#include <roriruveru/model/generated/CoilHeatingGasMultiStageAccessors.hpp>
#include <roriruveru/model/generated/CoilHeatingDesuperheaterAccessors.hpp>
#include <roriruveru/model/generated/CoilCoolingDXSingleSpeedAccessors.hpp>
#include <roriruveru/model/generated/CoilCoolingDXTwoSpeedAccessors.hpp>
#include <roriruveru/model/generated/CoilCoolingDXMultiSpeedAccessors.hpp>
#include <roriruveru/model/generated/CoilCoolingDXMultiSpeedStageDataAccessors.hpp>
#include <roriruveru/model/generated/CoilHeatingDXSingleSpeedAccessors.hpp>
#include <roriruveru/model/generated/CoilHeatingDXMultiSpeedAccessors.hpp>
#include <roriruveru/model/generated/CoilHeatingDXMultiSpeedStageDataAccessors.hpp>
#include <roriruveru/model/generated/CoilCoolingDXVariableSpeedAccessors.hpp>
#include <roriruveru/model/generated/CoilCoolingDXVariableSpeedSpeedDataAccessors.hpp>
#include <roriruveru/model/generated/CoilHeatingDXVariableSpeedAccessors.hpp>
#include <roriruveru/model/generated/CoilHeatingDXVariableSpeedSpeedDataAccessors.hpp>
#include <roriruveru/model/generated/CoilCoolingDXTwoStageWithHumidityControlModeAccessors.hpp>
#include <roriruveru/model/generated/CoilPerformanceDXCoolingAccessors.hpp>
#include <roriruveru/model/generated/CoilCoolingWaterToAirHeatPumpEquationFitAccessors.hpp>
#include <roriruveru/model/generated/CoilHeatingWaterToAirHeatPumpEquationFitAccessors.hpp>
#include <roriruveru/model/generated/CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFitAccessors.hpp>
#include <roriruveru/model/generated/CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitAccessors.hpp>
#include <roriruveru/model/generated/CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFitSpeedDataAccessors.hpp>
#include <roriruveru/model/generated/CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedDataAccessors.hpp>
#include <roriruveru/model/generated/CoilWaterHeatingAirToWaterHeatPumpAccessors.hpp>
#include <roriruveru/model/generated/CoilWaterHeatingAirToWaterHeatPumpWrappedAccessors.hpp>

#include <optional>
#include <vector>

namespace vantora::model {

// The coils below name these part types in their methods before the parts are defined, and a
// declaration needs only the name. CoilPerformanceDXCooling is not among them because its class
// stands ahead of the coil that uses it.
class CoilCoolingDXMultiSpeedStageData;
class CoilHeatingDXMultiSpeedStageData;
class CoilCoolingDXVariableSpeedSpeedData;
class CoilHeatingDXVariableSpeedSpeedData;
class CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData;
class CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData;

// The constructor makes the object alone: this coil gets no default curves and no parts.
class CoilHeatingElectric : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilHeatingElectric, StraightComponent,
                               VT_Coil_Heating_Electric)
  VANTORA_GENERATED_ACCESSORS(CoilHeatingElectric)

 public:
  explicit CoilHeatingElectric(const Model& model);
};

// Made without default curves or parts, like the electric coil.
class CoilHeatingGas : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilHeatingGas, StraightComponent,
                               VT_Coil_Heating_Gas)
  VANTORA_GENERATED_ACCESSORS(CoilHeatingGas)

 public:
  explicit CoilHeatingGas(const Model& model);
};

// Unlike the DX multi-speed coils, it is made without stages: the constructor adds nothing to the
// bare object.
class CoilHeatingGasMultiStage : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilHeatingGasMultiStage, StraightComponent,
                               VT_Coil_Heating_Gas_MultiStage)
  VANTORA_GENERATED_ACCESSORS(CoilHeatingGasMultiStage)

 public:
  explicit CoilHeatingGasMultiStage(const Model& model);
};

// Its one link to another object is the heating source, which a new coil does not get from its
// constructor; heatingSource is therefore optional, and callers must be ready for an empty answer.
class CoilHeatingDesuperheater : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilHeatingDesuperheater, StraightComponent,
                               VT_Coil_Heating_Desuperheater)
  VANTORA_GENERATED_ACCESSORS(CoilHeatingDesuperheater)

 public:
  explicit CoilHeatingDesuperheater(const Model& model);

  // The DX cooling coil whose condenser heat it reclaims.
  std::optional<HVACComponent> heatingSource() const;
  // False, with nothing changed, for an object of another model or one that is no DX cooling coil.
  bool setHeatingSource(const HVACComponent& source);
  // Leaves the coil without a heating source; the coil that was named stays in the model.
  void resetHeatingSource();
};

// Gets its default curves on construction. It has no stage or speed objects, so all its
// performance data is in its own fields and curves.
class CoilCoolingDXSingleSpeed : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilCoolingDXSingleSpeed, StraightComponent,
                               VT_Coil_Cooling_DX_SingleSpeed)
  VANTORA_GENERATED_ACCESSORS(CoilCoolingDXSingleSpeed)

 public:
  explicit CoilCoolingDXSingleSpeed(const Model& model);
};

// Despite its two speeds it has no speed objects to list: the constructor adds curves only, and
// there is no addSpeed as on the variable-speed coils.
class CoilCoolingDXTwoSpeed : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilCoolingDXTwoSpeed, StraightComponent,
                               VT_Coil_Cooling_DX_TwoSpeed)
  VANTORA_GENERATED_ACCESSORS(CoilCoolingDXTwoSpeed)

 public:
  explicit CoilCoolingDXTwoSpeed(const Model& model);
};

// Holds its stages as separate objects in an open-ended list. A new coil already has two, the
// least the engine runs it on, so a caller who adds two more ends with four.
class CoilCoolingDXMultiSpeed : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilCoolingDXMultiSpeed, StraightComponent,
                               VT_Coil_Cooling_DX_MultiSpeed)
  VANTORA_GENERATED_ACCESSORS(CoilCoolingDXMultiSpeed)

 public:
  explicit CoilCoolingDXMultiSpeed(const Model& model);

  // Its stages, lowest first.
  std::vector<CoilCoolingDXMultiSpeedStageData> stages() const;
  // Appends the stage; false, with nothing changed, for a stage of another
  // model or one that another coil holds.
  bool addStage(const CoilCoolingDXMultiSpeedStageData& stage);
};

// One stage of a cooling multi-speed coil, with its own curves. It derives from HVACComponent and
// not from StraightComponent as the coil does. A stage made by hand belongs to no coil until
// addStage lists it, and it can be listed by one coil only.
class CoilCoolingDXMultiSpeedStageData : public HVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilCoolingDXMultiSpeedStageData, HVACComponent,
                               VT_Coil_Cooling_DX_MultiSpeed_StageData)
  VANTORA_GENERATED_ACCESSORS(CoilCoolingDXMultiSpeedStageData)

 public:
  explicit CoilCoolingDXMultiSpeedStageData(const Model& model);
};

// Default curves only, as for the single-speed cooling coil.
class CoilHeatingDXSingleSpeed : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilHeatingDXSingleSpeed, StraightComponent,
                               VT_Coil_Heating_DX_SingleSpeed)
  VANTORA_GENERATED_ACCESSORS(CoilHeatingDXSingleSpeed)

 public:
  explicit CoilHeatingDXSingleSpeed(const Model& model);
};

// The heating counterpart of CoilCoolingDXMultiSpeed: it starts with two stages of its own stage
// type, and the cooling and heating stage types cannot be exchanged.
class CoilHeatingDXMultiSpeed : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilHeatingDXMultiSpeed, StraightComponent,
                               VT_Coil_Heating_DX_MultiSpeed)
  VANTORA_GENERATED_ACCESSORS(CoilHeatingDXMultiSpeed)

 public:
  explicit CoilHeatingDXMultiSpeed(const Model& model);

  // Its stages, lowest first.
  std::vector<CoilHeatingDXMultiSpeedStageData> stages() const;
  // As CoilCoolingDXMultiSpeed::addStage.
  bool addStage(const CoilHeatingDXMultiSpeedStageData& stage);
};

// One stage of a heating multi-speed coil; it gets its own curves when made and follows the same
// rule of one owner as the cooling stage.
class CoilHeatingDXMultiSpeedStageData : public HVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilHeatingDXMultiSpeedStageData, HVACComponent,
                               VT_Coil_Heating_DX_MultiSpeed_StageData)
  VANTORA_GENERATED_ACCESSORS(CoilHeatingDXMultiSpeedStageData)

 public:
  explicit CoilHeatingDXMultiSpeedStageData(const Model& model);
};

// Starts with a single speed, where the multi-speed coils start with two stages. Speeds are read
// back in the order in which they were added, so lowest first holds only if the caller adds them
// that way.
class CoilCoolingDXVariableSpeed : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilCoolingDXVariableSpeed, StraightComponent,
                               VT_Coil_Cooling_DX_VariableSpeed)
  VANTORA_GENERATED_ACCESSORS(CoilCoolingDXVariableSpeed)

 public:
  explicit CoilCoolingDXVariableSpeed(const Model& model);

  // Its speeds, lowest first.
  std::vector<CoilCoolingDXVariableSpeedSpeedData> speeds() const;
  // As CoilCoolingDXMultiSpeed::addStage.
  bool addSpeed(const CoilCoolingDXVariableSpeedSpeedData& speed);
};

// One speed of a cooling variable-speed coil. Its constructor gives it default curves, whether it
// is made by the coil or by a caller who then passes it to addSpeed.
class CoilCoolingDXVariableSpeedSpeedData : public HVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilCoolingDXVariableSpeedSpeedData, HVACComponent,
                               VT_Coil_Cooling_DX_VariableSpeed_SpeedData)
  VANTORA_GENERATED_ACCESSORS(CoilCoolingDXVariableSpeedSpeedData)

 public:
  explicit CoilCoolingDXVariableSpeedSpeedData(const Model& model);
};

// Works as the cooling variable-speed coil does, with one default speed, but lists heating speed
// data.
class CoilHeatingDXVariableSpeed : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilHeatingDXVariableSpeed, StraightComponent,
                               VT_Coil_Heating_DX_VariableSpeed)
  VANTORA_GENERATED_ACCESSORS(CoilHeatingDXVariableSpeed)

 public:
  explicit CoilHeatingDXVariableSpeed(const Model& model);

  // Its speeds, lowest first.
  std::vector<CoilHeatingDXVariableSpeedSpeedData> speeds() const;
  // As CoilCoolingDXMultiSpeed::addStage.
  bool addSpeed(const CoilHeatingDXVariableSpeedSpeedData& speed);
};

// One speed of a heating variable-speed coil. It stands alone in the model until addSpeed lists
// it, and from then on no other coil can take it.
class CoilHeatingDXVariableSpeedSpeedData : public HVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilHeatingDXVariableSpeedSpeedData, HVACComponent,
                               VT_Coil_Heating_DX_VariableSpeed_SpeedData)
  VANTORA_GENERATED_ACCESSORS(CoilHeatingDXVariableSpeedSpeedData)

 public:
  explicit CoilHeatingDXVariableSpeedSpeedData(const Model& model);
};

// The performance of one stage in one mode of the two-stage humidity-control coil. It is held
// through a named field of that coil and not through a list, and it gets its own curves when made.
class CoilPerformanceDXCooling : public HVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilPerformanceDXCooling, HVACComponent,
                               VT_CoilPerformance_DX_Cooling)
  VANTORA_GENERATED_ACCESSORS(CoilPerformanceDXCooling)

 public:
  explicit CoilPerformanceDXCooling(const Model& model);
};

// Has a fixed set of four performance objects, for two modes with two stage settings each, so
// there are getters for them but no list and no method to add one. The constructor makes a
// separate object for each field; changing one leaves the other three as they are.
class CoilCoolingDXTwoStageWithHumidityControlMode : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilCoolingDXTwoStageWithHumidityControlMode, StraightComponent,
                               VT_Coil_Cooling_DX_TwoStageWithHumidityControlMode)
  VANTORA_GENERATED_ACCESSORS(CoilCoolingDXTwoStageWithHumidityControlMode)

 public:
  explicit CoilCoolingDXTwoStageWithHumidityControlMode(const Model& model);

  // The performance of each stage in each mode; a new coil has all four.
  std::optional<CoilPerformanceDXCooling> normalModeStage1CoilPerformance() const;
  // For stages 1 and 2 together, not for stage 2 by itself.
  std::optional<CoilPerformanceDXCooling> normalModeStage1Plus2CoilPerformance() const;
  // The enhanced dehumidification mode, first stage; empty if the field no longer names a
  // performance set.
  std::optional<CoilPerformanceDXCooling> dehumidificationMode1Stage1CoilPerformance() const;
  // The enhanced dehumidification mode with both stages together.
  std::optional<CoilPerformanceDXCooling> dehumidificationMode1Stage1Plus2CoilPerformance() const;
};

// Derives from WaterToAirComponent, unlike the DX coils, since it joins a water side to the air
// side. It gets default curves and has no speed objects.
class CoilCoolingWaterToAirHeatPumpEquationFit : public WaterToAirComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilCoolingWaterToAirHeatPumpEquationFit, WaterToAirComponent,
                               VT_Coil_Cooling_WaterToAirHeatPump_EquationFit)
  VANTORA_GENERATED_ACCESSORS(CoilCoolingWaterToAirHeatPumpEquationFit)

 public:
  explicit CoilCoolingWaterToAirHeatPumpEquationFit(const Model& model);
};

// The heating counterpart of the coil above, also made with curves and no parts.
class CoilHeatingWaterToAirHeatPumpEquationFit : public WaterToAirComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilHeatingWaterToAirHeatPumpEquationFit, WaterToAirComponent,
                               VT_Coil_Heating_WaterToAirHeatPump_EquationFit)
  VANTORA_GENERATED_ACCESSORS(CoilHeatingWaterToAirHeatPumpEquationFit)

 public:
  explicit CoilHeatingWaterToAirHeatPumpEquationFit(const Model& model);
};

// Adds a list of speeds to the water-to-air cooling coil. A new one has one speed, and addSpeed
// puts further ones behind it without sorting them.
class CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFit : public WaterToAirComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFit, WaterToAirComponent,
                               VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit)
  VANTORA_GENERATED_ACCESSORS(CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFit)

 public:
  explicit CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFit(const Model& model);

  // Its speeds, lowest first.
  std::vector<CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData> speeds() const;
  // As CoilCoolingDXMultiSpeed::addStage.
  bool addSpeed(const CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData& speed);
};

// The heating counterpart, with a list that takes heating speed data only. It too starts with one
// speed.
class CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFit : public WaterToAirComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFit, WaterToAirComponent,
                               VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit)
  VANTORA_GENERATED_ACCESSORS(CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFit)

 public:
  explicit CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFit(const Model& model);

  // Its speeds, lowest first.
  std::vector<CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData> speeds() const;
  // As CoilCoolingDXMultiSpeed::addStage.
  bool addSpeed(const CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData& speed);
};

// One speed of the variable-speed water-to-air cooling coil. It is a type apart from the DX speed
// data, so the two kinds of coil cannot share or swap speeds.
class CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData : public HVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData, HVACComponent,
                               VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData)
  VANTORA_GENERATED_ACCESSORS(CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData)

 public:
  explicit CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData(const Model& model);
};

// One speed of the variable-speed water-to-air heating coil, made with default curves and held by
// one coil at most.
class CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData : public HVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData, HVACComponent,
                               VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData)
  VANTORA_GENERATED_ACCESSORS(CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData)

 public:
  explicit CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData(const Model& model);
};

// Derives from HVACComponent directly, so it offers neither the straight nor the water-to-air
// interface. The constructor gives it default curves and no parts.
class CoilWaterHeatingAirToWaterHeatPump : public HVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilWaterHeatingAirToWaterHeatPump, HVACComponent,
                               VT_Coil_WaterHeating_AirToWaterHeatPump)
  VANTORA_GENERATED_ACCESSORS(CoilWaterHeatingAirToWaterHeatPump)

 public:
  explicit CoilWaterHeatingAirToWaterHeatPump(const Model& model);
};

// The wrapped variant is an object type of its own with its own accessors; it too is made with
// default curves and no parts.
class CoilWaterHeatingAirToWaterHeatPumpWrapped : public HVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilWaterHeatingAirToWaterHeatPumpWrapped, HVACComponent,
                               VT_Coil_WaterHeating_AirToWaterHeatPump_Wrapped)
  VANTORA_GENERATED_ACCESSORS(CoilWaterHeatingAirToWaterHeatPumpWrapped)

 public:
  explicit CoilWaterHeatingAirToWaterHeatPumpWrapped(const Model& model);
};

namespace detail {
  // What a new direct-expansion or variable-speed water-to-air coil (or its
  // stage, speed or performance set) needs for the engine: its default
  // curves, stages, speeds and performance sets. Constructors call it, and
  // units for the coils they make.
  void giveDXCoilDefaults(ModelObject& object);
}  // namespace detail

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_AIRCOILS_HPP
