#ifndef RORIRUVERU_MODEL_EMSACTUATORTABLE_HPP
#define RORIRUVERU_MODEL_EMSACTUATORTABLE_HPP

// The rows ModelObject::emsActuatorNames() is made from: one per type of the
// schema that offers actuators (\ems-actuator lines), its names given as
// (component type, control type) pairs. The schema generator writes the table.

#include <cstddef>
#include <span>

namespace vantora::model::detail {

struct EMSActuatorRow
{
  int objectType;  // IddObjectType value
  const char* const* names;  // component type, control type, component type, ...
  std::size_t count;         // pairs
};

std::span<const EMSActuatorRow> emsActuatorRows();

}  // namespace vantora::model::detail

#endif  // RORIRUVERU_MODEL_EMSACTUATORTABLE_HPP
