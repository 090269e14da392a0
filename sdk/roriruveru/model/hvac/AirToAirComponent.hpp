#ifndef RORIRUVERU_MODEL_AIRTOAIRCOMPONENT_HPP
#define RORIRUVERU_MODEL_AIRTOAIRCOMPONENT_HPP

// A component between two air streams (air-to-air heat exchanger): the primary
// stream on the supply path, the secondary on the relief path.

#include <roriruveru/model/hvac/HVACComponent.hpp>

namespace vantora::model {

class AirToAirComponent : public HVACComponent
{
  VANTORA_MODEL_ABSTRACT_CLASS(AirToAirComponent, HVACComponent,
                               AirToAirComponent)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_AIRTOAIRCOMPONENT_HPP
