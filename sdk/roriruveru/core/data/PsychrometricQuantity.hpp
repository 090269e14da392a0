/*
 * Names six moist-air properties, numbered from 0, as one row list that VANTORA_ENUM turns into
 * the PsychrometricQuantity type.
 */
#ifndef RORIRUVERU_UTILITIES_DATA_PSYCHROMETRICQUANTITY_HPP
#define RORIRUVERU_UTILITIES_DATA_PSYCHROMETRICQUANTITY_HPP

// The properties of moist air that psychrometric functions compute.

#include <roriruveru/core/Enum.hpp>

namespace vantora {

// A backslash joins each row to the next; a row placed after a line without one falls outside the
// macro.
#define VANTORA_PSYCHROMETRIC_QUANTITY_ROWS(X)     \
  X(SaturationPressure, 0, "Saturation Pressure")  \
  X(Enthalpy, 1, "Enthalpy")                       \
  X(HumidityRatio, 2, "Humidity Ratio")            \
  X(WetBulbTemperature, 3, "Wet Bulb Temperature") \
  X(Density, 4, "Density")                         \
  X(SpecificVolume, 5, "Specific Volume")

VANTORA_ENUM(PsychrometricQuantity, VANTORA_PSYCHROMETRIC_QUANTITY_ROWS)

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_DATA_PSYCHROMETRICQUANTITY_HPP
