#ifndef RORIRUVERU_MODEL_THERMOSTATSETPOINTDUALSETPOINT_HPP
#define RORIRUVERU_MODEL_THERMOSTATSETPOINTDUALSETPOINT_HPP

// A thermostat with a heating and a cooling setpoint schedule. A resource:
// zones point at it and may share it. Its setters take temperature schedules
// of its own model only.

#include <roriruveru/model/core/ResourceObject.hpp>
#include <roriruveru/model/generated/ThermostatSetpointDualSetpointAccessors.hpp>

namespace vantora::model {

class ThermostatSetpointDualSetpoint : public ResourceObject
{
  VANTORA_MODEL_CONCRETE_CLASS(ThermostatSetpointDualSetpoint, ResourceObject, VT_ThermostatSetpoint_DualSetpoint)
  VANTORA_GENERATED_ACCESSORS(ThermostatSetpointDualSetpoint)

 public:
  explicit ThermostatSetpointDualSetpoint(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_THERMOSTATSETPOINTDUALSETPOINT_HPP
