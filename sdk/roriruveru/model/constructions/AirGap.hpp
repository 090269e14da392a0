#ifndef RORIRUVERU_MODEL_AIRGAP_HPP
#define RORIRUVERU_MODEL_AIRGAP_HPP

// An air layer of a known thermal resistance.

#include <roriruveru/model/constructions/OpaqueMaterial.hpp>
#include <roriruveru/model/generated/AirGapAccessors.hpp>

namespace vantora::model {

class AirGap : public OpaqueMaterial
{
  VANTORA_MODEL_CONCRETE_CLASS(AirGap, OpaqueMaterial, VT_Material_AirGap)
  VANTORA_GENERATED_ACCESSORS(AirGap)

 public:
  AirGap(const Model& model, double thermalResistance = 0.1);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_AIRGAP_HPP
