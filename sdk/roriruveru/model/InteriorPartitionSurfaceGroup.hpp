#ifndef RORIRUVERU_MODEL_INTERIORPARTITIONSURFACEGROUP_HPP
#define RORIRUVERU_MODEL_INTERIORPARTITIONSURFACEGROUP_HPP

// A group of interior partitions of a space; its surfaces leave with it.

#include <roriruveru/model/ParentObject.hpp>
#include <roriruveru/model/generated/InteriorPartitionSurfaceGroupAccessors.hpp>

namespace vantora::model {

class InteriorPartitionSurfaceGroup : public ParentObject
{
  VANTORA_MODEL_CONCRETE_CLASS(InteriorPartitionSurfaceGroup, ParentObject, VT_InteriorPartitionSurfaceGroup)
  VANTORA_GENERATED_ACCESSORS(InteriorPartitionSurfaceGroup)

 public:
  explicit InteriorPartitionSurfaceGroup(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_INTERIORPARTITIONSURFACEGROUP_HPP
