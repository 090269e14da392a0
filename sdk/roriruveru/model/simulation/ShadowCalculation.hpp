#ifndef RORIRUVERU_MODEL_SHADOWCALCULATION_HPP
#define RORIRUVERU_MODEL_SHADOWCALCULATION_HPP

// How and how often the engine works out shading. One per model.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/ShadowCalculationAccessors.hpp>

namespace vantora::model {

class ShadowCalculation : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(ShadowCalculation, ModelObject, VT_ShadowCalculation)
  VANTORA_GENERATED_ACCESSORS(ShadowCalculation)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SHADOWCALCULATION_HPP
