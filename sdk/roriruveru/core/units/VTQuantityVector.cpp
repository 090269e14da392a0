/*
 * Keeps plain numbers in one unit: the constructor takes values unconverted, while push_back
 * converts each quantity first and refuses what will not convert.
 */
#include <roriruveru/core/units/VTQuantityVector.hpp>

#include <utility>

namespace vantora {

VTQuantityVector::VTQuantityVector(Unit units, std::vector<double> values)
  : m_units(std::move(units)), m_values(std::move(values)) {}

bool VTQuantityVector::push_back(const Quantity& quantity) {
  const auto converted = convert(quantity, m_units);
  if (!converted) {
    return false;
  }
  m_values.push_back(converted->value());
  return true;
}

}  // namespace vantora
