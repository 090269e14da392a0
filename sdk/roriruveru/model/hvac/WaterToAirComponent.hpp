#ifndef RORIRUVERU_MODEL_WATERTOAIRCOMPONENT_HPP
#define RORIRUVERU_MODEL_WATERTOAIRCOMPONENT_HPP

// A component between an air stream and a water loop (water coils, water-to-air
// heat pump coils): its air ports sit on an air loop, its water ports on a
// plant loop's demand side.

#include <roriruveru/model/hvac/HVACComponent.hpp>

namespace vantora::model {

class Node;

class WaterToAirComponent : public HVACComponent
{
  VANTORA_MODEL_ABSTRACT_CLASS(WaterToAirComponent, HVACComponent,
                               WaterToAirComponent)

 public:
  std::optional<AirLoopHVAC> airLoopHVAC() const;
  std::optional<PlantLoop> plantLoop() const;
  // Off the air loop or the plant loop only; the other link stays.
  bool removeFromAirLoopHVAC();
  bool removeFromPlantLoop();

  // The nodes on each side of the coil; empty while that side is not on a
  // loop (or, inside a unit, where a part rather than a node is beside it).
  std::optional<Node> airInletNode() const;
  std::optional<Node> airOutletNode() const;
  std::optional<Node> waterInletNode() const;
  std::optional<Node> waterOutletNode() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_WATERTOAIRCOMPONENT_HPP
