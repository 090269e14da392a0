#ifndef RORIRUVERU_MODEL_OUTPUTVARIABLETABLE_HPP
#define RORIRUVERU_MODEL_OUTPUTVARIABLETABLE_HPP

// The rows ModelObject::outputVariableNames() is made from: one per type of
// the schema that offers output variables (\output-variable lines). The
// schema generator writes the table.

#include <cstddef>
#include <span>

namespace vantora::model::detail {

struct OutputVariableRow
{
  int objectType;  // IddObjectType value
  const char* const* names;
  std::size_t count;
};

std::span<const OutputVariableRow> outputVariableRows();

}  // namespace vantora::model::detail

#endif  // RORIRUVERU_MODEL_OUTPUTVARIABLETABLE_HPP
