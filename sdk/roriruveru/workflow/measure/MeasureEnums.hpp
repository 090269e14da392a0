#ifndef RORIRUVERU_MEASURE_MEASUREENUMS_HPP
#define RORIRUVERU_MEASURE_MEASUREENUMS_HPP

// The kinds of measure, their scripting languages and the types of their
// arguments. The integer values cross the SDK interface and are stored in
// measure.xml files, so they never change.

#include <roriruveru/core/Enum.hpp>

namespace vantora {

#define VANTORA_MEASURE_TYPE_ROWS(X)                 \
  X(ModelMeasure, 0, "Model Measure")                \
  X(EnergyPlusMeasure, 1, "EnergyPlus Measure")      \
  X(UtilityMeasure, 2, "Utility Measure")            \
  X(ReportingMeasure, 3, "Reporting Measure")

VANTORA_ENUM(MeasureType, VANTORA_MEASURE_TYPE_ROWS)

#define VANTORA_MEASURE_LANGUAGE_ROWS(X) \
  X(Ruby, 0, "")                         \
  X(Python, 1, "")

VANTORA_ENUM(MeasureLanguage, VANTORA_MEASURE_LANGUAGE_ROWS)

namespace measure {

#define VANTORA_VTARGUMENT_TYPE_ROWS(X) \
  X(Boolean, 0, "Bool")                 \
  X(Double, 1, "Double")                \
  X(Quantity, 2, "Quantity")            \
  X(Integer, 3, "Int")                  \
  X(String, 4, "String")                \
  X(Choice, 5, "Choice")                \
  X(Path, 6, "Path")                    \
  X(Separator, 7, "Separator")

  VANTORA_ENUM(VTArgumentType, VANTORA_VTARGUMENT_TYPE_ROWS)

}  // namespace measure

}  // namespace vantora

#endif  // RORIRUVERU_MEASURE_MEASUREENUMS_HPP
