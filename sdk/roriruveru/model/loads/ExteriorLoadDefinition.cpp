/*
 * Links exterior loads and definitions both ways: an instance reads its definition from a field,
 * and a definition searches the objects that refer to it.
 */
#include <roriruveru/model/loads/ExteriorLoadDefinition.hpp>

#include <roriruveru/model/core/Model.hpp>

namespace vantora::model {

namespace {

  // Every exterior load names its definition in its third field.
  constexpr unsigned definitionIndex = 2;

}  // namespace

std::vector<ExteriorLoadInstance> ExteriorLoadDefinition::instances() const {
  std::vector<ExteriorLoadInstance> result;
  for (const auto& source : sources()) {
    auto instance = source.optionalCast<ExteriorLoadInstance>();
    // Other kinds of referring object fail the cast; a load whose definition field is empty or
    // names another definition fails the comparison.
    if (instance && instance->definition() == *this) {
      result.push_back(std::move(*instance));
    }
  }
  return result;
}

std::optional<ExteriorLoadDefinition> ExteriorLoadInstance::definition() const {
  return getModelObjectTarget<ExteriorLoadDefinition>(definitionIndex);
}

}  // namespace vantora::model
