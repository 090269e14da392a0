#ifndef RORIRUVERU_MODEL_SPACELOADDEFINITION_HPP
#define RORIRUVERU_MODEL_SPACELOADDEFINITION_HPP

// SpaceLoadDefinition: the shared description of a load (how many people,
// how much light), which the load instances of spaces and space types use.
// Removing a definition removes its instances.

#include <roriruveru/model/core/ResourceObject.hpp>

namespace vantora::model {

class SpaceLoadInstance;

class SpaceLoadDefinition : public ResourceObject
{
  VANTORA_MODEL_ABSTRACT_CLASS(SpaceLoadDefinition, ResourceObject, SpaceLoadDefinition)

 public:
  // The loads that use this definition, in the order they joined the model.
  std::vector<SpaceLoadInstance> instances() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SPACELOADDEFINITION_HPP
