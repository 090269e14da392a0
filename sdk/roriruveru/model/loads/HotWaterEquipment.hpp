#ifndef RORIRUVERU_MODEL_HOTWATEREQUIPMENT_HPP
#define RORIRUVERU_MODEL_HOTWATEREQUIPMENT_HPP

// Equipment of a space or space type that uses hot water from the district.
// It leaves with its space or space type and with its definition.

#include <roriruveru/model/loads/SpaceLoadInstance.hpp>
#include <roriruveru/model/generated/HotWaterEquipmentAccessors.hpp>

namespace vantora::model {

class HotWaterEquipmentDefinition;

class HotWaterEquipment : public SpaceLoadInstance
{
  VANTORA_MODEL_CONCRETE_CLASS(HotWaterEquipment, SpaceLoadInstance, VT_HotWaterEquipment)
  VANTORA_GENERATED_ACCESSORS(HotWaterEquipment)

 public:
  explicit HotWaterEquipment(const HotWaterEquipmentDefinition& definition);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_HOTWATEREQUIPMENT_HPP
