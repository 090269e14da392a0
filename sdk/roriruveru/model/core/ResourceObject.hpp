#ifndef RORIRUVERU_MODEL_RESOURCEOBJECT_HPP
#define RORIRUVERU_MODEL_RESOURCEOBJECT_HPP

// ResourceObject: a model object that others use (schedules, constructions,
// load definitions, sets). Unused resources are what a purge removes.

#include <roriruveru/model/core/ParentObject.hpp>

namespace vantora::model {

class ResourceObject : public ParentObject
{
  VANTORA_MODEL_ABSTRACT_CLASS(ResourceObject, ParentObject, ResourceObject)

 public:
  // Objects pointing at this one; component data never counts, children only
  // when asked.
  unsigned directUseCount(bool excludeChildren = true) const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_RESOURCEOBJECT_HPP
