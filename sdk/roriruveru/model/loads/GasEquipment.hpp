#ifndef RORIRUVERU_MODEL_GASEQUIPMENT_HPP
#define RORIRUVERU_MODEL_GASEQUIPMENT_HPP

// Gas-fired equipment of a space or space type.
// It leaves with its space or space type and with its definition.

#include <roriruveru/model/loads/SpaceLoadInstance.hpp>
#include <roriruveru/model/generated/GasEquipmentAccessors.hpp>

namespace vantora::model {

class GasEquipmentDefinition;

class GasEquipment : public SpaceLoadInstance
{
  VANTORA_MODEL_CONCRETE_CLASS(GasEquipment, SpaceLoadInstance, VT_GasEquipment)
  VANTORA_GENERATED_ACCESSORS(GasEquipment)

 public:
  explicit GasEquipment(const GasEquipmentDefinition& definition);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_GASEQUIPMENT_HPP
