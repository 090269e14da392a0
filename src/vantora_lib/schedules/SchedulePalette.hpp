#ifndef VANTORA_LIB_SCHEDULES_SCHEDULEPALETTE_HPP
#define VANTORA_LIB_SCHEDULES_SCHEDULEPALETTE_HPP

// The 13 colours that mark schedule rules (by priority) in the schedule
// editor and plenums in the HVAC graphics. One instance is built during
// static initialisation and read, never changed, for the whole run.

#include <QColor>

#include <vector>

namespace vantora {

// A new list of the 13 colours, index 0 to 12.
std::vector<QColor> makeColorPalette();

// The application's one instance.
const std::vector<QColor>& colorPalette();

// The colour of a rule of priority `index`; 12, the colour of days without a
// rule, for a negative index or one above 12.
QColor ruleColor(int index);

}  // namespace vantora

#endif  // VANTORA_LIB_SCHEDULES_SCHEDULEPALETTE_HPP
