#ifndef RORIRUVERU_MEASURE_RUBYEXCEPTION_HPP
#define RORIRUVERU_MEASURE_RUBYEXCEPTION_HPP

// Raised when a measure's own script fails, so that callers can tell a broken
// measure from a failure of the SDK itself.

#include <roriruveru/core/Exception.hpp>

#include <string>

namespace vantora {

class RubyException : public Exception
{
 public:
  explicit RubyException(const std::string& message) : Exception(message) {}
};

}  // namespace vantora

#endif  // RORIRUVERU_MEASURE_RUBYEXCEPTION_HPP
