#ifndef RORIRUVERU_MODEL_MASSLESSOPAQUEMATERIAL_HPP
#define RORIRUVERU_MODEL_MASSLESSOPAQUEMATERIAL_HPP

// An opaque layer described by its thermal resistance alone, without mass.

#include <roriruveru/model/constructions/OpaqueMaterial.hpp>
#include <roriruveru/model/generated/MasslessOpaqueMaterialAccessors.hpp>
#include <string>

namespace vantora::model {

class MasslessOpaqueMaterial : public OpaqueMaterial
{
  VANTORA_MODEL_CONCRETE_CLASS(MasslessOpaqueMaterial, OpaqueMaterial, VT_Material_NoMass)
  VANTORA_GENERATED_ACCESSORS(MasslessOpaqueMaterial)

 public:
  MasslessOpaqueMaterial(const Model& model, const std::string& roughness = "Smooth", double thermalResistance = 0.1);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_MASSLESSOPAQUEMATERIAL_HPP
