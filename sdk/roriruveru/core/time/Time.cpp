/*
 * Keeps a span as one signed count of seconds, from which the parts and the text are worked out by
 * division on each call.
 */
#include <roriruveru/core/time/Time.hpp>

#include <cstdio>
#include <cstdlib>

namespace vantora {

// Widening comes before multiplying: 24856 days in seconds already exceed a 32-bit int.
Time::Time(int days, int hours, int minutes, int seconds)
  : m_seconds(static_cast<std::int64_t>(days) * 86400 + static_cast<std::int64_t>(hours) * 3600
              + static_cast<std::int64_t>(minutes) * 60 + seconds) {}

int Time::days() const {
  return static_cast<int>(m_seconds / 86400);
}

int Time::hours() const {
  return static_cast<int>(m_seconds % 86400 / 3600);
}

// Truncation toward zero gives both parts the sign: -90 seconds are -1 minute and -30 seconds.
int Time::minutes() const {
  return static_cast<int>(m_seconds % 3600 / 60);
}

int Time::seconds() const {
  return static_cast<int>(m_seconds % 60);
}

std::string Time::toString() const {
  // Formatting the magnitude leaves one sign in front: -5400 seconds give "-01:30".
  const std::int64_t magnitude = std::llabs(m_seconds);
  char text[40];
  const long long wholeHours = magnitude / 3600;
  const int minute = static_cast<int>(magnitude % 3600 / 60);
  const int second = static_cast<int>(magnitude % 60);
  if (second != 0) {
    std::snprintf(text, sizeof(text), "%s%02lld:%02d:%02d", m_seconds < 0 ? "-" : "", wholeHours, minute, second);
  } else {
    std::snprintf(text, sizeof(text), "%s%02lld:%02d", m_seconds < 0 ? "-" : "", wholeHours, minute);
  }
  return text;
}

}  // namespace vantora
