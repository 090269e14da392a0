/*
 * Implements the constructors of the concrete availability managers, which differ only in the
 * object type they hand to the common base. Each passes its own iddObjectType() and the given
 * model to AvailabilityManager and does nothing more. None of them touches a loop: a new manager
 * takes effect on one only after it is added to that loop's assignment list.
 */
#include <roriruveru/model/hvac/AvailabilityManagers.hpp>

namespace vantora::model {

// iddObjectType() is a static call, so it can run here before the base is built. No field is set
// in the body, so any starting values come from the base or the object type.
AvailabilityManagerScheduled::AvailabilityManagerScheduled(const Model& model)
  : AvailabilityManager(iddObjectType(), model) {}

AvailabilityManagerScheduledOn::AvailabilityManagerScheduledOn(const Model& model)
  : AvailabilityManager(iddObjectType(), model) {}

AvailabilityManagerScheduledOff::AvailabilityManagerScheduledOff(const Model& model)
  : AvailabilityManager(iddObjectType(), model) {}

AvailabilityManagerNightCycle::AvailabilityManagerNightCycle(const Model& model)
  : AvailabilityManager(iddObjectType(), model) {}

AvailabilityManagerOptimumStart::AvailabilityManagerOptimumStart(const Model& model)
  : AvailabilityManager(iddObjectType(), model) {}

AvailabilityManagerDifferentialThermostat::AvailabilityManagerDifferentialThermostat(const Model& model)
  : AvailabilityManager(iddObjectType(), model) {}

AvailabilityManagerHighTemperatureTurnOff::AvailabilityManagerHighTemperatureTurnOff(const Model& model)
  : AvailabilityManager(iddObjectType(), model) {}

AvailabilityManagerHighTemperatureTurnOn::AvailabilityManagerHighTemperatureTurnOn(const Model& model)
  : AvailabilityManager(iddObjectType(), model) {}

AvailabilityManagerLowTemperatureTurnOff::AvailabilityManagerLowTemperatureTurnOff(const Model& model)
  : AvailabilityManager(iddObjectType(), model) {}

AvailabilityManagerLowTemperatureTurnOn::AvailabilityManagerLowTemperatureTurnOn(const Model& model)
  : AvailabilityManager(iddObjectType(), model) {}

AvailabilityManagerNightVentilation::AvailabilityManagerNightVentilation(const Model& model)
  : AvailabilityManager(iddObjectType(), model) {}

AvailabilityManagerHybridVentilation::AvailabilityManagerHybridVentilation(const Model& model)
  : AvailabilityManager(iddObjectType(), model) {}

}  // namespace vantora::model
