#ifndef RORIRUVERU_MODEL_BLIND_HPP
#define RORIRUVERU_MODEL_BLIND_HPP

// Parallel slats in front of, behind or between the panes of a window.

#include <roriruveru/model/constructions/FenestrationMaterial.hpp>
#include <roriruveru/model/generated/BlindAccessors.hpp>

namespace vantora::model {

class Blind : public FenestrationMaterial
{
  VANTORA_MODEL_CONCRETE_CLASS(Blind, FenestrationMaterial, VT_WindowMaterial_Blind)
  VANTORA_GENERATED_ACCESSORS(Blind)

 public:
  Blind(const Model& model, double slatWidth = 0.025, double slatSeparation = 0.01875,
        double frontSideSlatBeamSolarReflectance = 0.5, double backSideSlatBeamSolarReflectance = 0.5,
        double frontSideSlatDiffuseSolarReflectance = 0.5, double backSideSlatDiffuseSolarReflectance = 0.5,
        double slatBeamVisibleTransmittance = 0.0);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_BLIND_HPP
