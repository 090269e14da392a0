#ifndef RORIRUVERU_MODEL_WATERTOWATERCOMPONENT_HPP
#define RORIRUVERU_MODEL_WATERTOWATERCOMPONENT_HPP

// A component between two water loops (chillers, water-to-water heat pumps,
// water heaters): a primary supply-side pair of ports and a secondary
// demand-side pair.

#include <roriruveru/model/HVACComponent.hpp>

namespace vantora::model {

class WaterToWaterComponent : public HVACComponent
{
  VANTORA_MODEL_ABSTRACT_CLASS(WaterToWaterComponent, HVACComponent,
                               WaterToWaterComponent)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_WATERTOWATERCOMPONENT_HPP
