/*
 * Defines three separate classifications of energy end use, each from its own row list through
 * VANTORA_ENUM. EndUseCategory and EndUseKind share many enumerator names but not their numbers:
 * Heating is 0 as a category and 6 as a kind, while HeatRejection is 8 in both. A number therefore
 * means something only together with its type, and going from one type to the other has to be done
 * by name or case by case. Generators in the first and Cogeneration in the second carry the same
 * text, "Generators".
 */
#ifndef RORIRUVERU_UTILITIES_DATA_ENDUSE_HPP
#define RORIRUVERU_UTILITIES_DATA_ENDUSE_HPP

// How energy end uses are broken down in results: by fuel, by category and
// by finer kind.

#include <roriruveru/core/Enum.hpp>

namespace vantora {

// Numbers 0 to 7 agree with FuelType, and from 8 on they part: 8 is OtherFuel_1 here and Water
// there, 12 is Water here and OtherFuel_1 there. Casting between the two types would thus work for
// Propane and go wrong for Water. The texts differ too, "Natural Gas" here against "NaturalGas"
// there.
#define VANTORA_END_USE_FUEL_ROWS(X)         \
  X(Electricity, 0, "Electricity")           \
  X(Gas, 1, "Natural Gas")                   \
  X(Gasoline, 2, "")                         \
  X(Diesel, 3, "")                           \
  X(Coal, 4, "")                             \
  X(FuelOil_1, 5, "Fuel Oil No 1")           \
  X(FuelOil_2, 6, "Fuel Oil No 2")           \
  X(Propane, 7, "")                          \
  X(OtherFuel_1, 8, "Other Fuel 1")          \
  X(OtherFuel_2, 9, "Other Fuel 2")          \
  X(DistrictCooling, 10, "District Cooling") \
  X(DistrictHeating, 11, "District Heating") \
  X(Water, 12, "")

// The first argument becomes the type name, the second supplies the rows; a fuel is added in the
// list above, not here.
VANTORA_ENUM(EndUseFuel, VANTORA_END_USE_FUEL_ROWS)

#define VANTORA_END_USE_CATEGORY_ROWS(X)        \
  X(Heating, 0, "Heating")                      \
  X(Cooling, 1, "Cooling")                      \
  X(InteriorLights, 2, "Interior Lighting")     \
  X(ExteriorLights, 3, "Exterior Lighting")     \
  X(InteriorEquipment, 4, "Interior Equipment") \
  X(ExteriorEquipment, 5, "Exterior Equipment") \
  X(Fans, 6, "Fans")                            \
  X(Pumps, 7, "Pumps")                          \
  X(HeatRejection, 8, "Heat Rejection")         \
  X(Humidifier, 9, "Humidification")            \
  X(HeatRecovery, 10, "Heat Recovery")          \
  X(WaterSystems, 11, "Water Systems")          \
  X(Refrigeration, 12, "Refrigeration")         \
  X(Generators, 13, "Generators")

VANTORA_ENUM(EndUseCategory, VANTORA_END_USE_CATEGORY_ROWS)

#define VANTORA_END_USE_KIND_ROWS(X) \
  X(InteriorLights, 0, "")           \
  X(ExteriorLights, 1, "")           \
  X(InteriorEquipment, 2, "")        \
  X(ExteriorEquipment, 3, "")        \
  X(Fans, 4, "")                     \
  X(Pumps, 5, "")                    \
  X(Heating, 6, "")                  \
  X(Cooling, 7, "")                  \
  X(HeatRejection, 8, "")            \
  X(Humidifier, 9, "")               \
  X(HeatRecovery, 10, "")            \
  X(WaterSystems, 11, "")            \
  X(Cogeneration, 12, "Generators")  \
  X(Refrigeration, 13, "")           \
  X(HeatingCoils, 14, "")            \
  X(CoolingCoils, 15, "")            \
  X(Boilers, 16, "")                 \
  X(Baseboard, 17, "")               \
  X(HeatRecoveryForCooling, 18, "")  \
  X(HeatRecoveryForHeating, 19, "")

VANTORA_ENUM(EndUseKind, VANTORA_END_USE_KIND_ROWS)

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_DATA_ENDUSE_HPP
