#ifndef RORIRUVERU_UTILITIES_DATA_UNITSYSTEM_HPP
#define RORIRUVERU_UTILITIES_DATA_UNITSYSTEM_HPP

// The systems of units a quantity can be expressed in. `Mixed` is the system
// of a quantity whose units are not yet known.

#include <roriruveru/core/Enum.hpp>

namespace vantora {

#define VANTORA_UNIT_SYSTEM_ROWS(X) \
  X(Mixed, 0, "")                   \
  X(SI, 1, "")                      \
  X(IP, 2, "")                      \
  X(BTU, 3, "")                     \
  X(CFM, 4, "")                     \
  X(GPD, 5, "")                     \
  X(MPH, 6, "")                     \
  X(Wh, 7, "")                      \
  X(Therm, 8, "")                   \
  X(Misc1, 9, "")                   \
  X(Celsius, 10, "")                \
  X(Fahrenheit, 11, "")

VANTORA_ENUM(UnitSystem, VANTORA_UNIT_SYSTEM_ROWS)

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_DATA_UNITSYSTEM_HPP
