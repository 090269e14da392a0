/*
 * Turns the segments of a drawn day into whole-second times and SI values and stores them in the
 * day with a single call. Each segment is laid over the stored intervals it overlaps: where its
 * level matches one of them the stored number is reused bit for bit, otherwise the level is
 * converted from the display unit. The result is built in local vectors, so each refusal on the
 * way leaves the day untouched. The segments must come in time order, since each one starts where
 * the ones before it ended.
 */
#include "DayProfileWriteBack.hpp"

#include "DayScheduleScene.hpp"

#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/units/Quantity.hpp>

#include <boost/assert.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantora {

namespace {

  constexpr long long daySeconds = 86400;
  const char* const kChannel = "vantora.DayProfileWriteBack";

  // The conversion between the editor's display unit and the day's SI unit,
  // when the two differ.
  struct UnitPair
  {
    std::optional<Unit> display;
    std::optional<Unit> si;

    // With either unit unknown, or both the same, values pass through unchanged in both
    // directions.
    bool converts() const { return display && si && !(*display == *si); }

    std::optional<double> toSI(double value) const {
      if (!converts()) {
        return value;
      }
      const auto result = convert(Quantity(value, *display), *si);
      BOOST_ASSERT(result);
      if (!result) {
        return std::nullopt;
      }
      return result->value();
    }

    // A failed conversion is no error here: storedIntervals() turns it into NaN, and the segment
    // is then simply not recognised as unmoved.
    std::optional<double> toDisplay(double value) const {
      if (!converts()) {
        return value;
      }
      const auto converted = convert(Quantity(value, *si), *display);
      return converted ? std::optional<double>(converted->value()) : std::nullopt;
    }
  };

  struct StoredInterval
  {
    double start;
    double end;
    double value;         // SI, as stored
    double displayValue;  // NaN when it cannot be shown in the display unit
  };

  // The day stores only end times, so each interval starts at the end of the one before it, the
  // first at 0.
  std::vector<StoredInterval> storedIntervals(const std::vector<Time>& times, const std::vector<double>& values,
                                              const UnitPair& units) {
    std::vector<StoredInterval> result;
    result.reserve(times.size());
    double start = 0.0;
    for (std::size_t i = 0; i < times.size() && i < values.size(); ++i) {
      const auto end = static_cast<double>(times[i].totalSeconds());
      result.push_back(
        {start, end, values[i], units.toDisplay(values[i]).value_or(std::numeric_limits<double>::quiet_NaN())});
      start = end;
    }
    return result;
  }

}  // namespace

WriteBackResult writeBackDay(model::ScheduleDay& scheduleDay, const std::vector<DrawnSegment>& segments,
                             double lowerLimitValue, double upperLimitValue,
                             const std::optional<Unit>& displayUnits) {
  UnitPair units{displayUnits, std::nullopt};
  if (const auto limits = scheduleDay.scheduleTypeLimits()) {
    units.si = limits->units(false);
  }

  const std::vector<Time> oldTimes = scheduleDay.times();
  const std::vector<double> oldValues = scheduleDay.values();
  const std::vector<StoredInterval> stored = storedIntervals(oldTimes, oldValues, units);
  // A drawn value this close to a stored one is that value on its way
  // through the scene's coordinates, not a move.
  const double tolerance = 1e-9 * std::max(1.0, std::abs(upperLimitValue - lowerLimitValue));

  std::vector<long long> newSeconds;
  std::vector<double> newValues;
  newSeconds.reserve(segments.size());
  newValues.reserve(segments.size());
  long long lastSecond = 0;
  double start = 0.0;
  std::size_t firstOverlap = 0;
  for (const DrawnSegment& segment : segments) {
    const double end = segment.endTime;
    // This comes before the cast below, because converting NaN or a number too large for the
    // integer type is undefined.
    if (!std::isfinite(end) || !std::isfinite(segment.level) || end > static_cast<double>(daySeconds)) {
      logFree(Warn, kChannel, "A drawn day profile with an end or level out of range is not written.");
      return WriteBackResult::Refused;
    }
    const auto second = static_cast<long long>(std::trunc(end));
    // The unrounded end carries over even when the segment is dropped below, and max() keeps the
    // start from going back. Ends of 3600.2, 3600.9 and 86400 write 3600 and 86400, and the last
    // segment is compared with the day from 3600.9 on.
    const double segmentStart = start;
    start = std::max(start, end);
    if (second <= lastSecond) {
      // No second of its own: the time is already written.
      continue;
    }

    const double drawn = lowerLimitValue + (upperLimitValue - lowerLimitValue) * segment.level;
    std::optional<double> value;
    // Starts never decrease, so an interval passed once is never needed again and the index only
    // moves forward. An interval that merely touches the start does not overlap.
    while (firstOverlap < stored.size() && stored[firstOverlap].end <= segmentStart) {
      ++firstOverlap;
    }
    // A moved divider can stretch a segment over several stored intervals. With 20 stored up to
    // 08:00 and 25 after it, a segment at 25 drawn from 07:00 fails against the first and takes
    // the stored 25 from the second. A NaN display value fails the comparison and never matches.
    for (std::size_t k = firstOverlap; k < stored.size() && stored[k].start < end; ++k) {
      if (std::abs(stored[k].displayValue - drawn) <= tolerance) {
        value = stored[k].value;
        break;
      }
    }
    if (!value) {
      value = units.toSI(drawn);
      if (!value) {
        return WriteBackResult::Refused;
      }
    }
    // A finite level can still give a value that is not finite, through the limits or the
    // conversion.
    if (!std::isfinite(*value)) {
      logFree(Warn, kChannel, "A drawn day profile with a value that is not a number is not written.");
      return WriteBackResult::Refused;
    }
    newSeconds.push_back(second);
    newValues.push_back(*value);
    lastSecond = second;
  }
  // Ends are truncated, not rounded, so a last end of 86399.5 becomes 86399 and is refused, as is
  // a drawing without segments.
  if (newSeconds.empty() || newSeconds.back() != daySeconds) {
    logFree(Warn, kChannel, "A drawn day profile that does not reach 24:00 is not written.");
    return WriteBackResult::Refused;
  }

  // Exact comparison works because an unmoved segment carries the stored number itself, not one
  // converted there and back.
  bool same = newSeconds.size() == oldTimes.size() && newValues.size() == oldValues.size();
  for (std::size_t i = 0; same && i < newSeconds.size(); ++i) {
    same = newSeconds[i] == oldTimes[i].totalSeconds() && newValues[i] == oldValues[i];
  }
  if (same) {
    return WriteBackResult::Unchanged;
  }

  std::vector<Time> times;
  times.reserve(newSeconds.size());
  for (const long long second : newSeconds) {
    // No second exceeds 86,400, so the narrowing to int loses nothing.
    times.emplace_back(0, 0, 0, static_cast<int>(second));
  }
  // All at once: a refusal leaves the old day whole, and one edit is one change.
  if (!scheduleDay.setValues(times, newValues)) {
    logFree(Warn, kChannel, "The day refused a drawn profile and keeps its previous one.");
    return WriteBackResult::Refused;
  }
  return WriteBackResult::Written;
}

// The item's value() is read back from its position, so what goes out is what is on screen,
// including drags not yet stored in the day.
std::vector<DrawnSegment> drawnSegments(const DayScheduleScene& scene) {
  std::vector<DrawnSegment> result;
  const auto segments = scene.segments();
  result.reserve(segments.size());
  for (const CalendarSegmentItem* segment : segments) {
    result.push_back({segment->endTime(), segment->value()});
  }
  return result;
}

}  // namespace vantora
