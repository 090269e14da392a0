/*
 * Declares ten coil classes that share one shape: a StraightComponent base, an IDD type, generated
 * accessors for that type and a constructor taking the model. They add no behavior of their own,
 * so what sets one coil apart from another is its IDD type and the accessors that go with it. A
 * further coil needs the same three names kept in step: the class, the IDD type and the accessor
 * header included above.
 */
#ifndef RORIRUVERU_MODEL_ZONECOILS_HPP
#define RORIRUVERU_MODEL_ZONECOILS_HPP

// The coils of beams, baseboards, radiant panels and low-temperature radiant
// systems: owned by their terminal or zone unit, their water side joins a
// plant loop's demand side through PlantLoop::addDemandBranchForComponent.

#include <roriruveru/model/hvac/StraightComponent.hpp>
#include <roriruveru/model/generated/CoilCoolingCooledBeamAccessors.hpp>
#include <roriruveru/model/generated/CoilCoolingFourPipeBeamAccessors.hpp>
#include <roriruveru/model/generated/CoilHeatingFourPipeBeamAccessors.hpp>
#include <roriruveru/model/generated/CoilHeatingWaterBaseboardAccessors.hpp>
#include <roriruveru/model/generated/CoilHeatingWaterBaseboardRadiantAccessors.hpp>
#include <roriruveru/model/generated/CoilCoolingWaterPanelRadiantAccessors.hpp>
#include <roriruveru/model/generated/CoilHeatingLowTempRadiantConstFlowAccessors.hpp>
#include <roriruveru/model/generated/CoilCoolingLowTempRadiantConstFlowAccessors.hpp>
#include <roriruveru/model/generated/CoilHeatingLowTempRadiantVarFlowAccessors.hpp>
#include <roriruveru/model/generated/CoilCoolingLowTempRadiantVarFlowAccessors.hpp>

namespace vantora::model {

// Coil of a cooled beam, which has a cooling side and no heating counterpart among these classes.
class CoilCoolingCooledBeam : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilCoolingCooledBeam, StraightComponent,
                               VT_Coil_Cooling_CooledBeam)
  VANTORA_GENERATED_ACCESSORS(CoilCoolingCooledBeam)

 public:
  // Explicit, so that a Model is not silently converted into a new coil where a coil is expected.
  explicit CoilCoolingCooledBeam(const Model& model);
};

// Chilled water half of a four-pipe beam. Four pipes means two separate water circuits, hence a
// separate coil object for each.
class CoilCoolingFourPipeBeam : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilCoolingFourPipeBeam, StraightComponent,
                               VT_Coil_Cooling_FourPipeBeam)
  VANTORA_GENERATED_ACCESSORS(CoilCoolingFourPipeBeam)

 public:
  explicit CoilCoolingFourPipeBeam(const Model& model);
};

// Hot water half of a four-pipe beam, the counterpart of CoilCoolingFourPipeBeam.
class CoilHeatingFourPipeBeam : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilHeatingFourPipeBeam, StraightComponent,
                               VT_Coil_Heating_FourPipeBeam)
  VANTORA_GENERATED_ACCESSORS(CoilHeatingFourPipeBeam)

 public:
  explicit CoilHeatingFourPipeBeam(const Model& model);
};

// For the convective baseboard; the baseboard that also radiates has its own class below, with a
// different IDD type.
class CoilHeatingWaterBaseboard : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilHeatingWaterBaseboard, StraightComponent,
                               VT_Coil_Heating_Water_Baseboard)
  VANTORA_GENERATED_ACCESSORS(CoilHeatingWaterBaseboard)

 public:
  explicit CoilHeatingWaterBaseboard(const Model& model);
};

// Not derived from CoilHeatingWaterBaseboard, so a cast to that class is no way to find both
// kinds.
class CoilHeatingWaterBaseboardRadiant : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilHeatingWaterBaseboardRadiant, StraightComponent,
                               VT_Coil_Heating_Water_Baseboard_Radiant)
  VANTORA_GENERATED_ACCESSORS(CoilHeatingWaterBaseboardRadiant)

 public:
  explicit CoilHeatingWaterBaseboardRadiant(const Model& model);
};

// Cooling coil of a radiant panel; the low-temperature radiant systems use the separate classes
// below.
class CoilCoolingWaterPanelRadiant : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilCoolingWaterPanelRadiant, StraightComponent,
                               VT_Coil_Cooling_Water_Panel_Radiant)
  VANTORA_GENERATED_ACCESSORS(CoilCoolingWaterPanelRadiant)

 public:
  explicit CoilCoolingWaterPanelRadiant(const Model& model);
};

// Constant-flow and variable-flow systems have distinct coil types, so choose the class by the
// flow control of the unit as well as by heating or cooling.
class CoilHeatingLowTempRadiantConstFlow : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilHeatingLowTempRadiantConstFlow, StraightComponent,
                               VT_Coil_Heating_LowTemperatureRadiant_ConstantFlow)
  VANTORA_GENERATED_ACCESSORS(CoilHeatingLowTempRadiantConstFlow)

 public:
  explicit CoilHeatingLowTempRadiantConstFlow(const Model& model);
};

// Cooling partner of the constant-flow heating coil, as an object of its own.
class CoilCoolingLowTempRadiantConstFlow : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilCoolingLowTempRadiantConstFlow, StraightComponent,
                               VT_Coil_Cooling_LowTemperatureRadiant_ConstantFlow)
  VANTORA_GENERATED_ACCESSORS(CoilCoolingLowTempRadiantConstFlow)

 public:
  explicit CoilCoolingLowTempRadiantConstFlow(const Model& model);
};

// Variable-flow version of the heating coil, with its own accessors.
class CoilHeatingLowTempRadiantVarFlow : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilHeatingLowTempRadiantVarFlow, StraightComponent,
                               VT_Coil_Heating_LowTemperatureRadiant_VariableFlow)
  VANTORA_GENERATED_ACCESSORS(CoilHeatingLowTempRadiantVarFlow)

 public:
  explicit CoilHeatingLowTempRadiantVarFlow(const Model& model);
};

// Variable-flow version of the cooling coil, with its own accessors.
class CoilCoolingLowTempRadiantVarFlow : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilCoolingLowTempRadiantVarFlow, StraightComponent,
                               VT_Coil_Cooling_LowTemperatureRadiant_VariableFlow)
  VANTORA_GENERATED_ACCESSORS(CoilCoolingLowTempRadiantVarFlow)

 public:
  explicit CoilCoolingLowTempRadiantVarFlow(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_ZONECOILS_HPP
