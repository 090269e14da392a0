/*
 * Feeds the building's own current tags to the shared suggestion functions and takes its spaces
 * from the whole model.
 */
#include <roriruveru/model/geometry/Building.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/core/StandardsSuggestions.hpp>

namespace vantora::model {

std::vector<std::string> Building::suggestedStandardsTemplates() const {
  return detail::suggestedStandardsTemplates(model(), standardsTemplate());
}

std::vector<std::string> Building::suggestedStandardsBuildingTypes() const {
  return detail::suggestedStandardsBuildingTypes(model(), standardsTemplate(), standardsBuildingType());
}

std::vector<Space> Building::spaces() const {
  // No link from space to building is checked: with one building per model, all spaces are its
  // own.
  return model().getConcreteModelObjects<Space>();
}

}  // namespace vantora::model
