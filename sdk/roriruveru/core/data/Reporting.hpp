/*
 * Defines three unrelated enumerations for simulation output, each a row list passed to
 * VANTORA_ENUM. Reporting intervals and environment kinds are numbered from 1, meter locations
 * from 0, so a zero is valid only for the last.
 */
#ifndef RORIRUVERU_UTILITIES_DATA_REPORTING_HPP
#define RORIRUVERU_UTILITIES_DATA_REPORTING_HPP

// Simulation and reporting enumerations: reporting frequencies, kinds of
// simulated period and meter levels.

#include <roriruveru/core/Enum.hpp>

namespace vantora {

// The first two texts name whose timestep is meant: Detailed is the HVAC system's, Timestep the
// zone's. From Hourly to Monthly a larger number is a longer interval.
#define VANTORA_REPORTING_INTERVAL_ROWS(X) \
  X(Detailed, 1, "HVAC System Timestep")   \
  X(Timestep, 2, "Zone Timestep")          \
  X(Hourly, 3, "")                         \
  X(Daily, 4, "")                          \
  X(Monthly, 5, "")                        \
  X(RunPeriod, 6, "Run Period")            \
  X(Annual, 7, "")

// The rows carry explicit numbers, so reordering them leaves the values unchanged.
VANTORA_ENUM(ReportingInterval, VANTORA_REPORTING_INTERVAL_ROWS)

#define VANTORA_ENVIRONMENT_KIND_ROWS(X) \
  X(DesignDay, 1, "DesignDay")           \
  X(DesignRunPeriod, 2, "")              \
  X(WeatherRunPeriod, 3, "")

VANTORA_ENUM(EnvironmentKind, VANTORA_ENVIRONMENT_KIND_ROWS)

#define VANTORA_METER_LOCATION_ROWS(X) \
  X(Facility, 0, "")                   \
  X(Building, 1, "")                   \
  X(HVAC, 2, "")                       \
  X(Zone, 3, "")                       \
  X(System, 4, "")                     \
  X(Plant, 5, "")

VANTORA_ENUM(MeterLocation, VANTORA_METER_LOCATION_ROWS)

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_DATA_REPORTING_HPP
