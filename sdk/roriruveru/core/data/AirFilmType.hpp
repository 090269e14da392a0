#ifndef RORIRUVERU_UTILITIES_DATA_AIRFILMTYPE_HPP
#define RORIRUVERU_UTILITIES_DATA_AIRFILMTYPE_HPP

// The still-air and moving-air films at a surface, whose resistances go into
// the thermal resistance of a construction.

#include <roriruveru/core/Enum.hpp>

namespace vantora {

#define VANTORA_AIR_FILM_TYPE_ROWS(X)                    \
  X(StillAir_HorizontalSurface_HeatFlowsUpward, 0, "")   \
  X(StillAir_45DegreeSurface_HeatFlowsUpward, 1, "")     \
  X(StillAir_VerticalSurface, 2, "")                     \
  X(StillAir_45DegreeSurface_HeatFlowsDownward, 3, "")   \
  X(StillAir_HorizontalSurface_HeatFlowsDownward, 4, "") \
  X(MovingAir_15mph, 5, "")                              \
  X(MovingAir_7p5mph, 6, "")

VANTORA_ENUM(AirFilmType, VANTORA_AIR_FILM_TYPE_ROWS)

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_DATA_AIRFILMTYPE_HPP
