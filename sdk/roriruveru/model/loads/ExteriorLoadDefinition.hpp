#ifndef RORIRUVERU_MODEL_EXTERIORLOADDEFINITION_HPP
#define RORIRUVERU_MODEL_EXTERIORLOADDEFINITION_HPP

// The shared description of a load outside the building (exterior lights,
// fuel or water equipment), which its instances use. Removing a definition
// removes its instances.

#include <roriruveru/model/core/ResourceObject.hpp>

#include <vector>

namespace vantora::model {

class ExteriorLoadInstance;

class ExteriorLoadDefinition : public ResourceObject
{
  VANTORA_MODEL_ABSTRACT_CLASS(ExteriorLoadDefinition, ResourceObject, ExteriorLoadDefinition)

 public:
  // The exterior loads that use this definition, in the order they joined the model.
  std::vector<ExteriorLoadInstance> instances() const;
};

// One exterior load, at the level its definition gives, times its multiplier.
class ExteriorLoadInstance : public ModelObject
{
  VANTORA_MODEL_ABSTRACT_CLASS(ExteriorLoadInstance, ModelObject, ExteriorLoadInstance)

 public:
  // Empty only for an object read from a file without one.
  std::optional<ExteriorLoadDefinition> definition() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_EXTERIORLOADDEFINITION_HPP
