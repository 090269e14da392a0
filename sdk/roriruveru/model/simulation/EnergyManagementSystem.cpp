/*
 * Creates actuators and sensors with their starting values, and links an actuator to the object it
 * controls through a pointer field. Both constructors hand the combined result of their setters to
 * requireStartingValues, so a refused value is dealt with there and not ignored.
 */
#include <roriruveru/model/simulation/EnergyManagementSystem.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/idd/VT_EnergyManagementSystem_Actuator_FieldEnums.hpp>

namespace vantora::model {

namespace {
  using ActuatorFields = VT_EnergyManagementSystem_ActuatorFields;
}  // namespace

EnergyManagementSystemActuator::EnergyManagementSystemActuator(const ModelObject& actuatedComponent,
                                                               const std::string& componentType,
                                                               const std::string& controlType)
  : ModelObject(iddObjectType(), actuatedComponent.model()) {
  // The && chain stops at the first refusal, leaving later fields unset. The actuator was created
  // in the component's own model, which setActuatedComponent needs, as it refuses objects of
  // another model.
  requireStartingValues(setActuatedComponent(actuatedComponent) && setActuatedComponentType(componentType)
                        && setActuatedComponentControlType(controlType));
}

std::optional<ModelObject> EnergyManagementSystemActuator::actuatedComponent() const {
  return getModelObjectTarget<ModelObject>(ActuatorFields::ActuatedComponentName);
}

bool EnergyManagementSystemActuator::setActuatedComponent(const ModelObject& object) {
  return setPointerTo(ActuatorFields::ActuatedComponentName, object);
}

EnergyManagementSystemSensor::EnergyManagementSystemSensor(const Model& model,
                                                           const std::string& outputVariableOrMeterName)
  : ModelObject(iddObjectType(), model) {
  requireStartingValues(setOutputVariableOrMeterName(outputVariableOrMeterName));
}

}  // namespace vantora::model
