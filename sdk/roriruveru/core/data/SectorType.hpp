#ifndef RORIRUVERU_UTILITIES_DATA_SECTORTYPE_HPP
#define RORIRUVERU_UTILITIES_DATA_SECTORTYPE_HPP

// The building sector a model belongs to.

#include <roriruveru/core/Enum.hpp>

namespace vantora {

#define VANTORA_SECTOR_TYPE_ROWS(X)  \
  X(Commercial, 0, "NonResidential") \
  X(Residential, 1, "")

VANTORA_ENUM(SectorType, VANTORA_SECTOR_TYPE_ROWS)

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_DATA_SECTORTYPE_HPP
