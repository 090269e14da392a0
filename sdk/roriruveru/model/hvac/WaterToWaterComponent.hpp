#ifndef RORIRUVERU_MODEL_WATERTOWATERCOMPONENT_HPP
#define RORIRUVERU_MODEL_WATERTOWATERCOMPONENT_HPP

// A component between two water loops (chillers, water-to-water heat pumps,
// water heaters): a primary supply-side pair of ports, a secondary
// demand-side pair and, for a few, a tertiary demand-side pair.

#include <roriruveru/model/hvac/HVACComponent.hpp>

namespace vantora::model {

class WaterToWaterComponent : public HVACComponent
{
  VANTORA_MODEL_ABSTRACT_CLASS(WaterToWaterComponent, HVACComponent,
                               WaterToWaterComponent)

 public:
  std::optional<PlantLoop> plantLoop() const;
  std::optional<PlantLoop> secondaryPlantLoop() const;
  std::optional<PlantLoop> tertiaryPlantLoop() const;
  bool removeFromPlantLoop();
  bool removeFromSecondaryPlantLoop();
  bool removeFromTertiaryPlantLoop();
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_WATERTOWATERCOMPONENT_HPP
