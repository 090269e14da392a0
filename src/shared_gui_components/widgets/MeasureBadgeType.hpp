#ifndef SHARED_GUI_COMPONENTS_MEASUREBADGETYPE_HPP
#define SHARED_GUI_COMPONENTS_MEASUREBADGETYPE_HPP

// Where a measure or component comes from, as the measure badge shows it:
// the online library, the user's own measures, or those that ship with us.

#include <roriruveru/core/Enum.hpp>

namespace vantora {

#define VANTORA_MEASURE_BADGE_TYPE_ROWS(X) \
  X(QMXMeasure, 0, "")                     \
  X(MyMeasure, 1, "")                      \
  X(VTMeasure, 2, "")

VANTORA_ENUM(MeasureBadgeType, VANTORA_MEASURE_BADGE_TYPE_ROWS)

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MEASUREBADGETYPE_HPP
