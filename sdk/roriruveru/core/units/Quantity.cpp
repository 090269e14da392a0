/*
 * Pairs a number with its unit and converts it through the descriptions of both units.
 */
#include <roriruveru/core/units/Quantity.hpp>

#include <utility>

namespace vantora {

Quantity::Quantity(double value, Unit units) : m_value(value), m_units(std::move(units)) {}

std::optional<Quantity> convert(const Quantity& quantity, const Unit& units) {
  // Equal units may differ in text, so the result takes the requested one.
  if (quantity.units() == units) {
    return Quantity(quantity.value(), units);
  }
  const auto value = convert(quantity.value(), quantity.units().description(), units.description());
  if (!value) {
    return std::nullopt;
  }
  return Quantity(*value, units);
}

}  // namespace vantora
