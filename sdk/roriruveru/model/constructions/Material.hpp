#ifndef RORIRUVERU_MODEL_MATERIAL_HPP
#define RORIRUVERU_MODEL_MATERIAL_HPP

// Material: a layer of a layered construction. Its standards tags are a
// child object, made on first request, that leaves and is copied with it.

#include <roriruveru/model/core/ResourceObject.hpp>

namespace vantora::model {

class StandardsInformationMaterial;

class Material : public ResourceObject
{
  VANTORA_MODEL_ABSTRACT_CLASS(Material, ResourceObject, Material)

 public:
  // The material's standards tags, added to the model when it has none.
  StandardsInformationMaterial standardsInformation() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_MATERIAL_HPP
