/*
 * Construction passes the group's dictionary type to ParentObject, which handles its children.
 */
#include <roriruveru/model/InteriorPartitionSurfaceGroup.hpp>

namespace vantora::model {

InteriorPartitionSurfaceGroup::InteriorPartitionSurfaceGroup(const Model& model)
  : ParentObject(iddObjectType(), model) {}

}  // namespace vantora::model
