/*
 * Builds the suggestion lists for the standards fields and finds the building's spaces by querying
 * the model.
 */
#include <roriruveru/model/Building.hpp>

#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/Space.hpp>
#include <roriruveru/model/StandardsSuggestions.hpp>

namespace vantora::model {

std::vector<std::string> Building::suggestedStandardsTemplates() const {
  const auto& table = detail::StandardsTable::instance();
  return detail::suggestionList(standardsTemplate(), {table.templates(), detail::usedStandardsTemplates(model())});
}

std::vector<std::string> Building::suggestedStandardsBuildingTypes() const {
  // Read once so both sources use the same template. When it is unset, the table is asked with an
  // empty string, while the model search receives the empty optional itself.
  const auto standardsTemplate = this->standardsTemplate();
  const auto& table = detail::StandardsTable::instance();
  return detail::suggestionList(standardsBuildingType(),
                                {table.buildingTypes(standardsTemplate.value_or(std::string())),
                                 detail::usedStandardsBuildingTypes(model(), standardsTemplate)});
}

std::vector<Space> Building::spaces() const {
  return model().getConcreteModelObjects<Space>();
}

}  // namespace vantora::model
