/*
 * Reads the time limits for measures from environment variables again on each call, caching
 * nothing, and derives the remaining waits from those limits.
 */
#include <roriruveru/workflow/measure/MeasureTimeouts.hpp>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace vantora::measure {

namespace {

  std::chrono::milliseconds secondsFrom(const char* variable, std::chrono::milliseconds fallback) {
    const char* text = std::getenv(variable);
    if (!text || !*text) {
      return fallback;
    }
    double seconds = 0;
    const auto [end, ec] = std::from_chars(text, text + std::strlen(text), seconds);
    // A week is more than any measure needs and keeps the milliseconds in range.
    if (ec != std::errc() || *end != '\0' || !(seconds > 0) || seconds > 7 * 24 * 3600) {
      // NaN lands here too: it parses, but it fails seconds > 0.
      return fallback;
    }
    // The cast drops fractions, so 0.0004 s would become 0 ms without the floor of 1 ms.
    return std::max(std::chrono::milliseconds(1), std::chrono::milliseconds(static_cast<long long>(seconds * 1000)));
  }

}  // namespace

std::chrono::milliseconds runTimeout() {
  return secondsFrom("VANTORA_MEASURE_RUN_TIMEOUT", std::chrono::minutes(10));
}

std::chrono::milliseconds argumentsTimeout() {
  return secondsFrom("VANTORA_MEASURE_ARGUMENTS_TIMEOUT", std::chrono::seconds(60));
}

std::chrono::milliseconds interpreterStartTimeout() {
  return argumentsTimeout();
}

// A timeout of 100 ms gives 500 ms, 3 s gives 3 s and 60 s gives 10 s.
std::chrono::milliseconds stoppedChildGrace(std::chrono::milliseconds timeout) {
  return std::min<std::chrono::milliseconds>(std::chrono::seconds(10), std::max(timeout, std::chrono::milliseconds(500)));
}

// With neither variable set this is 60 s + 60 s + 10 s = 130 s.
std::chrono::milliseconds argumentsAnswerLimit() {
  const std::chrono::milliseconds arguments = argumentsTimeout();
  return interpreterStartTimeout() + arguments + stoppedChildGrace(arguments);
}

}  // namespace vantora::measure
