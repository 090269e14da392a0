/*
 * Finds a definition's instances by filtering the objects that point at it.
 */
#include <roriruveru/model/loads/SpaceLoadDefinition.hpp>

#include <roriruveru/model/loads/SpaceLoadInstance.hpp>

namespace vantora::model {

std::vector<SpaceLoadInstance> SpaceLoadDefinition::instances() const {
  std::vector<SpaceLoadInstance> result;
  for (const auto& source : sources()) {
    auto instance = source.optionalCast<SpaceLoadInstance>();
    // Being a source is not enough: the load's definition field itself must lead back here.
    if (instance && instance->definition() == *this) {
      result.push_back(std::move(*instance));
    }
  }
  return result;
}

}  // namespace vantora::model
