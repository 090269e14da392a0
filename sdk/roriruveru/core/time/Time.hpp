#ifndef RORIRUVERU_UTILITIES_TIME_TIME_HPP
#define RORIRUVERU_UTILITIES_TIME_TIME_HPP

// A span of time to the second, such as the end of a day profile's interval
// (Time(1, 0, 0, 0) is 24:00) or the difference of two dates. Parts out of
// their usual range carry over: Time(0, 0, 0, 86400) equals Time(1, 0, 0, 0).

#include <compare>
#include <cstdint>
#include <string>

namespace vantora {

class Time
{
 public:
  Time() = default;
  Time(int days, int hours, int minutes, int seconds);

  std::int64_t totalSeconds() const { return m_seconds; }
  double totalDays() const { return static_cast<double>(m_seconds) / 86400.0; }

  // Whole days, then the hours, minutes and seconds left over; all take the
  // sign of the span.
  int days() const;
  int hours() const;
  int minutes() const;
  int seconds() const;

  // "hh:mm" counted from the day's start ("24:00" for a whole day), with
  // ":ss" when the seconds are not zero.
  std::string toString() const;

  friend bool operator==(const Time&, const Time&) = default;
  friend auto operator<=>(const Time&, const Time&) = default;

 private:
  std::int64_t m_seconds = 0;
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_TIME_TIME_HPP
