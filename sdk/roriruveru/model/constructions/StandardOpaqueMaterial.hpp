#ifndef RORIRUVERU_MODEL_STANDARDOPAQUEMATERIAL_HPP
#define RORIRUVERU_MODEL_STANDARDOPAQUEMATERIAL_HPP

// An opaque layer with thermal mass, described by its thickness, conductivity,
// density and specific heat.

#include <roriruveru/model/constructions/OpaqueMaterial.hpp>
#include <roriruveru/model/generated/StandardOpaqueMaterialAccessors.hpp>
#include <string>

namespace vantora::model {

class StandardOpaqueMaterial : public OpaqueMaterial
{
  VANTORA_MODEL_CONCRETE_CLASS(StandardOpaqueMaterial, OpaqueMaterial, VT_Material)
  VANTORA_GENERATED_ACCESSORS(StandardOpaqueMaterial)

 public:
  StandardOpaqueMaterial(const Model& model, const std::string& roughness = "Smooth", double thickness = 0.1,
                         double conductivity = 0.1, double density = 0.1, double specificHeat = 1400);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_STANDARDOPAQUEMATERIAL_HPP
