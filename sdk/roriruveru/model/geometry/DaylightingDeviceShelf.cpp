#include <roriruveru/model/DaylightingDeviceShelf.hpp>

#include <roriruveru/model/InteriorPartitionSurface.hpp>
#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/ShadingSurface.hpp>
#include <roriruveru/model/SubSurface.hpp>
#include <roriruveru/utilities/core/Exception.hpp>

namespace vantora::model {

namespace {

  const Model& modelOfFreeWindow(const SubSurface& subSurface, const Model& model) {
    if (subSurface.daylightingDeviceShelf()) {
      throw Exception("The sub-surface '" + subSurface.nameString() + "' has a light shelf already");
    }
    return model;
  }

}  // namespace

DaylightingDeviceShelf::DaylightingDeviceShelf(const SubSurface& subSurface)
  : ModelObject(iddObjectType(), modelOfFreeWindow(subSurface, subSurface.model())) {
  requireStartingValues(setParent(subSurface));
}

}  // namespace vantora::model
