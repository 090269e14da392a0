#ifndef TESTS_SDK_ENERGYPLUS_LOGTEXT_HPP
#define TESTS_SDK_ENERGYPLUS_LOGTEXT_HPP

#include <roriruveru/core/Logger.hpp>

#include <string>
#include <vector>

namespace vantora::test {

// A translator's messages, one per line, for a failed assertion to show.
inline std::string textOf(const std::vector<LogMessage>& messages) {
  std::string text;
  for (const auto& message : messages) {
    text += message.logMessage() + "\n";
  }
  return text;
}

}  // namespace vantora::test

#endif  // TESTS_SDK_ENERGYPLUS_LOGTEXT_HPP
