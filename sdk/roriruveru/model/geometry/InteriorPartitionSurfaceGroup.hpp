#ifndef RORIRUVERU_MODEL_INTERIORPARTITIONSURFACEGROUP_HPP
#define RORIRUVERU_MODEL_INTERIORPARTITIONSURFACEGROUP_HPP

// A group of interior partitions of a space; its surfaces leave with it, and
// it leaves with its space.

#include <roriruveru/model/core/ParentObject.hpp>
#include <roriruveru/model/generated/InteriorPartitionSurfaceGroupAccessors.hpp>

#include <vector>

namespace vantora::model {

class InteriorPartitionSurface;

class InteriorPartitionSurfaceGroup : public ParentObject
{
  VANTORA_MODEL_CONCRETE_CLASS(InteriorPartitionSurfaceGroup, ParentObject, VT_InteriorPartitionSurfaceGroup)
  VANTORA_GENERATED_ACCESSORS(InteriorPartitionSurfaceGroup)

 public:
  explicit InteriorPartitionSurfaceGroup(const Model& model);

  // The group's surfaces, in the order they joined the model.
  std::vector<InteriorPartitionSurface> interiorPartitionSurfaces() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_INTERIORPARTITIONSURFACEGROUP_HPP
