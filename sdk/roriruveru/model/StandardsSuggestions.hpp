#ifndef RORIRUVERU_MODEL_STANDARDSSUGGESTIONS_HPP
#define RORIRUVERU_MODEL_STANDARDSSUGGESTIONS_HPP

// The standards values that the building and the space types of a model use,
// for the suggestion lists of both. Internal to the model classes.

#include <roriruveru/model/StandardsTable.hpp>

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

}  // namespace vantora::model::detail

#endif  // RORIRUVERU_MODEL_STANDARDSSUGGESTIONS_HPP
