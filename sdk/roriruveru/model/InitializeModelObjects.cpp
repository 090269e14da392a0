/*
 * Gives a model its Version object, with the identifier taken from the dictionary's default when
 * there is one. A model that already has a Version is left unchanged.
 */
#include <roriruveru/model/InitializeModelObjects.hpp>

#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/Version.hpp>

namespace vantora::model {

void initializeModelObjects(const Model& model) {
  if (model.getOptionalUniqueModelObject<Version>()) {
    return;
  }
  Version version = model.getUniqueModelObject<Version>();
  if (const auto identifier = version.iddObject().getField(1)->defaultValue()) {
    version.setVersionIdentifier(*identifier);
  }
}

}  // namespace vantora::model
