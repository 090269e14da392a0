/*
 * Creates a story and finds its spaces from the other side: it goes through the spaces that refer
 * to it.
 */
#include <roriruveru/model/geometry/BuildingStory.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/idd/VT_Space_FieldEnums.hpp>

namespace vantora::model {

BuildingStory::BuildingStory(const Model& model) : ModelObject(iddObjectType(), model) {}

std::vector<Space> BuildingStory::spaces() const {
  std::vector<Space> result;
  for (auto& space : getModelObjectSources<Space>(Space::iddObjectType())) {
    // A reference from some other field does not count; the space's story field itself must point
    // here.
    if (space.getTarget(VT_SpaceFields::BuildingStoryName) == *this) {
      result.push_back(std::move(space));
    }
  }
  return result;
}

}  // namespace vantora::model
