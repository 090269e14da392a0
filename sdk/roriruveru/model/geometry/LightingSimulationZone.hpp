#ifndef RORIRUVERU_MODEL_LIGHTINGSIMULATIONZONE_HPP
#define RORIRUVERU_MODEL_LIGHTINGSIMULATIONZONE_HPP

// A group of spaces for daylighting simulation, drawn in its rendering colour.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/LightingSimulationZoneAccessors.hpp>

namespace vantora::model {

class LightingSimulationZone : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(LightingSimulationZone, ModelObject, VT_LightingSimulationZone)
  VANTORA_GENERATED_ACCESSORS(LightingSimulationZone)

 public:
  explicit LightingSimulationZone(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_LIGHTINGSIMULATIONZONE_HPP
