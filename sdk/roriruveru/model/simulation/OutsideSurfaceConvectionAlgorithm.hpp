#ifndef RORIRUVERU_MODEL_OUTSIDESURFACECONVECTIONALGORITHM_HPP
#define RORIRUVERU_MODEL_OUTSIDESURFACECONVECTIONALGORITHM_HPP

// How convection at the outside faces of surfaces is calculated. One per model.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/OutsideSurfaceConvectionAlgorithmAccessors.hpp>

namespace vantora::model {

class OutsideSurfaceConvectionAlgorithm : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(OutsideSurfaceConvectionAlgorithm, ModelObject, VT_SurfaceConvectionAlgorithm_Outside)
  VANTORA_GENERATED_ACCESSORS(OutsideSurfaceConvectionAlgorithm)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_OUTSIDESURFACECONVECTIONALGORITHM_HPP
