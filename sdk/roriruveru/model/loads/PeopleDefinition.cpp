/*
 * Creates people definitions and accesses their comfort model types by group index.
 */
#include <roriruveru/model/loads/PeopleDefinition.hpp>

namespace vantora::model {

PeopleDefinition::PeopleDefinition(const Model& model) : SpaceLoadDefinition(iddObjectType(), model) {}

std::optional<std::string> PeopleDefinition::getThermalComfortModelType(unsigned groupIndex) const {
  if (groupIndex >= numExtensibleGroups()) {
    return std::nullopt;
  }
  auto text = getExtensibleGroup(groupIndex).getString(0);
  // An absent field and an empty one both read as no model.
  if (!text || text->empty()) {
    return std::nullopt;
  }
  return text;
}

bool PeopleDefinition::setThermalComfortModelType(unsigned groupIndex, const std::string& modelType) {
  // Only existing groups can be written: with two groups, index 2 fails and adds none.
  if (groupIndex >= numExtensibleGroups() || modelType.empty()) {
    return false;
  }
  return getExtensibleGroup(groupIndex).setString(0, modelType);
}

}  // namespace vantora::model
