/*
 * Finds the standards tags that belong to a material, or makes them when there are none.
 */
#include <roriruveru/model/constructions/Material.hpp>

#include <roriruveru/model/constructions/StandardsInformationMaterial.hpp>

namespace vantora::model {

StandardsInformationMaterial Material::standardsInformation() const {
  for (auto& tags : getModelObjectSources<StandardsInformationMaterial>()) {
    if (tags.material() == *this) {
      return tags;
    }
  }
  // Although the method is const, this adds an object to the model.
  return StandardsInformationMaterial(*this);
}

}  // namespace vantora::model
