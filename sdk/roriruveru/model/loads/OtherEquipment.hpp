#ifndef RORIRUVERU_MODEL_OTHEREQUIPMENT_HPP
#define RORIRUVERU_MODEL_OTHEREQUIPMENT_HPP

// Equipment of a space or space type whose energy is not metered; it may also take heat away.
// It leaves with its space or space type and with its definition.

#include <roriruveru/model/loads/SpaceLoadInstance.hpp>
#include <roriruveru/model/generated/OtherEquipmentAccessors.hpp>

namespace vantora::model {

class OtherEquipmentDefinition;

class OtherEquipment : public SpaceLoadInstance
{
  VANTORA_MODEL_CONCRETE_CLASS(OtherEquipment, SpaceLoadInstance, VT_OtherEquipment)
  VANTORA_GENERATED_ACCESSORS(OtherEquipment)

 public:
  explicit OtherEquipment(const OtherEquipmentDefinition& definition);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_OTHEREQUIPMENT_HPP
