#ifndef RORIRUVERU_MODEL_BUILDINGSTORY_HPP
#define RORIRUVERU_MODEL_BUILDINGSTORY_HPP

// A story of the building: its nominal height and the defaults of its spaces.
// Spaces name their story; the story lists them.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/BuildingStoryAccessors.hpp>

namespace vantora::model {

class Space;

class BuildingStory : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(BuildingStory, ModelObject, VT_BuildingStory)
  VANTORA_GENERATED_ACCESSORS(BuildingStory)

 public:
  explicit BuildingStory(const Model& model);

  std::vector<Space> spaces() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_BUILDINGSTORY_HPP
