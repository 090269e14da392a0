#ifndef RORIRUVERU_MODEL_DEFAULTCONSTRUCTIONSET_HPP
#define RORIRUVERU_MODEL_DEFAULTCONSTRUCTIONSET_HPP

// Default constructions of the surfaces of a building, story, space type or space.
// Its fields are read through the generic field API until it gets its own
// getters and setters.

#include <roriruveru/model/ResourceObject.hpp>

namespace vantora::model {

class DefaultConstructionSet : public ResourceObject
{
  VANTORA_MODEL_CONCRETE_CLASS(DefaultConstructionSet, ResourceObject, VT_DefaultConstructionSet)

 public:
  explicit DefaultConstructionSet(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_DEFAULTCONSTRUCTIONSET_HPP
