#ifndef RORIRUVERU_MODEL_WATERHEATERHEATPUMP_HPP
#define RORIRUVERU_MODEL_WATERHEATERHEATPUMP_HPP

// A heat-pump water heater: a zone unit whose compressor coil and fan heat
// the water of its tank. It owns all three; the tank's water side joins a
// plant loop's supply side through PlantLoop::addSupplyBranchForComponent.

#include <roriruveru/model/hvac/ZoneHVACComponent.hpp>
#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/generated/WaterHeaterHeatPumpAccessors.hpp>
#include <roriruveru/model/generated/WaterHeaterHeatPumpWrappedCondenserAccessors.hpp>

namespace vantora::model {

class WaterHeaterHeatPump : public ZoneHVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(WaterHeaterHeatPump, ZoneHVACComponent,
                               VT_WaterHeater_HeatPump)
  VANTORA_GENERATED_ACCESSORS(WaterHeaterHeatPump)

 public:
  explicit WaterHeaterHeatPump(const Model& model);
  VANTORA_REQUIRED_PART(tank, Tank, Tank)
  VANTORA_REQUIRED_PART(dXCoil, DXCoil, WaterHeatingCoil)
  VANTORA_REQUIRED_PART(fan, Fan, Fan)
};

class WaterHeaterHeatPumpWrappedCondenser : public ZoneHVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(WaterHeaterHeatPumpWrappedCondenser, ZoneHVACComponent,
                               VT_WaterHeater_HeatPump_WrappedCondenser)
  VANTORA_GENERATED_ACCESSORS(WaterHeaterHeatPumpWrappedCondenser)

 public:
  explicit WaterHeaterHeatPumpWrappedCondenser(const Model& model);
  VANTORA_REQUIRED_PART(tank, Tank, Tank)
  VANTORA_REQUIRED_PART(dXCoil, DXCoil, WaterHeatingCoil)
  VANTORA_REQUIRED_PART(fan, Fan, Fan)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_WATERHEATERHEATPUMP_HPP
