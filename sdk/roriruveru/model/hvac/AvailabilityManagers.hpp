/*
 * Gives each kind of availability manager its own C++ type over one shared base, so that a loop's
 * assignment list can hold a mix of kinds while callers still reach the settings of a particular
 * kind. Every class follows one pattern: a macro binds it to its object type, a second brings in
 * its generated accessors, and a constructor makes it in a model. Construction and listing are
 * separate steps: first make the manager, then pass it to addAvailabilityManager on the loop's
 * list. Ordering between managers lives in that list, not in these types.
 */
#ifndef RORIRUVERU_MODEL_AVAILABILITYMANAGERS_HPP
#define RORIRUVERU_MODEL_AVAILABILITYMANAGERS_HPP

// The availability managers by kind: scheduled, night cycle, optimum start,
// temperature-triggered, night and hybrid ventilation. Each is a resource that
// the loops' assignment lists name.

#include <roriruveru/model/hvac/AvailabilityManagerAssignmentList.hpp>
#include <roriruveru/model/generated/AvailabilityManagerScheduledAccessors.hpp>
#include <roriruveru/model/generated/AvailabilityManagerScheduledOnAccessors.hpp>
#include <roriruveru/model/generated/AvailabilityManagerScheduledOffAccessors.hpp>
#include <roriruveru/model/generated/AvailabilityManagerNightCycleAccessors.hpp>
#include <roriruveru/model/generated/AvailabilityManagerOptimumStartAccessors.hpp>
#include <roriruveru/model/generated/AvailabilityManagerDifferentialThermostatAccessors.hpp>
#include <roriruveru/model/generated/AvailabilityManagerHighTemperatureTurnOffAccessors.hpp>
#include <roriruveru/model/generated/AvailabilityManagerHighTemperatureTurnOnAccessors.hpp>
#include <roriruveru/model/generated/AvailabilityManagerLowTemperatureTurnOffAccessors.hpp>
#include <roriruveru/model/generated/AvailabilityManagerLowTemperatureTurnOnAccessors.hpp>
#include <roriruveru/model/generated/AvailabilityManagerNightVentilationAccessors.hpp>
#include <roriruveru/model/generated/AvailabilityManagerHybridVentilationAccessors.hpp>

namespace vantora::model {

class AvailabilityManagerScheduled : public AvailabilityManager
{
  // The class name, the base and the object type are given together here and must agree with the
  // class line above. The accessor macro that follows takes the same class name.
  VANTORA_MODEL_CONCRETE_CLASS(AvailabilityManagerScheduled, AvailabilityManager,
                               VT_AvailabilityManager_Scheduled)
  VANTORA_GENERATED_ACCESSORS(AvailabilityManagerScheduled)

 public:
  // Explicit, so a Model passed where this manager is expected does not silently make a new
  // object.
  explicit AvailabilityManagerScheduled(const Model& model);
};

// A sibling of the plain scheduled manager, not a kind of it: code that takes an
// AvailabilityManagerScheduled does not accept this type.
class AvailabilityManagerScheduledOn : public AvailabilityManager
{
  VANTORA_MODEL_CONCRETE_CLASS(AvailabilityManagerScheduledOn, AvailabilityManager,
                               VT_AvailabilityManager_ScheduledOn)
  VANTORA_GENERATED_ACCESSORS(AvailabilityManagerScheduledOn)

 public:
  explicit AvailabilityManagerScheduledOn(const Model& model);
};

// A loop that needs both the on and the off manager lists them as two entries. Appended on first
// and then off to an empty list, they get priorities 1 and 2.
class AvailabilityManagerScheduledOff : public AvailabilityManager
{
  VANTORA_MODEL_CONCRETE_CLASS(AvailabilityManagerScheduledOff, AvailabilityManager,
                               VT_AvailabilityManager_ScheduledOff)
  VANTORA_GENERATED_ACCESSORS(AvailabilityManagerScheduledOff)

 public:
  explicit AvailabilityManagerScheduledOff(const Model& model);
};

// One instance can stand in several loops' lists, so changing a setting on it affects every loop
// that loops() returns.
class AvailabilityManagerNightCycle : public AvailabilityManager
{
  VANTORA_MODEL_CONCRETE_CLASS(AvailabilityManagerNightCycle, AvailabilityManager,
                               VT_AvailabilityManager_NightCycle)
  VANTORA_GENERATED_ACCESSORS(AvailabilityManagerNightCycle)

 public:
  explicit AvailabilityManagerNightCycle(const Model& model);
};

// Adding it twice to one list is refused, while the list of another loop in the same model can
// still take it.
class AvailabilityManagerOptimumStart : public AvailabilityManager
{
  VANTORA_MODEL_CONCRETE_CLASS(AvailabilityManagerOptimumStart, AvailabilityManager,
                               VT_AvailabilityManager_OptimumStart)
  VANTORA_GENERATED_ACCESSORS(AvailabilityManagerOptimumStart)

 public:
  explicit AvailabilityManagerOptimumStart(const Model& model);
};

// Its place among other managers is chosen when it is added: given priority 1 on a list of two, it
// goes ahead of them and they follow at 2 and 3.
class AvailabilityManagerDifferentialThermostat : public AvailabilityManager
{
  VANTORA_MODEL_CONCRETE_CLASS(AvailabilityManagerDifferentialThermostat, AvailabilityManager,
                               VT_AvailabilityManager_DifferentialThermostat)
  VANTORA_GENERATED_ACCESSORS(AvailabilityManagerDifferentialThermostat)

 public:
  explicit AvailabilityManagerDifferentialThermostat(const Model& model);
};

// The four temperature turn-on and turn-off types share no base below AvailabilityManager, so code
// meant for all four has to name each one.
class AvailabilityManagerHighTemperatureTurnOff : public AvailabilityManager
{
  VANTORA_MODEL_CONCRETE_CLASS(AvailabilityManagerHighTemperatureTurnOff, AvailabilityManager,
                               VT_AvailabilityManager_HighTemperatureTurnOff)
  VANTORA_GENERATED_ACCESSORS(AvailabilityManagerHighTemperatureTurnOff)

 public:
  explicit AvailabilityManagerHighTemperatureTurnOff(const Model& model);
};

class AvailabilityManagerHighTemperatureTurnOn : public AvailabilityManager
{
  VANTORA_MODEL_CONCRETE_CLASS(AvailabilityManagerHighTemperatureTurnOn, AvailabilityManager,
                               VT_AvailabilityManager_HighTemperatureTurnOn)
  VANTORA_GENERATED_ACCESSORS(AvailabilityManagerHighTemperatureTurnOn)

 public:
  explicit AvailabilityManagerHighTemperatureTurnOn(const Model& model);
};

// With three managers listed, a new one may be added at priorities 1 to 4, but one already listed
// can be moved only to 1 to 3.
class AvailabilityManagerLowTemperatureTurnOff : public AvailabilityManager
{
  VANTORA_MODEL_CONCRETE_CLASS(AvailabilityManagerLowTemperatureTurnOff, AvailabilityManager,
                               VT_AvailabilityManager_LowTemperatureTurnOff)
  VANTORA_GENERATED_ACCESSORS(AvailabilityManagerLowTemperatureTurnOff)

 public:
  explicit AvailabilityManagerLowTemperatureTurnOff(const Model& model);
};

class AvailabilityManagerLowTemperatureTurnOn : public AvailabilityManager
{
  VANTORA_MODEL_CONCRETE_CLASS(AvailabilityManagerLowTemperatureTurnOn, AvailabilityManager,
                               VT_AvailabilityManager_LowTemperatureTurnOn)
  VANTORA_GENERATED_ACCESSORS(AvailabilityManagerLowTemperatureTurnOn)

 public:
  explicit AvailabilityManagerLowTemperatureTurnOn(const Model& model);
};

class AvailabilityManagerNightVentilation : public AvailabilityManager
{
  VANTORA_MODEL_CONCRETE_CLASS(AvailabilityManagerNightVentilation, AvailabilityManager,
                               VT_AvailabilityManager_NightVentilation)
  VANTORA_GENERATED_ACCESSORS(AvailabilityManagerNightVentilation)

 public:
  explicit AvailabilityManagerNightVentilation(const Model& model);
};

// Must be made in the same model as the list that is to name it, since a list refuses a manager of
// another model.
class AvailabilityManagerHybridVentilation : public AvailabilityManager
{
  VANTORA_MODEL_CONCRETE_CLASS(AvailabilityManagerHybridVentilation, AvailabilityManager,
                               VT_AvailabilityManager_HybridVentilation)
  VANTORA_GENERATED_ACCESSORS(AvailabilityManagerHybridVentilation)

 public:
  explicit AvailabilityManagerHybridVentilation(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_AVAILABILITYMANAGERS_HPP
