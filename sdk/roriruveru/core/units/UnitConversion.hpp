#ifndef RORIRUVERU_UTILITIES_UNITS_UNITCONVERSION_HPP
#define RORIRUVERU_UTILITIES_UNITS_UNITCONVERSION_HPP

// Conversion of values between unit strings such as "W/m^2*K" and
// "Btu/ft^2*hr*R". One "/" splits numerator from denominator, so "m^3/s*W"
// reads m^3 / (s*W); "*" or "·" joins factors, "^N" raises one, a metric
// prefix may scale a symbol ("kW") or a parenthesised group ("m(min^2*ton/ft^3)").
// The empty string is a plain number.

#include <roriruveru/core/units/UnitTable.hpp>

#include <optional>
#include <string>

namespace vantora {

struct UnitDescription
{
  UnitDimensions dimensions{};
  double factor = 1.0;  // SI per unit
  double offset = 0.0;  // only a lone absolute temperature such as "C" or "F" has one
  // Whether any symbol of the string is of the SI or of the IP system only.
  bool usesSiSymbols = false;
  bool usesIpSymbols = false;
};

// Empty when the string is not a unit string made of known symbols.
std::optional<UnitDescription> describeUnits(const std::string& units);

// Empty when either string is unknown or the two measure different things.
// The answer is rounded to 12 significant digits of the larger of its two
// terms (the scaled value and the offset), so that 32 F is 0 C exactly.
std::optional<double> convert(double value, const std::string& fromUnits, const std::string& toUnits);

// Empty when the two descriptions measure different things.
std::optional<double> convert(double value, const UnitDescription& from, const UnitDescription& to);

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_UNITS_UNITCONVERSION_HPP
