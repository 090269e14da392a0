#ifndef RORIRUVERU_MODEL_WATERCOILS_HPP
#define RORIRUVERU_MODEL_WATERCOILS_HPP

// The hot and chilled water coils. Their air side sits on an air loop or
// inside a unit, their water side on a plant loop's demand side; while on a
// plant loop each has its water coil controller.

#include <roriruveru/model/hvac/WaterToAirComponent.hpp>
#include <roriruveru/model/generated/CoilCoolingWaterAccessors.hpp>
#include <roriruveru/model/generated/CoilHeatingWaterAccessors.hpp>

namespace vantora::model {

class ControllerWaterCoil;

class CoilHeatingWater : public WaterToAirComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilHeatingWater, WaterToAirComponent, VT_Coil_Heating_Water)
  VANTORA_GENERATED_ACCESSORS(CoilHeatingWater)

 public:
  explicit CoilHeatingWater(const Model& model);
  // Set while the coil is on a plant loop, empty otherwise.
  std::optional<ControllerWaterCoil> controllerWaterCoil() const;
};

class CoilCoolingWater : public WaterToAirComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(CoilCoolingWater, WaterToAirComponent, VT_Coil_Cooling_Water)
  VANTORA_GENERATED_ACCESSORS(CoilCoolingWater)

 public:
  explicit CoilCoolingWater(const Model& model);
  // Set while the coil is on a plant loop, empty otherwise.
  std::optional<ControllerWaterCoil> controllerWaterCoil() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_WATERCOILS_HPP
