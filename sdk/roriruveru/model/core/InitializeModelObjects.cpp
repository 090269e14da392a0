/*
 * Fills in one-per-model objects by asking for them, since getUniqueModelObject adds one that is
 * absent.
 */
#include <roriruveru/model/core/InitializeModelObjects.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/simulation/SimulationControl.hpp>
#include <roriruveru/model/site/Site.hpp>
#include <roriruveru/model/core/Version.hpp>

namespace vantora::model {

void initializeModelObjects(const Model& model) {
  // Leaving here keeps the identifier of a version object already present.
  if (model.getOptionalUniqueModelObject<Version>()) {
    return;
  }
  Version version = model.getUniqueModelObject<Version>();
  // The identifier is the default in the object's definition; without a default it stays unset.
  if (const auto identifier = version.iddObject().getField(1)->defaultValue()) {
    version.setVersionIdentifier(*identifier);
  }
}

void addNewModelObjects(const Model& model) {
  model.getUniqueModelObject<Building>();
  model.getUniqueModelObject<Site>();
  model.getUniqueModelObject<SimulationControl>();
}

}  // namespace vantora::model
