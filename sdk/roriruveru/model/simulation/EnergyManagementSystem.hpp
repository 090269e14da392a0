#ifndef RORIRUVERU_MODEL_ENERGYMANAGEMENTSYSTEM_HPP
#define RORIRUVERU_MODEL_ENERGYMANAGEMENTSYSTEM_HPP

// Energy management objects: a sensor reads an output variable or meter of
// one key, an actuator overrides one control of one object and leaves the
// model with that object. EMSActuatorNames is one control an object offers.

#include <roriruveru/model/simulation/EMSActuatorNames.hpp>
#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/EnergyManagementSystemActuatorAccessors.hpp>
#include <roriruveru/model/generated/EnergyManagementSystemSensorAccessors.hpp>

namespace vantora::model {

class EnergyManagementSystemActuator : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(EnergyManagementSystemActuator, ModelObject, VT_EnergyManagementSystem_Actuator)
  VANTORA_GENERATED_ACCESSORS(EnergyManagementSystemActuator)

 public:
  // Throws vantora::Exception for an object that is in no model.
  EnergyManagementSystemActuator(const ModelObject& actuatedComponent, const std::string& componentType,
                                 const std::string& controlType);
  std::optional<ModelObject> actuatedComponent() const;
  // False, with nothing changed, for an object of another model.
  bool setActuatedComponent(const ModelObject& object);
};

class EnergyManagementSystemSensor : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(EnergyManagementSystemSensor, ModelObject, VT_EnergyManagementSystem_Sensor)
  VANTORA_GENERATED_ACCESSORS(EnergyManagementSystemSensor)

 public:
  // A sensor of the output variable or meter `outputVariableOrMeterName`, with no key yet.
  EnergyManagementSystemSensor(const Model& model, const std::string& outputVariableOrMeterName);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_ENERGYMANAGEMENTSYSTEM_HPP
