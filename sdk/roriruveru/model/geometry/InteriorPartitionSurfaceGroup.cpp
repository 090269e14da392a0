/*
 * Creates a group of interior partitions and finds its members through their references to the
 * group.
 */
#include <roriruveru/model/geometry/InteriorPartitionSurfaceGroup.hpp>

#include <roriruveru/model/geometry/InteriorPartitionSurface.hpp>

namespace vantora::model {

InteriorPartitionSurfaceGroup::InteriorPartitionSurfaceGroup(const Model& model)
  : ParentObject(iddObjectType(), model) {}

std::vector<InteriorPartitionSurface> InteriorPartitionSurfaceGroup::interiorPartitionSurfaces() const {
  // Tests no field, so a partition counts by referring to the group at all.
  return getModelObjectSources<InteriorPartitionSurface>(InteriorPartitionSurface::iddObjectType());
}

}  // namespace vantora::model
