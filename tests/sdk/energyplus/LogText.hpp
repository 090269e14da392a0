#ifndef TESTS_SDK_ENERGYPLUS_LOGTEXT_HPP
#define TESTS_SDK_ENERGYPLUS_LOGTEXT_HPP

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/IdfObject.hpp>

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

// Objects a translator did not translate, as "<type> '<name>'" one per line.
inline std::string textOf(const std::vector<IdfObject>& objects) {
  std::string text;
  for (const auto& object : objects) {
    text += object.iddObject().name() + " '" + object.nameString() + "'\n";
  }
  return text;
}

}  // namespace vantora::test

#endif  // TESTS_SDK_ENERGYPLUS_LOGTEXT_HPP
