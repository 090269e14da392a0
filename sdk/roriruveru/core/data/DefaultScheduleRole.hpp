/*
 * Lists the schedule roles as rows of enumerator, number and text, and passes the list to
 * VANTORA_ENUM to define DefaultScheduleRole.
 */
#ifndef RORIRUVERU_UTILITIES_DATA_DEFAULTSCHEDULEROLE_HPP
#define RORIRUVERU_UTILITIES_DATA_DEFAULTSCHEDULEROLE_HPP

// The roles a schedule can fill in a default schedule set.

#include <roriruveru/core/Enum.hpp>

namespace vantora {

// Numbers start at 1, so 0 is not a role. The last two enumerators end in "ScheduleName" but their
// texts end in "Schedule", so a text cannot be derived from its enumerator by adding blanks.
#define VANTORA_DEFAULT_SCHEDULE_ROLE_ROWS(X)                         \
  X(HoursofOperationSchedule, 1, "Hours of Operation Schedule")       \
  X(NumberofPeopleSchedule, 2, "Number of People Schedule")           \
  X(PeopleActivityLevelSchedule, 3, "People Activity Level Schedule") \
  X(LightingSchedule, 4, "Lighting Schedule")                         \
  X(ElectricEquipmentSchedule, 5, "Electric Equipment Schedule")      \
  X(GasEquipmentSchedule, 6, "Gas Equipment Schedule")                \
  X(HotWaterEquipmentSchedule, 7, "Hot Water Equipment Schedule")     \
  X(InfiltrationSchedule, 8, "Infiltration Schedule")                 \
  X(SteamEquipmentSchedule, 9, "Steam Equipment Schedule")            \
  X(OtherEquipmentSchedule, 10, "Other Equipment Schedule")           \
  X(DesignPowerInputScheduleName, 11, "Design Power Input Schedule")  \
  X(CPULoadingScheduleName, 12, "CPU Loading Schedule")

// The list has to be defined above the point where the macro expands it.
VANTORA_ENUM(DefaultScheduleRole, VANTORA_DEFAULT_SCHEDULE_ROLE_ROWS)

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_DATA_DEFAULTSCHEDULEROLE_HPP
