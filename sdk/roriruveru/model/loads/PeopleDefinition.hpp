#ifndef RORIRUVERU_MODEL_PEOPLEDEFINITION_HPP
#define RORIRUVERU_MODEL_PEOPLEDEFINITION_HPP

// The occupants of spaces: their number, given absolutely, per floor area or
// as floor area per person (setting one empties the others), their heat and
// carbon dioxide, and the thermal comfort models reported for them.

#include <roriruveru/model/loads/SpaceLoadDefinition.hpp>
#include <roriruveru/model/generated/PeopleDefinitionAccessors.hpp>

namespace vantora::model {

class PeopleDefinition : public SpaceLoadDefinition
{
  VANTORA_MODEL_CONCRETE_CLASS(PeopleDefinition, SpaceLoadDefinition, VT_People_Definition)
  VANTORA_GENERATED_ACCESSORS(PeopleDefinition)

 public:
  explicit PeopleDefinition(const Model& model);

  // The comfort models are the definition's extensible groups, one model each;
  // maxFields() bounds how many it can hold.
  std::optional<std::string> getThermalComfortModelType(unsigned groupIndex) const;
  // False for a group the definition does not have or a text that is no model type.
  bool setThermalComfortModelType(unsigned groupIndex, const std::string& modelType);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_PEOPLEDEFINITION_HPP
