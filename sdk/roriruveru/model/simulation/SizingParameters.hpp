#ifndef RORIRUVERU_MODEL_SIZINGPARAMETERS_HPP
#define RORIRUVERU_MODEL_SIZINGPARAMETERS_HPP

// Factors applied to every calculated heating and cooling size. One per model.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/SizingParametersAccessors.hpp>

namespace vantora::model {

class SizingParameters : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(SizingParameters, ModelObject, VT_Sizing_Parameters)
  VANTORA_GENERATED_ACCESSORS(SizingParameters)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SIZINGPARAMETERS_HPP
