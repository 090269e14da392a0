#ifndef RORIRUVERU_MODEL_STANDARDSINFORMATIONMATERIAL_HPP
#define RORIRUVERU_MODEL_STANDARDSINFORMATIONMATERIAL_HPP

// Standards tags of a material: the standard it comes from, its category and
// identifier and, for a composite (framing with cavity insulation), its
// framing. The material is its parent (Material::standardsInformation makes it).

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/StandardsInformationMaterialAccessors.hpp>

namespace vantora::model {

class StandardsInformationMaterial : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(StandardsInformationMaterial, ModelObject, VT_StandardsInformation_Material)
  VANTORA_GENERATED_ACCESSORS(StandardsInformationMaterial)

 public:
  // Tags of the material, in its model; throws vantora::Exception for a
  // removed material.
  explicit StandardsInformationMaterial(const Material& material);

  // True when the standards category is one of composite materials.
  bool isCompositeMaterial() const;

  // The current value first, then the standards table's (sources of the
  // current standard, identifiers of the current category), then the values
  // of the model's other tags, without repeats.
  std::vector<std::string> suggestedMaterialStandards() const;
  std::vector<std::string> suggestedMaterialStandardSources() const;
  std::vector<std::string> suggestedStandardsCategories() const;
  std::vector<std::string> suggestedStandardsIdentifiers() const;
  std::vector<std::string> suggestedCompositeFramingMaterials() const;
  std::vector<std::string> suggestedCompositeFramingConfigurations() const;
  std::vector<std::string> suggestedCompositeFramingDepths() const;
  std::vector<std::string> suggestedCompositeFramingSizes() const;
  std::vector<std::string> suggestedCompositeCavityInsulations() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_STANDARDSINFORMATIONMATERIAL_HPP
