#ifndef RORIRUVERU_MODEL_ELECTRICEQUIPMENT_HPP
#define RORIRUVERU_MODEL_ELECTRICEQUIPMENT_HPP

// Electric equipment of a space or space type.
// It leaves with its space or space type and with its definition.

#include <roriruveru/model/loads/SpaceLoadInstance.hpp>
#include <roriruveru/model/generated/ElectricEquipmentAccessors.hpp>

namespace vantora::model {

class ElectricEquipmentDefinition;

class ElectricEquipment : public SpaceLoadInstance
{
  VANTORA_MODEL_CONCRETE_CLASS(ElectricEquipment, SpaceLoadInstance, VT_ElectricEquipment)
  VANTORA_GENERATED_ACCESSORS(ElectricEquipment)

 public:
  explicit ElectricEquipment(const ElectricEquipmentDefinition& definition);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_ELECTRICEQUIPMENT_HPP
