#ifndef RORIRUVERU_MODEL_EXTERIORLIGHTS_HPP
#define RORIRUVERU_MODEL_EXTERIORLIGHTS_HPP

// Lights outside the building, at the power of their definition times the
// multiplier, switched by their schedule or by an astronomical clock.
// It leaves with its definition.

#include <roriruveru/model/loads/ExteriorLoadDefinition.hpp>
#include <roriruveru/model/generated/ExteriorLightsAccessors.hpp>

namespace vantora::model {

class ExteriorLights : public ExteriorLoadInstance
{
  VANTORA_MODEL_CONCRETE_CLASS(ExteriorLights, ExteriorLoadInstance, VT_Exterior_Lights)
  VANTORA_GENERATED_ACCESSORS(ExteriorLights)

 public:
  // A new exterior light using `definition`. With the astronomical clock
  // the lights follow night and day; without it they follow a schedule,
  // at first one always on.
  explicit ExteriorLights(const ExteriorLightsDefinition& definition, bool useControlOption = true);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_EXTERIORLIGHTS_HPP
