#ifndef RORIRUVERU_UTILITIES_UNITS_UNITTABLE_HPP
#define RORIRUVERU_UTILITIES_UNITS_UNITTABLE_HPP

// The unit symbols the SDK knows, each as dimension exponents and a linear map
// to SI (si = value * factor + offset). Unit strings are parsed against it by
// UnitConversion; nothing else should need it.

#include <array>
#include <optional>
#include <string_view>

namespace vantora {

// Length, mass, time, temperature, current, amount, luminous flux, people, angle.
inline constexpr std::size_t kUnitDimensionCount = 9;
using UnitDimensions = std::array<int, kUnitDimensionCount>;

struct UnitSymbol
{
  std::string_view symbol;
  UnitDimensions dimensions;
  double factor;  // SI per unit
  double offset;  // SI at 0 of this unit; only absolute temperatures have one
  bool takesPrefix;  // metric prefixes such as k or m may precede the symbol
};

std::optional<UnitSymbol> findUnitSymbol(std::string_view symbol);

// Which system of units a symbol belongs to. Time, angle, percent and people
// are used alike in both.
enum class UnitSymbolSystem
{
  Both,
  SI,
  IP
};

UnitSymbolSystem unitSymbolSystem(std::string_view symbol);

// The factor of a metric prefix ("k" is 1000), or empty for any other text.
std::optional<double> findUnitPrefix(std::string_view prefix);

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_UNITS_UNITTABLE_HPP
