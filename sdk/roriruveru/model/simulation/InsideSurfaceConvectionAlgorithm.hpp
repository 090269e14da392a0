#ifndef RORIRUVERU_MODEL_INSIDESURFACECONVECTIONALGORITHM_HPP
#define RORIRUVERU_MODEL_INSIDESURFACECONVECTIONALGORITHM_HPP

// How convection at the inside faces of surfaces is calculated. One per model.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/InsideSurfaceConvectionAlgorithmAccessors.hpp>

namespace vantora::model {

class InsideSurfaceConvectionAlgorithm : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(InsideSurfaceConvectionAlgorithm, ModelObject, VT_SurfaceConvectionAlgorithm_Inside)
  VANTORA_GENERATED_ACCESSORS(InsideSurfaceConvectionAlgorithm)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_INSIDESURFACECONVECTIONALGORITHM_HPP
