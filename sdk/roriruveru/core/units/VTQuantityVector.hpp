#ifndef RORIRUVERU_UTILITIES_UNITS_VTQUANTITYVECTOR_HPP
#define RORIRUVERU_UTILITIES_UNITS_VTQUANTITYVECTOR_HPP

// A series of numbers in one unit, such as a day profile's values for display.

#include <roriruveru/core/units/Quantity.hpp>

#include <vector>

namespace vantora {

class VTQuantityVector
{
 public:
  explicit VTQuantityVector(Unit units = Unit(), std::vector<double> values = {});

  const Unit& units() const { return m_units; }
  const std::vector<double>& values() const { return m_values; }
  std::size_t size() const { return m_values.size(); }

  // Appends the quantity in the vector's units; false, and nothing appended,
  // when it cannot be converted to them.
  bool push_back(const Quantity& quantity);

 private:
  Unit m_units;
  std::vector<double> m_values;
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_UNITS_VTQUANTITYVECTOR_HPP
