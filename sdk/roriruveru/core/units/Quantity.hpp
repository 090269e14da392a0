#ifndef RORIRUVERU_UTILITIES_UNITS_QUANTITY_HPP
#define RORIRUVERU_UTILITIES_UNITS_QUANTITY_HPP

// A number in a unit, such as a field value shown in IP units. A value type:
// it keeps its own copy of the unit.

#include <roriruveru/core/units/Unit.hpp>

#include <optional>

namespace vantora {

class Quantity
{
 public:
  explicit Quantity(double value = 0.0, Unit units = Unit());

  double value() const { return m_value; }
  void setValue(double value) { m_value = value; }

  const Unit& units() const { return m_units; }
  UnitSystem system() const { return m_units.system(); }

 private:
  double m_value;
  Unit m_units;
};

// The quantity in `units`; empty when they measure something else. Between
// equal units the value comes back unchanged.
std::optional<Quantity> convert(const Quantity& quantity, const Unit& units);

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_UNITS_QUANTITY_HPP
