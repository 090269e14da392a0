#ifndef RORIRUVERU_MODEL_GASEQUIPMENTDEFINITION_HPP
#define RORIRUVERU_MODEL_GASEQUIPMENTDEFINITION_HPP

// Gas-fired equipment, given by power, per floor area or per person, with its
// carbon dioxide. Setting one way of giving the level empties the others.

#include <roriruveru/model/loads/SpaceLoadDefinition.hpp>
#include <roriruveru/model/generated/GasEquipmentDefinitionAccessors.hpp>

namespace vantora::model {

class GasEquipmentDefinition : public SpaceLoadDefinition
{
  VANTORA_MODEL_CONCRETE_CLASS(GasEquipmentDefinition, SpaceLoadDefinition, VT_GasEquipment_Definition)
  VANTORA_GENERATED_ACCESSORS(GasEquipmentDefinition)

 public:
  explicit GasEquipmentDefinition(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_GASEQUIPMENTDEFINITION_HPP
