#ifndef RORIRUVERU_MODEL_STANDARDSSUGGESTIONS_HPP
#define RORIRUVERU_MODEL_STANDARDSSUGGESTIONS_HPP

// The standards values that a model's objects use, for the suggestion lists
// of the standards tags. Internal to the model classes.

#include <roriruveru/model/core/StandardsTable.hpp>

#include <vector>

namespace vantora::model {
class Model;
}

namespace vantora::model::detail {

// The suggestion lists of the building's and the space types' tags: the
// current value first, then the standards table's values (building types of
// the template, space types of the template and building type), then those
// that the model's building and space types use (of the same template and
// building type, when given), without repeats.
Texts suggestedStandardsTemplates(const Model& model, const std::optional<std::string>& current);
Texts suggestedStandardsBuildingTypes(const Model& model, const std::optional<std::string>& standardsTemplate,
                                      const std::optional<std::string>& current);
Texts suggestedStandardsSpaceTypes(const Model& model, const std::optional<std::string>& standardsTemplate,
                                   const std::optional<std::string>& buildingType,
                                   const std::optional<std::string>& current);

// The values of a text field over the objects that pass `keep`, in order.
template <typename T, typename Keep>
Texts usedValues(const std::vector<T>& objects, std::optional<std::string> (T::*field)() const, Keep keep) {
  Texts result;
  for (const auto& object : objects) {
    if (auto value = (object.*field)(); value && keep(object)) {
      result.push_back(std::move(*value));
    }
  }
  return result;
}

}  // namespace vantora::model::detail

#endif  // RORIRUVERU_MODEL_STANDARDSSUGGESTIONS_HPP
