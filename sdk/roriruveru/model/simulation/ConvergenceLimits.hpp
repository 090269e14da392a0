#ifndef RORIRUVERU_MODEL_CONVERGENCELIMITS_HPP
#define RORIRUVERU_MODEL_CONVERGENCELIMITS_HPP

// How many iterations the engine may take to balance HVAC and plant.
// One per model: get it with getUniqueModelObject<ConvergenceLimits>().

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/ConvergenceLimitsAccessors.hpp>

namespace vantora::model {

class ConvergenceLimits : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(ConvergenceLimits, ModelObject, VT_ConvergenceLimits)
  VANTORA_GENERATED_ACCESSORS(ConvergenceLimits)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_CONVERGENCELIMITS_HPP
