#ifndef RORIRUVERU_MODEL_STANDARDSSUGGESTIONS_HPP
#define RORIRUVERU_MODEL_STANDARDSSUGGESTIONS_HPP

// The standards values that a model's objects use, for the suggestion lists
// of the standards tags. Internal to the model classes.

#include <roriruveru/model/StandardsTable.hpp>

#include <vector>

namespace vantora::model {
class Model;
}

namespace vantora::model::detail {

// Each value once, the building's first, then the space types' in model
// order. Building types count only from objects of the template, and space
// types only from those of the template and building type, when given.
Texts usedStandardsTemplates(const Model& model);
Texts usedStandardsBuildingTypes(const Model& model, const std::optional<std::string>& standardsTemplate);
Texts usedStandardsSpaceTypes(const Model& model, const std::optional<std::string>& standardsTemplate,
                              const std::optional<std::string>& buildingType);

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
