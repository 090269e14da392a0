#ifndef RORIRUVERU_UTILITIES_DATA_FUELTYPE_HPP
#define RORIRUVERU_UTILITIES_DATA_FUELTYPE_HPP

// The fuel or commodity a utility bill is for. Numbered apart from
// EndUseFuel, and its descriptions carry no blanks.

#include <roriruveru/core/Enum.hpp>

namespace vantora {

#define VANTORA_FUEL_TYPE_ROWS(X)  \
  X(Electricity, 0, "")            \
  X(Gas, 1, "NaturalGas")          \
  X(Gasoline, 2, "")               \
  X(Diesel, 3, "")                 \
  X(Coal, 4, "")                   \
  X(FuelOil_1, 5, "FuelOilNo1")    \
  X(FuelOil_2, 6, "FuelOilNo2")    \
  X(Propane, 7, "")                \
  X(Water, 8, "")                  \
  X(Steam, 9, "")                  \
  X(DistrictCooling, 10, "")       \
  X(DistrictHeating, 11, "")       \
  X(OtherFuel_1, 12, "OtherFuel1") \
  X(OtherFuel_2, 13, "OtherFuel2") \
  X(EnergyTransfer, 14, "")

VANTORA_ENUM(FuelType, VANTORA_FUEL_TYPE_ROWS)

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_DATA_FUELTYPE_HPP
