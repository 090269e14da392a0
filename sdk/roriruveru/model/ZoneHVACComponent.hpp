#ifndef RORIRUVERU_MODEL_ZONEHVACCOMPONENT_HPP
#define RORIRUVERU_MODEL_ZONEHVACCOMPONENT_HPP

// ZoneHVACComponent: HVAC equipment that serves one thermal zone directly
// (baseboards, packaged terminal units, unit heaters).

#include <roriruveru/model/HVACComponent.hpp>

namespace vantora::model {

class ZoneHVACComponent : public HVACComponent
{
  VANTORA_MODEL_ABSTRACT_CLASS(ZoneHVACComponent, HVACComponent, ZoneHVACComponent)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_ZONEHVACCOMPONENT_HPP
