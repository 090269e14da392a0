#ifndef RORIRUVERU_MODEL_ROOFVEGETATION_HPP
#define RORIRUVERU_MODEL_ROOFVEGETATION_HPP

// The plants and soil of a green roof, its outer layer.

#include <roriruveru/model/constructions/OpaqueMaterial.hpp>
#include <roriruveru/model/generated/RoofVegetationAccessors.hpp>
#include <string>

namespace vantora::model {

class RoofVegetation : public OpaqueMaterial
{
  VANTORA_MODEL_CONCRETE_CLASS(RoofVegetation, OpaqueMaterial, VT_Material_RoofVegetation)
  VANTORA_GENERATED_ACCESSORS(RoofVegetation)

 public:
  RoofVegetation(const Model& model, const std::string& roughness = "Smooth");
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_ROOFVEGETATION_HPP
