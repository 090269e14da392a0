#ifndef RORIRUVERU_MODEL_HEATBALANCEALGORITHM_HPP
#define RORIRUVERU_MODEL_HEATBALANCEALGORITHM_HPP

// How heat moves through the surfaces, and the limits of surface
// temperatures and convection coefficients. One per model.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/HeatBalanceAlgorithmAccessors.hpp>

namespace vantora::model {

class HeatBalanceAlgorithm : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(HeatBalanceAlgorithm, ModelObject, VT_HeatBalanceAlgorithm)
  VANTORA_GENERATED_ACCESSORS(HeatBalanceAlgorithm)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_HEATBALANCEALGORITHM_HPP
