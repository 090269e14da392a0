#ifndef RORIRUVERU_MODEL_WATERUSEEQUIPMENT_HPP
#define RORIRUVERU_MODEL_WATERUSEEQUIPMENT_HPP

// Water fixtures of a space, drawing the flow of their definition. A load
// instance of that definition: it leaves with it, and with its space. The
// connections object that lists it joins it to a plant loop.

#include <roriruveru/model/loads/SpaceLoadInstance.hpp>
#include <roriruveru/model/generated/WaterUseEquipmentAccessors.hpp>

namespace vantora::model {

class WaterUseConnections;
class WaterUseEquipmentDefinition;

class WaterUseEquipment : public SpaceLoadInstance
{
  VANTORA_MODEL_CONCRETE_CLASS(WaterUseEquipment, SpaceLoadInstance, VT_WaterUse_Equipment)
  VANTORA_GENERATED_ACCESSORS(WaterUseEquipment)

 public:
  explicit WaterUseEquipment(const WaterUseEquipmentDefinition& definition);

  // The connections object that lists it, if any.
  std::optional<WaterUseConnections> waterUseConnections() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_WATERUSEEQUIPMENT_HPP
