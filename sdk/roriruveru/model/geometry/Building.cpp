#include <roriruveru/model/Building.hpp>

#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/Space.hpp>
#include <roriruveru/model/StandardsSuggestions.hpp>

namespace vantora::model {

std::vector<std::string> Building::suggestedStandardsTemplates() const {
  return detail::suggestedStandardsTemplates(model(), standardsTemplate());
}

std::vector<std::string> Building::suggestedStandardsBuildingTypes() const {
  return detail::suggestedStandardsBuildingTypes(model(), standardsTemplate(), standardsBuildingType());
}

std::vector<Space> Building::spaces() const {
  return model().getConcreteModelObjects<Space>();
}

}  // namespace vantora::model
