#ifndef RORIRUVERU_MODEL_SPACEINFILTRATIONDESIGNFLOWRATE_HPP
#define RORIRUVERU_MODEL_SPACEINFILTRATIONDESIGNFLOWRATE_HPP

// Outdoor air leaking into a space by a design flow, per area or by air changes.
// A space or space type holds it. Setting one way of giving the flow empties the others.

#include <roriruveru/model/loads/SpaceLoad.hpp>
#include <roriruveru/model/generated/SpaceInfiltrationDesignFlowRateAccessors.hpp>

namespace vantora::model {

class SpaceInfiltrationDesignFlowRate : public SpaceLoad
{
  VANTORA_MODEL_CONCRETE_CLASS(SpaceInfiltrationDesignFlowRate, SpaceLoad, VT_SpaceInfiltration_DesignFlowRate)
  VANTORA_GENERATED_ACCESSORS(SpaceInfiltrationDesignFlowRate)

 public:
  explicit SpaceInfiltrationDesignFlowRate(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SPACEINFILTRATIONDESIGNFLOWRATE_HPP
