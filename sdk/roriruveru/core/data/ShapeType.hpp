#ifndef RORIRUVERU_UTILITIES_DATA_SHAPETYPE_HPP
#define RORIRUVERU_UTILITIES_DATA_SHAPETYPE_HPP

// The shapes an item can be drawn in.

#include <roriruveru/core/Enum.hpp>

namespace vantora {

#define VANTORA_SHAPE_TYPE_ROWS(X) \
  X(Square, 0, "")                 \
  X(Rectangle, 1, "")

VANTORA_ENUM(ShapeType, VANTORA_SHAPE_TYPE_ROWS)

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_DATA_SHAPETYPE_HPP
