#ifndef VANTORA_LIB_SCHEDULES_DAYPROFILEWRITEBACK_HPP
#define VANTORA_LIB_SCHEDULES_DAYPROFILEWRITEBACK_HPP

// Writes a day profile drawn in the day editor back into its day: the
// drawn segments' ends and levels in, the day's times and SI values out.

#include <roriruveru/core/units/Unit.hpp>

#include <optional>
#include <vector>

namespace vantora {

namespace model {
  class ScheduleDay;
}

class DayScheduleScene;

struct DrawnSegment
{
  // Seconds of the day, 0 to 86,400.
  double endTime;
  // 0 at the lower view limit, 1 at the upper one.
  double level;
};

enum class WriteBackResult
{
  Written,
  // Every segment is where the day already has it; nothing was written.
  Unchanged,
  // Nothing was written: the drawing does not make a whole day, or a value
  // could not be converted or stored. The day is as it was.
  Refused
};

// Levels are read between the view limits in `displayUnits` and stored in
// the SI unit of the day's type limits. A segment that did not move keeps
// the value the day holds, so a click never changes a stored value. Ends
// are cut to whole seconds; a segment left without a whole second of its
// own is dropped, so no time is written twice.
WriteBackResult writeBackDay(model::ScheduleDay& scheduleDay, const std::vector<DrawnSegment>& segments,
                             double lowerLimitValue, double upperLimitValue,
                             const std::optional<Unit>& displayUnits);

// The scene's segments in drawing order.
std::vector<DrawnSegment> drawnSegments(const DayScheduleScene& scene);

}  // namespace vantora

#endif  // VANTORA_LIB_SCHEDULES_DAYPROFILEWRITEBACK_HPP
