#ifndef RORIRUVERU_MODEL_WATERUSECONNECTIONS_HPP
#define RORIRUVERU_MODEL_WATERUSECONNECTIONS_HPP

// Where service water fixtures meet the plant: a straight component of a
// plant loop's demand side that serves an ordered list of water use
// equipment. An equipment object is on one connections object at most.

#include <roriruveru/model/hvac/StraightComponent.hpp>
#include <roriruveru/model/generated/WaterUseConnectionsAccessors.hpp>

namespace vantora::model {

class WaterUseEquipment;

class WaterUseConnections : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(WaterUseConnections, StraightComponent, VT_WaterUse_Connections)
  VANTORA_GENERATED_ACCESSORS(WaterUseConnections)

 public:
  explicit WaterUseConnections(const Model& model);

  std::vector<WaterUseEquipment> waterUseEquipment() const;
  // Last in the list; leaves the connections object it was on. False for
  // equipment of another model.
  bool addWaterUseEquipment(const WaterUseEquipment& equipment);
  // False when it is not on this list; the equipment stays in the model.
  bool removeWaterUseEquipment(const WaterUseEquipment& equipment);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_WATERUSECONNECTIONS_HPP
