#ifndef RORIRUVERU_MODEL_CONTROLLERWATERCOIL_HPP
#define RORIRUVERU_MODEL_CONTROLLERWATERCOIL_HPP

// Holds a water coil's water flow to the setpoint at its air outlet. A coil
// gets one when it joins a plant loop and loses it when it leaves; the
// controller belongs to the coil.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/ControllerWaterCoilAccessors.hpp>

namespace vantora::model {

class WaterToAirComponent;

class ControllerWaterCoil : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(ControllerWaterCoil, ModelObject, VT_Controller_WaterCoil)
  VANTORA_GENERATED_ACCESSORS(ControllerWaterCoil)

 public:
  explicit ControllerWaterCoil(const WaterToAirComponent& coil);
  std::optional<WaterToAirComponent> waterCoil() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_CONTROLLERWATERCOIL_HPP
