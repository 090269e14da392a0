#ifndef RORIRUVERU_UTILITIES_UNITS_UNIT_HPP
#define RORIRUVERU_UTILITIES_UNITS_UNIT_HPP

// A unit of measure made from a unit string ("Btu/hr*ft^2*R"), as a value:
// its text and what it measures. Made with createUnit; a default Unit is the
// empty unit of a plain number.

#include <roriruveru/core/data/UnitSystem.hpp>
#include <roriruveru/core/units/UnitConversion.hpp>

#include <iosfwd>
#include <optional>
#include <string>

namespace vantora {

class Unit
{
 public:
  Unit() = default;

  // With scale: the unit string as made, spaces dropped and "·" written as
  // "*"; it makes the same unit again. Without scale: the coherent SI unit of
  // the same dimension in base symbols ("kg*m^2/s^3" for "Btu/hr").
  std::string standardString(bool withScale = true) const;

  // The standard string for reading: superscript exponents, "·" between
  // factors and a bracketed compound denominator ("W/(m²·K)"). Empty only for
  // a unit without text.
  std::string prettyString(bool withScale = true) const;

  // IP when some symbol is of the IP system and none of SI only, Mixed when
  // both occur, else SI (time, angle, percent and people belong to both).
  UnitSystem system() const;

  const UnitDescription& description() const { return m_description; }

  // Same dimension, factor and offset: values need no conversion between the
  // two, whatever their texts ("Btu/h" and "Btu/hr").
  friend bool operator==(const Unit& a, const Unit& b);

 private:
  Unit(std::string text, const UnitDescription& description);

  friend std::optional<Unit> createUnit(const std::string& unitString);

  std::string m_text;
  UnitDescription m_description;
};

// Empty when the string is not a unit string made of known symbols. The empty
// string gives the empty unit.
std::optional<Unit> createUnit(const std::string& unitString);

// Writes the standard string with its scale.
std::ostream& operator<<(std::ostream& os, const Unit& unit);

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_UNITS_UNIT_HPP
