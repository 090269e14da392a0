#ifndef RORIRUVERU_MODEL_INFRAREDTRANSPARENTMATERIAL_HPP
#define RORIRUVERU_MODEL_INFRAREDTRANSPARENTMATERIAL_HPP

// A layer that passes long-wave radiation, as between two zones open to each other.

#include <roriruveru/model/constructions/OpaqueMaterial.hpp>
#include <roriruveru/model/generated/InfraredTransparentMaterialAccessors.hpp>

namespace vantora::model {

class InfraredTransparentMaterial : public OpaqueMaterial
{
  VANTORA_MODEL_CONCRETE_CLASS(InfraredTransparentMaterial, OpaqueMaterial, VT_Material_InfraredTransparent)
  VANTORA_GENERATED_ACCESSORS(InfraredTransparentMaterial)

 public:
  explicit InfraredTransparentMaterial(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_INFRAREDTRANSPARENTMATERIAL_HPP
