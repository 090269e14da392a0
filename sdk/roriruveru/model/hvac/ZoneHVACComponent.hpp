#ifndef RORIRUVERU_MODEL_ZONEHVACCOMPONENT_HPP
#define RORIRUVERU_MODEL_ZONEHVACCOMPONENT_HPP

// ZoneHVACComponent: HVAC equipment that serves one thermal zone directly
// (baseboards, packaged terminal units, unit heaters). It serves the zone
// whose equipment list names it.

#include <roriruveru/model/hvac/HVACComponent.hpp>

namespace vantora::model {

class ThermalZone;

class ZoneHVACComponent : public HVACComponent
{
  VANTORA_MODEL_ABSTRACT_CLASS(ZoneHVACComponent, HVACComponent, ZoneHVACComponent)

 public:
  std::optional<ThermalZone> thermalZone() const;
  // Last in the zone's cooling and heating order; leaves the zone it served.
  // False, with nothing changed, for a plenum zone, a zone of another model,
  // or a component that sits on an air loop or inside a unit.
  bool addToThermalZone(ThermalZone& zone);
  // The component stays in the model, serving no zone.
  void removeFromThermalZone();
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_ZONEHVACCOMPONENT_HPP
