/*
 * Creates dual setpoint thermostats in a model, under their own IDD type.
 */
#include <roriruveru/model/loads/ThermostatSetpointDualSetpoint.hpp>

namespace vantora::model {

ThermostatSetpointDualSetpoint::ThermostatSetpointDualSetpoint(const Model& model)
  : ResourceObject(iddObjectType(), model) {}

}  // namespace vantora::model
