/*
 * Takes the logger's assertion channel into a private sink and cuts the bare expressions out of
 * its messages on request, so that a test can compare them with plain strings.
 */
#ifndef TESTS_SRC_VANTORA_LIB_ASSERTIONLOG_HPP
#define TESTS_SRC_VANTORA_LIB_ASSERTIONLOG_HPP

// Collects the failed assertions reported while it lives.

#include <roriruveru/core/Logger.hpp>

#include <string>
#include <vector>

namespace vantora::test {

class AssertionLog
{
 public:
  AssertionLog() { m_log.setChannelRegex("BOOST_ASSERT"); }

  // The asserted expressions, in order.
  std::vector<std::string> expressions() const {
    std::vector<std::string> result;
    for (const auto& message : m_log.logMessages()) {
      const std::string& text = message.logMessage();
      const std::string prefix = "Assertion ";
      const auto end = text.find(" failed on line ");
      if (text.rfind(prefix, 0) == 0 && end != std::string::npos) {
        result.push_back(text.substr(prefix.size(), end - prefix.size()));
      }
    }
    return result;
  }

 private:
  StringStreamLogSink m_log;
};

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_ASSERTIONLOG_HPP
