/*
 * Compares the schedule roles with one fixed table, using the shared row-by-row check of values,
 * names, descriptions and errors.
 */
#include "sdk/core/data/EnumTableCheck.hpp"

#include <roriruveru/core/data/DefaultScheduleRole.hpp>

#include <gtest/gtest.h>

TEST(DefaultScheduleRole, matchesItsTable) {
  // Roles count from 1, so 0 and 13 must both be refused. The last two names end in ScheduleName
  // while their descriptions end in Schedule, and HoursofOperationSchedule has a small "of", so a
  // description cannot be worked out from its name by splitting at capitals.
  vantora::test::expectEnumTable<vantora::DefaultScheduleRole>(
    "DefaultScheduleRole", {
                             {1, "HoursofOperationSchedule", "Hours of Operation Schedule"},
                             {2, "NumberofPeopleSchedule", "Number of People Schedule"},
                             {3, "PeopleActivityLevelSchedule", "People Activity Level Schedule"},
                             {4, "LightingSchedule", "Lighting Schedule"},
                             {5, "ElectricEquipmentSchedule", "Electric Equipment Schedule"},
                             {6, "GasEquipmentSchedule", "Gas Equipment Schedule"},
                             {7, "HotWaterEquipmentSchedule", "Hot Water Equipment Schedule"},
                             {8, "InfiltrationSchedule", "Infiltration Schedule"},
                             {9, "SteamEquipmentSchedule", "Steam Equipment Schedule"},
                             {10, "OtherEquipmentSchedule", "Other Equipment Schedule"},
                             {11, "DesignPowerInputScheduleName", "Design Power Input Schedule"},
                             {12, "CPULoadingScheduleName", "CPU Loading Schedule"},
                           });
}
