#include <roriruveru/model/InteriorPartitionSurfaceGroup.hpp>

#include <roriruveru/model/InteriorPartitionSurface.hpp>

namespace vantora::model {

InteriorPartitionSurfaceGroup::InteriorPartitionSurfaceGroup(const Model& model)
  : ParentObject(iddObjectType(), model) {}

std::vector<InteriorPartitionSurface> InteriorPartitionSurfaceGroup::interiorPartitionSurfaces() const {
  return getModelObjectSources<InteriorPartitionSurface>(InteriorPartitionSurface::iddObjectType());
}

}  // namespace vantora::model
