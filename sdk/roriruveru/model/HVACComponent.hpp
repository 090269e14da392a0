#ifndef RORIRUVERU_MODEL_HVACCOMPONENT_HPP
#define RORIRUVERU_MODEL_HVACCOMPONENT_HPP

// HVACComponent: a model object that takes part in the HVAC system (loops,
// their components, zone equipment). Some components sit inside another one,
// a coil inside a unitary system or a tank inside a heat pump water heater;
// lists leave those out and show the container instead.

#include <roriruveru/model/ParentObject.hpp>

#include <optional>

namespace vantora::model {

class ZoneHVACComponent;

class HVACComponent : public ParentObject
{
  VANTORA_MODEL_ABSTRACT_CLASS(HVACComponent, ParentObject, HVACComponent)

 public:
  // The component this one is part of; empty while the loop model records no
  // containment, so every component still stands on its own.
  std::optional<HVACComponent> containingHVACComponent() const;
  // The zone equipment this one is part of; empty for the same reason.
  std::optional<ZoneHVACComponent> containingZoneHVACComponent() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_HVACCOMPONENT_HPP
