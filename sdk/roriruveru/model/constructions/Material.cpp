#include <roriruveru/model/Material.hpp>

#include <roriruveru/model/StandardsInformationMaterial.hpp>

namespace vantora::model {

StandardsInformationMaterial Material::standardsInformation() const {
  for (auto& tags : getModelObjectSources<StandardsInformationMaterial>()) {
    if (tags.material() == *this) {
      return tags;
    }
  }
  return StandardsInformationMaterial(*this);
}

}  // namespace vantora::model
