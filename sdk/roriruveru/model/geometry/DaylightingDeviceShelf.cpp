/*
 * Builds a light shelf as the child of a window and refuses a window that already has one.
 */
#include <roriruveru/model/geometry/DaylightingDeviceShelf.hpp>

#include <roriruveru/model/geometry/InteriorPartitionSurface.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/core/Exception.hpp>

namespace vantora::model {

namespace {

  // Runs while the base class's arguments are evaluated, so the throw comes before the shelf joins
  // the model and nothing has to be undone.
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
