#ifndef RORIRUVERU_MODEL_SPACEINFILTRATIONEFFECTIVELEAKAGEAREA_HPP
#define RORIRUVERU_MODEL_SPACEINFILTRATIONEFFECTIVELEAKAGEAREA_HPP

// Outdoor air leaking into a space through an effective leakage area, driven
// by stack and wind. A space or space type holds it, as its parent.

#include <roriruveru/model/loads/SpaceLoad.hpp>
#include <roriruveru/model/generated/SpaceInfiltrationEffectiveLeakageAreaAccessors.hpp>

namespace vantora::model {

class SpaceInfiltrationEffectiveLeakageArea : public SpaceLoad
{
  VANTORA_MODEL_CONCRETE_CLASS(SpaceInfiltrationEffectiveLeakageArea, SpaceLoad,
                               VT_SpaceInfiltration_EffectiveLeakageArea)
  VANTORA_GENERATED_ACCESSORS(SpaceInfiltrationEffectiveLeakageArea)

 public:
  explicit SpaceInfiltrationEffectiveLeakageArea(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SPACEINFILTRATIONEFFECTIVELEAKAGEAREA_HPP
